#include "platform/plain_front_end.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace rl {
namespace {

struct Pipes {
  explicit Pipes(const std::string& input) {
    in = std::tmpfile();
    std::fputs(input.c_str(), in);
    std::rewind(in);
    out = open_memstream(&out_buf, &out_size);
  }
  ~Pipes() {
    std::fclose(in);
    std::fclose(out);
    std::free(out_buf);
  }
  std::string output() {
    std::fflush(out);
    return std::string(out_buf, out_size);
  }
  std::FILE* in = nullptr;
  std::FILE* out = nullptr;
  char* out_buf = nullptr;
  size_t out_size = 0;
};

// A console on the plain front end; transcript() ends the game and reads what it wrote.
struct Plain {
  explicit Plain(const std::string& input) : p(input), fe(p.in, p.out), con(fe) {}
  std::string transcript() {
    fe.finish(con.screen());
    return p.output();
  }
  Pipes p;
  PlainFrontEnd fe;
  Console con;
};

const std::string kClear = std::string(1, PlainFrontEnd::kClearMarker) + "\n";

TEST(PlainFrontEnd, TranscriptReadsTopToBottomWithoutEscapes) {
  Plain t("Matti\r\n\n");
  t.con.color(14);
  t.con.print_line("Otsikko");
  t.con.print_line();
  EXPECT_EQ(t.con.input_text("Kirjoita nimesi, manageri...", false), "Matti");
  t.con.cls();
  t.con.print_line("Toinen ruutu");
  t.con.wait_return();
  EXPECT_EQ(t.transcript(),
            "Otsikko\n\nKirjoita nimesi, manageri...Matti\n" + kClear + "Toinen ruutu\n? \n");
  EXPECT_EQ(t.transcript().find('\x1b'), std::string::npos);
}

TEST(PlainFrontEnd, ScrolledRowsAreNotWrittenTwice) {
  Plain t(std::string(30, '\n'));
  for (int i = 1; i <= 30; ++i) {
    t.con.print_line("rivi " + std::to_string(i));
    t.con.wait_return();
  }
  const std::string out = t.transcript();
  for (int i = 1; i <= 30; ++i) {
    const std::string line = "rivi " + std::to_string(i) + "\n";
    const size_t first = out.find(line);
    ASSERT_NE(first, std::string::npos) << line;
    EXPECT_EQ(out.find(line, first + 1), std::string::npos) << line;
  }
}

TEST(PlainFrontEnd, EndOfInputIsReported) {
  Plain t("");
  EXPECT_THROW(t.con.input_number("Luku"), InputClosed);
}

// Text right of the prompt gets a line of its own, in its columns: the prompt's characters
// become blanks one for one, whatever their bytes; blanks alone there give no line.
TEST(PlainFrontEnd, TextRightOfThePromptIsNotLost) {
  struct Case {
    std::string_view prompt;
    std::string_view panel;
    std::string expected;
  };
  const std::string pad(40, ' ');
  const Case cases[] = {
      {"TEE VALINTASI, MANAGERI... ", "Kotkat  ( 5 ) - Tiikerit( 6 )",
       pad + "Kotkat  ( 5 ) - Tiikerit( 6 )\nTEE VALINTASI, MANAGERI... 7\n"},
      {"VÄLITÄ ÖISIN... ", "Kärpät  ( 5 ) - Ässät( 6 )",
       pad + "Kärpät  ( 5 ) - Ässät( 6 )\nVÄLITÄ ÖISIN... 7\n"},
      {"TEE VALINTASI, MANAGERI... ", "      ", "TEE VALINTASI, MANAGERI... 7\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    Plain t("7\n");
    t.con.locate(3, 41);
    t.con.print(c.panel);
    t.con.locate(3, 1);
    EXPECT_EQ(t.con.input_text(c.prompt, false), "7");
    EXPECT_EQ(t.transcript(), c.expected);
  }
}

TEST(PlainFrontEnd, LinesThatScrollOffBetweenTwoInputsAreStillWritten) {
  Plain t("\n");
  std::string expected;
  for (int i = 1; i <= 40; ++i) {
    t.con.print_line("rivi " + std::to_string(i));
    expected += "rivi " + std::to_string(i) + "\n";
  }
  t.con.wait_return();
  EXPECT_EQ(t.transcript(), expected + "? \n");
}

TEST(PlainFrontEnd, PanelRowsBelowThePromptKeepTheirOrder) {
  Plain t("\n");
  for (int r = 2; r <= 4; ++r) {
    t.con.locate(r, 41);
    t.con.print("pari " + std::to_string(r));
  }
  t.con.locate(3, 1);
  t.con.wait_return();
  const std::string pad(40, ' ');
  EXPECT_EQ(t.transcript(), pad + "pari 2\n" + pad + "pari 3\n" + pad + "pari 4\n? \n");
}

// A screen drawn twice is in the transcript twice, whether the same text stood on its rows
// before or not: after a clear, printed over in place, or on the rows of the last question.
TEST(PlainFrontEnd, AMenuDrawnTwiceIdenticallyAppearsTwice) {
  struct Case {
    const char* name;
    void (*between)(Console&);
    std::string separator;
  };
  const Case cases[] = {
      {"clear", [](Console& c) { c.cls(); }, kClear},
      {"locate", [](Console& c) { c.locate(1, 1); }, ""},
  };
  for (const Case& c : cases) {
    Plain t("1\n2\n");
    auto menu = [&t] {
      t.con.print_line("1. Liigan sarjataulukko");
      t.con.print_line("2. Divisioonan sarjataulukko");
      return t.con.input_number("TEE VALINTASI, MANAGERI... ", false);
    };
    t.con.cls();
    EXPECT_EQ(menu(), 1.0f);
    c.between(t.con);
    EXPECT_EQ(menu(), 2.0f);
    const std::string once =
        "1. Liigan sarjataulukko\n2. Divisioonan sarjataulukko\nTEE VALINTASI, MANAGERI... ";
    EXPECT_EQ(t.transcript(), once + "1\n" + c.separator + once + "2\n") << c.name;
  }
}

TEST(PlainFrontEnd, TextPrintedOverBeforeTheNextQuestionIsWrittenFirst) {
  Plain t("\n");
  t.con.locate(5, 1);
  t.con.print("Ottelu alkaa");
  t.con.locate(5, 1);
  t.con.print("Maali!      ");  // over the first text, blanks and all
  t.con.newline();
  t.con.wait_return();
  EXPECT_EQ(t.transcript(), "Ottelu alkaa\nMaali!\n? \n");
}

// Whether a text lands on one printed before is told by the columns alone, on both sides of
// column 64 and across it: the row as it stands when a character lands on text printed
// before (with what of the new text went before that character) goes into the transcript
// first; text beside it shares its line.
TEST(PlainFrontEnd, TextPrintedOverIsToldByItsColumnsOnEitherSideOfColumn64) {
  struct Case {
    int first_col;
    int first_size;
    int second_col;
    int second_size;
    int over_col;  // the first column of the second text on the first, 0 for none
  };
  const Case cases[] = {
      {60, 5, 65, 5, 0},  {60, 5, 64, 5, 64}, {60, 10, 69, 3, 69}, {60, 10, 70, 3, 0},
      {66, 5, 60, 6, 0},  {66, 5, 60, 7, 66}, {70, 11, 1, 69, 0},  {70, 11, 80, 1, 80},
      {1, 64, 65, 16, 0}, {1, 64, 64, 1, 64}, {40, 41, 65, 1, 65},
  };
  for (const Case& c : cases) {
    const std::string first(static_cast<size_t>(c.first_size), 'a');
    const std::string second(static_cast<size_t>(c.second_size), 'b');
    SCOPED_TRACE(std::to_string(c.first_col) + "+" + std::to_string(c.first_size) + ", " +
                 std::to_string(c.second_col) + "+" + std::to_string(c.second_size));
    Plain t("\n");
    t.con.locate(5, c.first_col);
    t.con.print(first);
    t.con.locate(5, c.second_col);
    t.con.print(second);
    t.con.locate(6, 1);
    t.con.wait_return();
    auto line = [](std::string cells) {
      return cells.substr(0, cells.find_last_not_of(' ') + 1) + "\n";
    };
    std::string cells(80, ' ');
    cells.replace(static_cast<size_t>(c.first_col - 1), first.size(), first);
    std::string lost;
    if (c.over_col != 0) {
      const auto ahead = static_cast<size_t>(c.over_col - c.second_col);
      lost = line(cells.replace(static_cast<size_t>(c.second_col - 1), ahead, ahead, 'b'));
    }
    cells.replace(static_cast<size_t>(c.second_col - 1), second.size(), second);
    EXPECT_EQ(t.transcript(), lost + line(cells) + "? \n");
  }
}

// A clear is one marker line, and only where something was written since the last one:
// not at the very start, not for a clear of an empty screen, not for blanks alone.
TEST(PlainFrontEnd, AClearIsOneMarkerLineBetweenScreens) {
  Plain t("");
  t.con.cls();
  t.con.print_line("eka");
  t.con.cls();
  t.con.cls();
  t.con.print("      ");
  t.con.cls();
  t.con.print_line("toka");
  t.con.cls();
  EXPECT_EQ(t.transcript(), "eka\n" + kClear + "toka\n" + kClear);
}

TEST(PlainFrontEnd, AWriteErrorStopsTheGameAndIsReported) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  // An answer that has not come yet: a pipe whose writer stays open.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::FILE* in = fdopen(fds[0], "r");
  {
    // Waiting for an answer that is not there sends the transcript, and that fails.
    PlainFrontEnd fe(in, full);
    Console con(fe);
    con.print_line("Otsikko");
    EXPECT_THROW(con.wait_return(), OutputFailed);
    EXPECT_EQ(fe.output_error(), "write error: No space left on device");
    fe.finish(con.screen());  // says nothing more, throws nothing
  }
  {
    // The last lines fail only when the game ends.
    PlainFrontEnd fe(in, full);
    Console con(fe);
    EXPECT_EQ(fe.output_error(), "");
    con.print_line("Loppu");
    fe.finish(con.screen());
    EXPECT_EQ(fe.output_error(), "write error: No space left on device");
  }
  std::fclose(in);
  close(fds[1]);
  std::fclose(full);
}

}  // namespace
}  // namespace rl

