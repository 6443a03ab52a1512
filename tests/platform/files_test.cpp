/*
 * Checks the data-file layer bottom up: FieldReader splits a file's text into text and number
 * values, FileLocator finds and reads files through an ordered list of folders, and the picture
 * functions turn palette and image bytes into a Picture. Failures at each level arrive as a
 * DataFileError, whose file, problem and line the tests compare. Reader and decoder tests work on
 * strings in memory, where the file name is just a label for messages. Locator tests use real
 * files in a temporary tree that is made before and removed after each test.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/picture.h"

namespace rl {
namespace {

TEST(FieldReader, QuotesCommasLineEndsAndExtraValues) {
  // Quoted blanks are part of the value, while blanks before an unquoted one are dropped. The
  // empty line before "last" is skipped and does not count as an empty value.
  FieldReader r("x.lst", "\"Ilves  \", \"a, b\"\r\nplain text,  next\r\n\r\n  last\n\"ignored\"\n");
  EXPECT_EQ(r.next_text(), "Ilves  ");
  EXPECT_EQ(r.next_text(), "a, b");
  EXPECT_EQ(r.next_text(), "plain text");
  EXPECT_EQ(r.next_text(), "next");
  EXPECT_EQ(r.next_text(), "last");
  // A value after the last one wanted is simply not read.
}

TEST(FieldReader, NumbersEndAtCommaBlankOrLineEnd) {
  // Between two commas an empty field reads as 0, so "-5,,7" gives -5, 0, 7. Line ends and leading
  // blanks add no such zero, and the final line end opens no eighth field, so one more read
  // throws.
  FieldReader r("n.lge", "150,160 170\r\n  180\n-5,,7\n");
  for (float want : {150.0f, 160.0f, 170.0f, 180.0f, -5.0f, 0.0f, 7.0f}) {
    EXPECT_EQ(r.next_number(), want);
  }
  EXPECT_THROW(r.next_number(), DataFileError);
}

TEST(FieldReader, TooFewValuesIsInputPastEndOfFile) {
  FieldReader r("teams.lge", "\"A\"\n\"B\"\n");
  // These two reads use up both values; the line end after "B" must not pass for an empty third
  // one.
  r.next_text();
  r.next_text();
  try {
    r.next_text();
    FAIL() << "no error";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.problem(), "Input past end of file");
    EXPECT_EQ(e.file(), "teams.lge");
  }
}

TEST(FieldReader, ANumberFieldThatIsNoNumberNamesFileAndValue) {
  FieldReader r("strenght.lge", "150\nsata\n");
  r.next_number();
  try {
    r.next_number();
    FAIL() << "no error";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.file(), "strenght.lge");
    EXPECT_NE(std::string(e.what()).find("sata"), std::string::npos);
  }
}

TEST(FieldReader, ABadNumberIsQuotedEscapedAndShortWithFileAndLine) {
  // A NUL, a window-title sequence and a screen clear in the field, and far more of it than
  // a message should hold.
  using namespace std::string_literals;
  // The s suffix keeps the bytes after the NUL; as a plain C string the literal would stop at
  // "12".
  const std::string hostile = "12\0\x1b]0;owned\x07\x1b[2J\"\\"s + std::string(200, 'x');
  FieldReader r("strenght.div", "150\r\n160,\r\n" + hostile + "\r\n");
  r.next_number();
  r.next_number();
  try {
    r.next_number();
    FAIL() << "no error";
  } catch (const DataFileError& e) {
    const std::string what = e.what();
    // The first 20 bytes of the field are quoted, from "12" up to a single x, and "..." stands for
    // the rest. The limit counts raw bytes, since one byte such as NUL takes four characters once
    // escaped.
    EXPECT_EQ(
        what,
        "Not a number: \"12\\x00\\x1B]0;owned\\x07\\x1B[2J\\\"\\\\x...\": strenght.div, line 3");
    EXPECT_EQ(e.line(), 3);
  }
}

TEST(FieldReader, AFieldPastTheLengthLimitRefusesTheFile) {
  const std::string longest(FieldReader::kMaxField, 'a');
  // One character over the limit is enough to refuse. The surrounding quotes do not count, so a
  // quoted text of exactly kMaxField letters passes.
  const std::string too_long(FieldReader::kMaxField + 1, 'a');
  struct Case {
    std::string text;
    bool number;
    int line;  // 0: accepted
  };
  // The limit applies to the characters, not the value: 252 zeros and "150" make 255 characters
  // and are still accepted as a number.
  const Case cases[] = {
      {"\"" + longest + "\"\n", false, 0},
      {longest + "\n", false, 0},
      {"x\n\"" + too_long + "\"\n", false, 2},
      {"x\r\ny\r\n" + too_long + "\r\n", false, 3},
      {"\"" + std::string(1 << 20, 'n') + "\"", false, 1},
      {std::string(FieldReader::kMaxField - 3, '0') + "150\n", true, 0},
      {"150\n" + std::string(5 << 20, '9') + "\n", true, 2},
      {"1\n2\n" + std::string(FieldReader::kMaxField + 1, '7') + ",4\n", true, 3},
  };
  for (const Case& c : cases) {
    FieldReader r("teams.lge", c.text);
    // Some of these texts are megabytes long, so a failure shows just their start.
    SCOPED_TRACE(c.text.substr(0, 40));
    try {
      if (c.number) {
        do {
          r.next_number();
        } while (!r.at_end());
      } else {
        do {
          r.next_text();
        } while (!r.at_end());
      }
      EXPECT_EQ(c.line, 0) << "accepted";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.what(),
                "Field too long (over 255 characters): teams.lge, line " + std::to_string(c.line));
    }
  }
}

// A control character of a text is kept as the screen shows it: the game's texts, and its
// save, hold none. The line ends and blanks that delimit fields are not part of a text.
TEST(FieldReader, AControlCharacterInATextIsReadAsAQuestionMark) {
  // The literal is broken after \x07 because a hex escape takes in all hex digits that follow, and
  // the "e" of "el" is one. The two bytes C2 85 are a single control character in UTF-8 and so
  // give one question mark.
  FieldReader r("teams.lge",
                "\"Es\x1b[2Jc\", B\x07"
                "el\x7f, \"N\xc2\x85L\", \"tab\tbed\"\n\"\xc2\xa0ok\"\n");
  EXPECT_EQ(r.next_text(), "Es?[2Jc");
  EXPECT_EQ(r.next_text(), "B?el?");
  EXPECT_EQ(r.next_text(), "N?L");
  EXPECT_EQ(r.next_text(), "tab?bed");
  EXPECT_EQ(r.next_text(), "\xc2\xa0ok") << "a no-break space is no control character";
  // Code page 437 has no control characters above 0x7F: a C1 byte there is a letter.
  FieldReader old("teams.lge", "\"\x84\x1b\"\n");
  // A lone 0x84 is not valid UTF-8 and is read as the code page 437 letter, while the ESC after it
  // is replaced as before.
  EXPECT_EQ(old.next_text(), "ä?");
}

TEST(FieldReader, OldCodePageTextStillShowsUmlauts) {
  // "Kärpät" and "Ässät" as code page 437 bytes.
  FieldReader r("teams.div", std::string("\"K\x84rp\x84t  \"\r\n\"\x8Ess\x84t   \"\r\n\x1A"));
  EXPECT_EQ(r.next_text(), "Kärpät  ");
  EXPECT_EQ(r.next_text(), "Ässät   ");
  // The 0x1A byte is the old DOS end-of-file mark; it must count as the end, not as one more
  // value.
  EXPECT_TRUE(r.at_end());
}

TEST(FieldReader, AByteOrderMarkIsNotPartOfTheFirstValue) {
  // Editors on Windows often start a UTF-8 file with one.
  FieldReader names("teams.lge", "\xEF\xBB\xBF\"Kärpät  \"\r\n\"Ilves   \"\r\n");
  EXPECT_EQ(names.next_text(), "Kärpät  ");
  EXPECT_EQ(names.next_text(), "Ilves   ");
  // The mark stands apart from the digits in the source, or \xBF would swallow "205" as further
  // hex digits.
  FieldReader numbers("strenght.lge",
                      "\xEF\xBB\xBF"
                      "205\n220\n");
  EXPECT_EQ(numbers.next_number(), 205.0f);
  EXPECT_EQ(numbers.next_number(), 220.0f);
}

// Gives each test its own root with two empty folders, "first" and "second", to be searched in
// whatever order the test hands to FileLocator.
class FileLocatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so differently named tests do not see each other's
    // files.
    root_ =
        std::filesystem::temp_directory_path() /
        ("ravoliiga_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "first");
    std::filesystem::create_directories(root_ / "second");
  }
  // Removes symbolic links themselves and not what they point to, so links to devices are no
  // danger here.
  void TearDown() override { std::filesystem::remove_all(root_); }
  // Binary mode keeps CR LF and NUL bytes as given. The folder must exist already; the temporary
  // stream closes at the end of the statement, so the file can be read right after the call.
  void write(const std::string& folder, const std::string& name, const std::string& text) {
    std::ofstream(root_ / folder / name, std::ios::binary) << text;
  }
  std::filesystem::path root_;
};

TEST_F(FileLocatorTest, EarlierFolderWinsAndMissingFileIsReported) {
  write("first", "halli.lst", "first");
  write("second", "halli.lst", "second");
  write("second", "manager.lst", "only here");
  FileLocator files({root_ / "first", root_ / "second"});
  EXPECT_EQ(files.read("halli.lst"), "first");
  EXPECT_EQ(files.read("manager.lst"), "only here");
  try {
    files.read("teams.lge");
    FAIL() << "no error";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.problem(), "File not found");
    // A file found in no folder is named as it was asked for; one that is found but unreadable is
    // named by its full path, as the next test expects.
    EXPECT_EQ(e.file(), "teams.lge");
  }
}

TEST_F(FileLocatorTest, AFileThatIsThereButCannotBeReadIsReportedNotSkipped) {
  std::filesystem::create_directories(root_ / "first" / "teams.lge");
  // A dangling link: the entry exists though its target does not, so this is a read failure and
  // not "File not found", and the search must not move on to the second folder.
  std::filesystem::create_symlink(root_ / "nowhere", root_ / "first" / "manager.lst");
  // Opening this device would succeed and yield no bytes, so without a check of the file type it
  // would look like an empty file.
  std::filesystem::create_symlink("/dev/null", root_ / "first" / "halli.lst");
  for (const char* name : {"teams.lge", "manager.lst", "halli.lst", "teams.div"}) {
    write("second", name, "the other copy");
  }
  write("first", "teams.div", "no one may read this");
  std::filesystem::permissions(root_ / "first" / "teams.div", std::filesystem::perms::none);
  FileLocator files({root_ / "first", root_ / "second"});
  std::vector<std::pair<const char*, const char*>> cases = {
      {"teams.lge", "Cannot read the file (Is a directory)"},
      {"manager.lst", "Cannot read the file (No such file or directory)"},
      {"halli.lst", "Cannot read the file (not a regular file)"},
  };
  if (::geteuid() != 0) {  // root reads it all the same
    cases.push_back({"teams.div", "Cannot read the file (Permission denied)"});
  }
  for (const auto& [name, problem] : cases) {
    try {
      files.read(name);
      // Not FAIL(), which would leave the test and skip the remaining names.
      ADD_FAILURE() << name << ": read the other folder's copy";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.problem(), problem);
      EXPECT_EQ(e.file(), (root_ / "first" / name).string());
    }
  }
}

TEST_F(FileLocatorTest, ReadsWholeFilesOfAnySizeOrOnlyTheirStart) {
  // Sizes around the reader's first guess (the file's size and a byte) and its growth.
  for (size_t size : {size_t{0}, size_t{1}, size_t{7}, size_t{4095}, size_t{4096}, size_t{64000},
                      size_t{65537}, size_t{200000}}) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
      // The pattern repeats every 251 bytes, out of step with power-of-two buffers, so a block
      // that is lost, repeated or misplaced while the reader grows its buffer shows up as a
      // difference.
      bytes[i] = static_cast<char>(i * 7 % 251);
    }
    write("first", "data.bin", bytes);
    const FileLocator files({root_ / "first"});
    EXPECT_EQ(files.read("data.bin"), bytes) << size;
    for (size_t limit : {size_t{0}, size_t{7}, size, size + 1}) {
      // substr stops at the end of the string, so a limit beyond the size expects the whole file:
      // size 1 with limit 7 gives one byte.
      EXPECT_EQ(files.read("data.bin", limit), bytes.substr(0, limit)) << size << " " << limit;
    }
  }
  // A device is no file to read from, with a limit too, and a missing file is missing.
  std::filesystem::create_symlink("/dev/zero", root_ / "first" / "zero.bin");
  const FileLocator files({root_ / "first"});
  for (const char* name : {"zero.bin", "none.bin"}) {
    EXPECT_THROW(files.read(name, 7), DataFileError) << name;
  }
}

TEST_F(FileLocatorTest, APictureIsCheckedWithoutItsPixelsAsItIsLoaded) {
  // Whatever refuses a picture refuses it both ways, with the same words; a picture that
  // loads passes the check.
  std::string palette;
  // 256 colours of three values each make 768.
  for (int i = 0; i < 768; ++i) {
    palette += "1\r\n";
  }
  // Seven bytes; the last two are the pixel data's length, low byte first: 00 FA is FA00h, or
  // 64000. The character list keeps the NUL bytes.
  const std::string header = {'\xFD', '\x00', '\xA0', '\x00', '\x00', '\x00', '\xFA'};
  struct Case {
    const char* what;
    std::optional<std::string> pal;  // nullopt: no such file
    std::optional<std::string> kuv;
  };
  const Case cases[] = {
      {"a whole picture", palette, header + std::string(64000, '\x05')},
      {"only the header", palette, header},
      {"no palette", std::nullopt, header},
      {"a short palette", "1,2,3", header},
      {"a palette value that is no number", "x\r\n" + palette, header},
      {"no image", palette, std::nullopt},
      {"an empty image", palette, ""},
      {"an image shorter than its header", palette, header.substr(0, 6)},
      {"an image of another kind", palette, "\x89PNG\r\n\x1a\n" + std::string(100, 'x')},
  };
  for (const Case& c : cases) {
    // Start from an empty folder, or a case without a palette or image would find the one left by
    // the case before.
    std::filesystem::remove_all(root_ / "first");
    std::filesystem::create_directories(root_ / "first");
    if (c.pal) {
      write("first", "kuva.pal", *c.pal);
    }
    if (c.kuv) {
      write("first", "kuva.kuv", *c.kuv);
    }
    const FileLocator files({root_ / "first"});
    std::string loaded = "loaded";
    std::string checked = "checked";
    try {
      load_picture(files, "kuva");
    } catch (const DataFileError& e) {
      loaded = e.file() + ": " + e.problem();
    }
    try {
      check_picture(files, "kuva");
    } catch (const DataFileError& e) {
      checked = e.file() + ": " + e.problem();
    }
    // The table does not say which cases load; the test demands just that both functions agree. An
    // error text contains ": " and so cannot be mistaken for the starting word.
    if (loaded == "loaded") {
      EXPECT_EQ(checked, "checked") << c.what;
    } else {
      EXPECT_EQ(checked, loaded) << c.what;
    }
  }
}

TEST(Picture, PaletteKeepsOnlyTheLowSixBits) {
  std::string text;
  for (int i = 0; i < 768; ++i) {
    // 64 is 1000000 in binary, so its low six bits are 0; 127 keeps 63, and 63 is unchanged.
    text += std::to_string(i == 0 ? 64 : i == 1 ? 127 : i == 2 ? 63 : 5) + "\r\n";
  }
  auto pal = parse_palette("t.pal", text);
  EXPECT_EQ(pal[0], 0);
  EXPECT_EQ(pal[1], 63);
  EXPECT_EQ(pal[2], 63);
  EXPECT_EQ(pal[767], 5);
  EXPECT_THROW(parse_palette("t.pal", "1,2,3"), DataFileError);
}

// Values pass through single precision before the mask: 1073741887 is 2^30 + 63 but becomes 2^30,
// whose low bits are 0 and not 63. Rounding comes before masking too: 100.5 goes to 100, and 100 -
// 64 is 36, while 101.5 goes to 102 and gives 38.
TEST(Picture, APaletteValueOfAnySizeKeepsItsLowSixBits) {
  // Beyond the range of an int the whole number's low bits are all zero; halves go to the
  // even neighbour first; a negative value keeps its two's-complement bits.
  const std::pair<const char*, int> cases[] = {
      {"1e30", 0},     {"3e9", 0},        {"2147483648", 0}, {"-3e9", 0},   {"-1E+38", 0},
      {"-1", 63},      {"-65", 63},       {"100.5", 36},     {"101.5", 38}, {"-0.4", 0},
      {"16777217", 0}, {"1073741887", 0}, {"536870975", 0},  {"255", 63},   {"62.6", 63},
  };
  std::string text;
  for (const auto& c : cases) {
    text += std::string(c.first) + "\r\n";
  }
  // Fill up to 768 values, since a shorter palette is refused.
  for (size_t i = std::size(cases); i < 768; ++i) {
    text += "1\r\n";
  }
  const auto pal = parse_palette("t.pal", text);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(pal[i], cases[i].second) << cases[i].first;
  }
}

TEST(Picture, ShortImageLeavesTheRestBlack) {
  // The length field holds 3, followed by exactly three pixels: 7, 8 and 9.
  std::string bytes = {'\xFD', '\x00', '\xA0', '\x00', '\x00',
                       '\x03', '\x00', '\x07', '\x08', '\x09'};
  Picture p;
  parse_image("t.kuv", bytes, p);
  EXPECT_EQ(p.pixels[0], 7);
  EXPECT_EQ(p.pixels[2], 9);
  EXPECT_EQ(p.pixels[3], 0);
  EXPECT_EQ(p.pixels[63999], 0);
  // The header's length counts; bytes beyond it are not pixels.
  bytes[5] = '\x02';
  Picture q;
  parse_image("t.kuv", bytes, q);
  // The 9 is still among the bytes but lies past the length of 2. A fresh Picture is used so that
  // the pixel cannot be left over from the first parse.
  EXPECT_EQ(q.pixels[2], 0);
  EXPECT_THROW(parse_image("t.kuv", "abc", q), DataFileError);
}

TEST(Picture, RgbExpandsSixBitIntensities) {
  Picture p;
  p.palette[3] = 63;
  p.palette[4] = 32;
  p.palette[5] = 0;
  p.pixels[1] = 1;
  auto rgb = p.to_rgb();
  // Pixel 1 has colour 1, so palette entries 3 to 5 become output bytes 3 to 5. The scale runs to
  // a full 255: 32 * 255 / 63 is about 129.5 and gives 130, where a bare shift by two bits would
  // give 252 and 128.
  EXPECT_EQ(rgb[3], 255);
  EXPECT_EQ(rgb[4], 130);
  EXPECT_EQ(rgb[5], 0);
  EXPECT_EQ(rgb[0], 0);
}

}  // namespace
}  // namespace rl
