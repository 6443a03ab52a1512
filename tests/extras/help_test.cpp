/*
 * Checks the help pages first as bare texts, measured against an 80-column screen, and then as
 * show_help draws them in a test game. The drawing tests queue their answers before the call,
 * since show_help reads them while it runs, and afterwards compare the screen and the count of
 * unread answers with the table from help_texts().
 */
#include "extras/help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

// Counts characters, not bytes: "ä" takes two bytes in UTF-8 but one column on the screen.
size_t letters(std::string_view utf8) {
  return decode_utf8(utf8).size();
}

TEST(Help, EveryTextFitsItsPlaceOnTheScreen) {
  const HelpTexts& texts = help_texts();
  ASSERT_FALSE(texts.pages.empty());
  // The hint stands alone on its row; the prompts leave room for an answer of 60.
  EXPECT_LE(letters(texts.hint), 80u);
  // 160 is two rows of 80, so beside an answer of 60 a prompt may have at most 100 letters.
  EXPECT_LE(letters(texts.next) + Console::kMaxAnswer, 160u);
  EXPECT_LE(letters(texts.last) + Console::kMaxAnswer, 160u);
  for (const HelpPage& page : texts.pages) {
    // The heading ends before the page number at column 70.
    EXPECT_LT(letters(texts.title) + letters(page.heading), 69u) << page.heading;
    // Rows 3 to 22.
    EXPECT_LE(page.lines.size(), 20u) << page.heading;
    for (const HelpLine& line : page.lines) {
      EXPECT_LE(letters(line.text), 80u) << line.text;
      EXPECT_TRUE(line.color >= 1 && line.color <= 15) << line.text;
    }
  }
}

TEST(Help, AnswersThatOpenIt) {
  struct Case {
    const char* answer;
    bool opens;
  };
  // The whole answer must match, in any mix of capitals: "ohj" is a letter short and "ohjeeet" has
  // one too many.
  const std::vector<Case> cases{
      {"?", true},      {"ohje", true}, {"OHJE", true}, {"Ohjeet", true}, {"apua", true},
      {"ApUa", true},   {"", false},    {"??", false},  {"ohj", false},   {"ohjeeet", false},
      {"apu a", false}, {"1", false},   {"99", false},  {"Äpua", false},  {"?1", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_help_answer(c.answer), c.opens) << '"' << c.answer << '"';
  }
}

TEST(Help, PagesOneAfterAnotherOnReturn) {
  TestGame t;
  t.fe.keep_snapshots(true);
  const auto pages = help_texts().pages;
  // One empty answer for each page: when none is left over, the last page has waited for RETURN
  // too.
  for (size_t i = 0; i < pages.size(); ++i) {
    t.fe.answer("");
  }
  show_help(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  ASSERT_EQ(t.fe.snapshots().size(), pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    const Screen& s = t.fe.snapshots()[i];
    const std::string number = "sivu " + std::to_string(i + 1) + "/" + std::to_string(pages.size());
    EXPECT_EQ(s.row_text(1).find(std::string(pages[i].heading)), 23u) << i;
    EXPECT_EQ(s.cell(1, 1).color, 14);
    EXPECT_NE(s.row_text(1).find(number), std::string::npos) << s.row_text(1);
    // Each line of the table on its row, in its colour.
    for (size_t k = 0; k < pages[i].lines.size(); ++k) {
      const HelpLine& line = pages[i].lines[k];
      const int row = 3 + static_cast<int>(k);
      EXPECT_EQ(s.row_text(row), std::string(line.text)) << "page " << i << " row " << row;
      if (!line.text.empty()) {
        EXPECT_EQ(s.cell(row, 1).color, line.color);
      }
    }
    // The prompt on row 23; the last page says where RETURN goes.
    const std::string prompt(i + 1 < pages.size() ? help_texts().next : help_texts().last);
    EXPECT_EQ(s.row(), 23);
    // row_text leaves out trailing blanks, so the prompt is compared without its last character.
    EXPECT_EQ(s.row_text(23), prompt.substr(0, prompt.size() - 1));
  }
  EXPECT_EQ(t.screen().color(), 8);
}

TEST(Help, ZeroLeavesAtOnceAndOtherAnswersTurnThePage) {
  TestGame t;
  // "x" turns to the second page and "0" leaves from there, so two answers are read and the third
  // stays in the queue.
  t.fe.answer("x", "0", "not read");
  show_help(t.g);
  EXPECT_EQ(t.fe.inputs(), 2);
  EXPECT_EQ(t.fe.answers_left(), 1u);
  EXPECT_NE(t.row(1).find(std::string(help_texts().pages[1].heading)), std::string::npos);
}

}  // namespace
}  // namespace rl