namespace rl {
namespace {

TEST(PlainFrontEnd, ControlCharactersInANameNeverReachTheTranscript) {
  // A quoted club name from a data file, holding a screen clear, a title sequence's bell and
  // a line end.
  FieldReader names("teams.lge", "\"Ki\x1b[2Jek\x07ko\r\nX\",\"Ilves\"\r\n");
  Pipes p("\n");
  PlainFrontEnd fe(p.in, p.out);
  Console con(fe);
  con.print(names.next_text());
  con.print_line(names.next_text());
  con.wait_return();
  fe.finish(con.screen());
  EXPECT_EQ(p.output(), "Ki?[2Jek?ko??XIlves\n? \n");
}

// An answer goes into the transcript after its prompt with its line end, whatever its
// length: none, one character, and the longest a row takes in two-byte and four-byte
// letters.
TEST(PlainFrontEnd, AnAnswerOfAnyLengthFollowsItsPromptWithItsLineEnd) {
  std::string letters;
  std::string wide;
  for (int k = 0; k < Console::kMaxAnswer; ++k) {
    letters += "ä";
    wide += "\U0001F3D2";  // an ice hockey stick and puck, four bytes in UTF-8
  }
  for (const std::string& answer : {std::string(), std::string("7"), letters, wide}) {
    Pipes p(answer + "\n");
    PlainFrontEnd fe(p.in, p.out);
    Screen screen;
    fe.attach(screen);
    screen.print("Vastaa? ");
    EXPECT_EQ(fe.read_line(screen, Console::kMaxAnswer), answer);
    fe.finish(screen);
    EXPECT_EQ(p.output(), "Vastaa? " + answer + "\n") << answer.size();
  }
}

TEST(PlainFrontEnd, AnOverlongNumericAnswerIsRefusedNotReadInItsCutForm) {
  const std::string cut_to_five = "5" + std::string(59, ' ') + "x";
  const std::string sixty_one_digits(61, '1');
  Pipes p(cut_to_five + "\n" + sixty_one_digits + "\n7\n" + std::string(300, 'k') + "\n");
  PlainFrontEnd fe(p.in, p.out);
  Console con(fe);
  EXPECT_EQ(con.input_number("Luku"), 7.0f);
  // A text answer is simply cut, as typing at a terminal stops at the limit.
  EXPECT_EQ(con.input_text("Nimi"), std::string(Console::kMaxAnswer, 'k'));
  fe.finish(con.screen());
  const std::string out = p.output();
  size_t redo = 0;
  for (size_t at = out.find("Redo from start"); at != std::string::npos;
       at = out.find("Redo from start", at + 1)) {
    ++redo;
  }
  EXPECT_EQ(redo, 2u) << out;
}

// An input of one line of `length` bytes, made as it is read, then "7".
std::FILE* endless_line(size_t length) {
  struct Source {
    size_t left;
    bool tail_done = false;
  };
  cookie_io_functions_t io{};
  io.read = [](void* cookie, char* buf, size_t size) -> ssize_t {
    auto* src = static_cast<Source*>(cookie);
    if (src->left > 0) {
      const size_t n = std::min(size, src->left);
      std::memset(buf, 'a', n);
      src->left -= n;
      return static_cast<ssize_t>(n);
    }
    if (src->tail_done || size < 3) {
      return 0;
    }
    src->tail_done = true;
    std::memcpy(buf, "\n7\n", 3);
    return 3;
  };
  io.close = [](void* cookie) {
    delete static_cast<Source*>(cookie);
    return 0;
  };
  return fopencookie(new Source{length}, "r", io);
}

long peak_kilobytes() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(PlainFrontEnd, AHugeAnswerLineTakesNoMoreMemoryThanTheAnswer) {
  std::FILE* in = endless_line(size_t{64} << 20);
  ASSERT_NE(in, nullptr);
  Pipes p("");
  PlainFrontEnd fe(in, p.out);
  Console con(fe);
  const long before = peak_kilobytes();
  EXPECT_EQ(con.input_text("Nimi"), std::string(Console::kMaxAnswer, 'a'));
  EXPECT_EQ(con.input_number("Luku"), 7.0f);
  EXPECT_LT(peak_kilobytes() - before, 16 * 1024) << "kilobytes more at the peak";
  std::fclose(in);
}

}  // namespace
}  // namespace rl

