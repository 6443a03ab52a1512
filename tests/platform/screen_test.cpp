#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace rl {
namespace {

TEST(Screen, ClearPutsCursorHomeAndKeepsColour) {
  Screen s;
  s.set_color(12);
  s.locate(10, 20);
  s.print("x");
  s.clear();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 1);
  EXPECT_EQ(s.color(), 12);
  EXPECT_EQ(s.row_text(10), "");
}

TEST(Screen, CellsKeepTheColourTheyWerePrintedIn) {
  Screen s;
  s.set_color(14);
  s.print("ab");
  s.set_color(4);
  s.print("c");
  EXPECT_EQ(s.cell(1, 1).color, 14);
  EXPECT_EQ(s.cell(1, 2).color, 14);
  EXPECT_EQ(s.cell(1, 3).color, 4);
  EXPECT_EQ(s.cell(1, 3).ch, U'c');
}

TEST(Screen, UnicodeNamesTakeOneCellPerLetter) {
  Screen s;
  s.print("Frölunda");
  EXPECT_EQ(s.col(), 9);
  EXPECT_EQ(s.cell(1, 3).ch, U'ö');
  EXPECT_EQ(s.row_text(1), "Frölunda");
}

TEST(Screen, ItemThatWouldRunPastColumn80MovesToTheNextLine) {
  Screen s;
  s.locate(3, 75);
  s.print("abcdefghij");
  EXPECT_EQ(s.row_text(3), "");
  EXPECT_EQ(s.row_text(4), "abcdefghij");
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 11);
}

TEST(Screen, LongItemWrapsCharacterByCharacter) {
  Screen s;
  s.print(std::string(85, 'x'));
  EXPECT_EQ(s.row_text(1), std::string(80, 'x'));
  EXPECT_EQ(s.row_text(2), std::string(5, 'x'));
  // Not in column 1, it first goes to the next line like any item that does not fit.
  s.locate(10, 5);
  s.print(std::string(90, 'y'));
  EXPECT_EQ(s.row_text(10), "");
  EXPECT_EQ(s.row_text(11), std::string(80, 'y'));
  EXPECT_EQ(s.row_text(12), std::string(10, 'y'));
  EXPECT_EQ(s.col(), 11);
}

TEST(Screen, ExactlyEightyCharactersLeaveNoEmptyLine) {
  Screen s;
  s.print(std::string(80, 'a'));
  EXPECT_EQ(s.col(), 81);
  EXPECT_EQ(s.row(), 1);
  s.newline();
  s.print("b");
  EXPECT_EQ(s.row_text(2), "b");
}

TEST(Screen, PrintingPastRow25ScrollsTheWholeScreen) {
  Screen s;
  for (int i = 1; i <= 26; ++i) {
    s.print("line " + std::to_string(i));
    s.newline();
  }
  EXPECT_EQ(s.row_text(1), "line 3");
  EXPECT_EQ(s.row_text(24), "line 26");
  EXPECT_EQ(s.row_text(25), "");
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(s.scroll_count(), 2u);
}

// Many scrolls turn the rows round many times: every row keeps its text and colours, a row
// filled to column 80 and a coloured blank left by erasing survive, and a clear then leaves
// every cell a blank on black.
TEST(Screen, LongScrollingKeepsEveryRowAndAClearBlanksEveryCell) {
  Screen s;
  for (int i = 1; i <= 60; ++i) {
    s.set_color(i % 16);
    if (i == 50) {
      s.print(std::string(80, 'w'));
    } else {
      s.print("line " + std::to_string(i) + "ab");
      s.erase_back();  // a blank in colour i % 16 where the b was
    }
    s.newline();
  }
  EXPECT_EQ(s.scroll_count(), 36u);
  for (int r = 1; r <= 24; ++r) {
    const int i = r + 36;
    const std::string text = i == 50 ? std::string(80, 'w') : "line " + std::to_string(i) + "a";
    EXPECT_EQ(s.row_text(r), text) << "row " << r;
    EXPECT_EQ(s.cell(r, 1).color, i % 16) << "row " << r;
    if (i != 50) {
      const int blank = static_cast<int>(text.size()) + 1;
      EXPECT_EQ(s.cell(r, blank), (Screen::Cell{U' ', static_cast<std::uint8_t>(i % 16)}));
      EXPECT_EQ(s.cell(r, blank + 1), (Screen::Cell{U' ', 0}));
    }
  }
  EXPECT_EQ(s.row_text(25), "");
  s.clear();
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      ASSERT_EQ(s.cell(r, c), (Screen::Cell{U' ', 0})) << r << "," << c;
    }
  }
}

TEST(Screen, PrintZones) {
  struct Case {
    int from;
    int to;
  };
  for (Case c : {Case{1, 15}, Case{2, 15}, Case{14, 15}, Case{15, 29}, Case{42, 43}, Case{57, 71},
                 Case{70, 71}}) {
    Screen s;
    s.locate(5, c.from);
    s.next_zone();
    EXPECT_EQ(s.col(), c.to) << "from " << c.from;
    EXPECT_EQ(s.row(), 5);
  }
  Screen s;
  s.locate(5, 71);
  s.next_zone();
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, LocateThenPrint) {
  Screen s;
  s.locate(12, 45);
  s.print("RETURN: Pelipäivä");
  EXPECT_EQ(s.cell(12, 45).ch, U'R');
  EXPECT_EQ(s.row_text(12), std::string(44, ' ') + "RETURN: Pelipäivä");
}

}  // namespace
}  // namespace rl
