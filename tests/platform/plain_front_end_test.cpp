#include "platform/plain_front_end.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/errors.h"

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