namespace rl {
namespace {

// Every row comes out as the UTF-8 of what it shows: rows of ASCII, of Finnish letters at any
// place among eight cells, full rows of two- and three-byte letters.
TEST(PlainFrontEnd, RowsAreWrittenAsTheirUtf8) {
  std::vector<std::string> rows = {"a",
                                   "abcdefgh",
                                   "abcdefghijklmnop",
                                   "Ässät - Kärpät (3)",
                                   std::string(80, 'z'),
                                   "Tappara ═══ HIFK €"};
  for (size_t at = 0; at < 17; ++at) {
    rows.push_back(std::string(at, 'x') + "ö" + std::string(16 - at, 'y'));
  }
  std::string all_a;
  std::string all_box;
  for (int i = 0; i < Screen::kCols; ++i) {
    all_a += "ä";
    all_box += "═";
  }
  rows.push_back(all_a);
  rows.push_back(all_box);
  for (const std::string& row : rows) {
    Plain t("\n");
    t.con.print(row);
    t.con.newline();
    t.con.wait_return();
    EXPECT_EQ(t.transcript(), row + "\n? \n");
  }
}

// Items printed together leave the transcript that printing them one by one leaves, also
// over a row's text that the transcript has not written yet.
TEST(PlainFrontEnd, ItemsPrintedTogetherLeaveTheSameTranscript) {
  auto play = [](bool together) {
    Plain t("\n\n");
    auto pair = [&](std::string_view home, std::string_view away) {
      if (together) {
        t.con.print_items({home, " - ", away});
      } else {
        t.con.print(home);
        t.con.print(" - ");
        t.con.print(away);
      }
      t.con.newline();
      t.con.wait_return();
    };
    t.con.print("Ilves - Jokerit");
    t.con.locate(1, 1);
    pair("Kärpät", "HIFK");
    t.con.locate(5, 70);
    pair("Tappara", "Ässät");
    return t.transcript();
  };
  const std::string one_by_one = play(false);
  EXPECT_EQ(play(true), one_by_one);
  EXPECT_NE(one_by_one.find("Ilves - Jokerit\nKärpät - HIFKit\n"), std::string::npos) << one_by_one;
}

}  // namespace
}  // namespace rl

