#include "platform/console.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/memory_front_end.h"

namespace rl {
namespace {

TEST(Console, TextAnswerShowsPromptQuestionMarkAndEcho) {
  MemoryFrontEnd fe({"  Matti, Meikäläinen  "});
  Console con(fe);
  EXPECT_EQ(con.input_text("Nimi"), "Matti, Meikäläinen");
  EXPECT_EQ(fe.prompts().at(0), "Nimi?");
  EXPECT_EQ(con.screen().row_text(1), "Nimi?   Matti, Meikäläinen");
  EXPECT_EQ(con.screen().row(), 2);
  EXPECT_EQ(con.screen().col(), 1);
}

TEST(Console, PromptWithoutQuestionMark) {
  MemoryFrontEnd fe({"7"});
  Console con(fe);
  EXPECT_EQ(con.input_text("TEE VALINTASI, MANAGERI... ", false), "7");
  EXPECT_EQ(con.screen().row_text(1), "TEE VALINTASI, MANAGERI... 7");
}

TEST(Console, NumberRedoFromStartUntilValid) {
  MemoryFrontEnd fe({"12abc", "1,2", "", "x", "42"});
  Console con(fe);
  EXPECT_EQ(con.input_number("Luku"), 0.0f);  // 12abc, 1,2 refused; empty is 0
  EXPECT_EQ(con.screen().row_text(1), "Luku? 12abc");
  EXPECT_EQ(con.screen().row_text(2), "Redo from start");
  EXPECT_EQ(con.screen().row_text(3), "Luku? 1,2");
  EXPECT_EQ(con.screen().row_text(4), "Redo from start");
  EXPECT_EQ(con.screen().row_text(5), "Luku?");
  EXPECT_EQ(con.input_number("Luku"), 42.0f);
  EXPECT_EQ(fe.inputs(), 5);
}

TEST(Console, EndOfInputEndsTheQuestionInsteadOfLooping) {
  MemoryFrontEnd fe({"abc"});
  Console con(fe);
  EXPECT_THROW(con.input_number("Luku"), InputClosed);
  EXPECT_EQ(fe.inputs(), 2);
  EXPECT_THROW(con.wait_return(), InputClosed);
}

TEST(Console, ControlCharactersAreNotShownAndLinesAreLimited) {
  MemoryFrontEnd fe({std::string("a\tb\x1b[31mc"), std::string(200, 'z')});
  Console con(fe);
  EXPECT_EQ(con.input_text(""), "ab[31mc");
  const std::string long_answer = con.input_text("");
  EXPECT_EQ(long_answer.size(), static_cast<size_t>(Console::kMaxAnswer));
}

TEST(Console, WaitReturnShowsQuestionMarkAlone) {
  MemoryFrontEnd fe({"whatever"});
  Console con(fe);
  con.print_line("Paina RETURN kun haluat nähdä tulokset!");
  con.wait_return();
  EXPECT_EQ(fe.prompts().at(0), "?");
}

TEST(Console, PrintNumberUsesTheGameFormat) {
  MemoryFrontEnd fe;
  Console con(fe);
  con.print("Rahatilanteesi........");
  con.print_number(99000000.0f);
  EXPECT_EQ(con.screen().row_text(1), "Rahatilanteesi........ 9.9E+07");
}

}  // namespace
}  // namespace rl

namespace rl {
namespace {

TEST(MemoryFrontEnd, AnswersForeverOnlyUpToItsLimit) {
  MemoryFrontEnd fe({"first"});
  fe.answer_forever("", 2);
  Console con(fe);
  EXPECT_EQ(con.input_text(""), "first");
  EXPECT_EQ(con.input_number(""), 0.0f);
  EXPECT_EQ(con.input_text(""), "");
  EXPECT_THROW(con.wait_return(), InputClosed);
}

}  // namespace
}  // namespace rl
