#include "platform/plain_front_end.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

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

TEST(PlainFrontEnd, TranscriptReadsTopToBottomWithoutEscapes) {
  Pipes p("Matti\r\n\n");
  PlainFrontEnd fe(p.in, p.out);
  Console con(fe);
  con.color(14);
  con.print_line("Otsikko");
  con.print_line();
  EXPECT_EQ(con.input_text("Kirjoita nimesi, manageri...", false), "Matti");
  con.cls();
  con.print_line("Toinen ruutu");
  con.wait_return();
  EXPECT_EQ(p.output(), "Otsikko\nKirjoita nimesi, manageri...Matti\nToinen ruutu\n? \n");
  EXPECT_EQ(p.output().find('\x1b'), std::string::npos);
}

TEST(PlainFrontEnd, ScrolledRowsAreNotWrittenTwice) {
  std::string input;
  for (int i = 0; i < 30; ++i) {
    input += "\n";
  }
  Pipes p(input);
  PlainFrontEnd fe(p.in, p.out);
  Console con(fe);
  for (int i = 1; i <= 30; ++i) {
    con.print_line("rivi " + std::to_string(i));
    con.wait_return();
  }
  const std::string out = p.output();
  for (int i = 1; i <= 30; ++i) {
    const std::string line = "rivi " + std::to_string(i) + "\n";
    const size_t first = out.find(line);
    ASSERT_NE(first, std::string::npos) << line;
    EXPECT_EQ(out.find(line, first + 1), std::string::npos) << line;
  }
}

TEST(PlainFrontEnd, EndOfInputIsReported) {
  Pipes p("");
  PlainFrontEnd fe(p.in, p.out);
  Console con(fe);
  EXPECT_THROW(con.input_number("Luku"), InputClosed);
}

}  // namespace
}  // namespace rl

namespace rl {
namespace {

TEST(PlainFrontEnd, TextRightOfThePromptIsNotLost) {
  Pipes p("7\n");
  PlainFrontEnd fe(p.in, p.out);
  Console con(fe);
  con.locate(3, 41);
  con.print("Kotkat  ( 5 ) - Tiikerit( 6 )");
  con.locate(3, 1);
  EXPECT_EQ(con.input_text("TEE VALINTASI, MANAGERI... ", false), "7");
  EXPECT_EQ(p.output(), std::string(40, ' ') + "Kotkat  ( 5 ) - Tiikerit( 6 )\n" +
                            "TEE VALINTASI, MANAGERI... 7\n");
}

}  // namespace
}  // namespace rl

namespace rl {
namespace {

TEST(PlainFrontEnd, LinesThatScrollOffBetweenTwoInputsAreStillWritten) {
  Pipes p("\n");
  PlainFrontEnd fe(p.in, p.out);
  Console con(fe);
  std::string expected;
  for (int i = 1; i <= 40; ++i) {
    con.print_line("rivi " + std::to_string(i));
    expected += "rivi " + std::to_string(i) + "\n";
  }
  con.wait_return();
  EXPECT_EQ(p.output(), expected + "? \n");
}

TEST(PlainFrontEnd, PanelRowsBelowThePromptKeepTheirOrder) {
  Pipes p("\n");
  PlainFrontEnd fe(p.in, p.out);
  Console con(fe);
  for (int r = 2; r <= 4; ++r) {
    con.locate(r, 41);
    con.print("pari " + std::to_string(r));
  }
  con.locate(3, 1);
  con.wait_return();
  const std::string pad(40, ' ');
  EXPECT_EQ(p.output(), pad + "pari 2\n" + pad + "pari 3\n" + pad + "pari 4\n? \n");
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
  EXPECT_EQ(p.output(), "Ki?[2Jek?ko??XIlves\n? \n");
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