namespace rl {
namespace {

// The front end says when it is about to wait for the player: an empty pipe does, an answer
// that is there already or a regular file (which never makes it wait) does not. What the
// hook writes into the pipe is the answer then read.
TEST(PlainFrontEnd, SaysWhenItIsAboutToWaitForAnAnswer) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::FILE* in = fdopen(fds[0], "r");
  Pipes out("");
  PlainFrontEnd fe(in, out.out);
  Console con(fe);
  int waits = 0;
  fe.on_wait([&] {
    ++waits;
    ASSERT_EQ(write(fds[1], "eka\n", 4), 4);
  });
  EXPECT_EQ(con.input_text("Nimi"), "eka");
  EXPECT_EQ(waits, 1);
  ASSERT_EQ(write(fds[1], "toka\n", 5), 5);
  EXPECT_EQ(con.input_text("Nimi"), "toka");
  EXPECT_EQ(waits, 1) << "the answer was there already";
  fe.finish(con.screen());
  std::fclose(in);
  close(fds[1]);

  Plain file("eka\n");
  file.fe.on_wait([&] { ++waits; });
  EXPECT_EQ(file.con.input_text("Nimi"), "eka");
  EXPECT_THROW(file.con.input_text("Nimi"), InputClosed);
  EXPECT_EQ(waits, 1) << "a regular file never waits";
}

}  // namespace
}  // namespace rl

namespace rl {
namespace {

TEST(PlainFrontEnd, AnAnimationWritesEachFrameOnlyWhenItShowsSomethingNew) {
  // A frame: a clear, a colour and a line, as the title banner draws them.
  auto frame = [](Plain& t, int color, std::string_view text) {
    t.con.color(color);
    t.con.cls();
    t.con.print_line(text);
    t.con.frame();
  };
  {
    // A thousand frames that differ only in colour: one, and one clear after it.
    Plain t("");
    for (int i = 0; i < 1000; ++i) {
      frame(t, i % 15 + 1, "*** banneri ***");
    }
    t.con.cls();
    t.con.print_line("tekijät");
    EXPECT_EQ(t.transcript(), "*** banneri ***\n" + kClear + "tekijät\n");
  }
  {
    // Frames that change are all written, each once; a frame like an earlier but not the
    // last one is new again.
    Plain t("");
    for (const char* text : {"a", "a", "b", "b", "b", "a"}) {
      frame(t, 7, text);
    }
    t.con.cls();
    EXPECT_EQ(t.transcript(), "a\n" + kClear + "b\n" + kClear + "a\n" + kClear);
  }
  {
    // A question or other text between two frames: the frame after it is written again.
    Plain t("\n");
    frame(t, 7, "a");
    t.con.wait_return();
    frame(t, 7, "a");
    t.con.cls();
    t.con.print_line("väli");
    t.con.cls();
    t.con.print_line("a");
    t.con.frame();
    t.con.cls();
    EXPECT_EQ(t.transcript(),
              "a\n? \n" + kClear + "a\n" + kClear + "väli\n" + kClear + "a\n" + kClear);
  }
  {
    // Frames drawn over the last one without a clear: the rows left standing count as the
    // frame's, so a row printed again as it was makes no new frame, a changed one does.
    Plain t("");
    for (int i = 0; i < 2; ++i) {
      t.con.cls();
      t.con.print_line("otsikko");
      t.con.print_line("a");
      t.con.frame();
    }
    for (const char* text : {"a", "a", "b"}) {
      t.con.locate(2, 1);
      t.con.print(text);
      t.con.frame();
    }
    // A clear, then a frame whose rows are one lower: the same text in other rows is new.
    t.con.cls();
    t.con.print_line();
    t.con.print_line("otsikko");
    t.con.print_line("b");
    t.con.frame();
    t.con.cls();
    EXPECT_EQ(t.transcript(), "otsikko\na\n" + kClear + "b\n" + kClear + "\notsikko\nb\n" + kClear);
  }
}

}  // namespace
}  // namespace rl
