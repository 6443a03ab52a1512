#include "platform/console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/errors.h"
#include "platform/memory_front_end.h"
#include "platform/numbers.h"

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

// The same screen, cell by cell, with the cursor and the scrolls.
void expect_same_screen(const Console& a, const Console& b, const std::string& what) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      ASSERT_EQ(a.screen().cell(r, col), b.screen().cell(r, col))
          << what << ": " << r << "," << col;
    }
  }
  EXPECT_EQ(a.screen().row(), b.screen().row()) << what;
  EXPECT_EQ(a.screen().col(), b.screen().col()) << what;
  EXPECT_EQ(a.screen().scroll_count(), b.screen().scroll_count()) << what;
}

// A number shows what printing its printed form as a text shows, where it fits the row and
// where it moves to the next line or scrolls, from every column near the end and past it.
TEST(Console, NumberShowsWhatItsTextShows) {
  const float values[] = {3, -12, 1234567, 1e-8f, 99000000, 0.5f};
  for (float value : values) {
    for (int col = 70; col <= Screen::kCols + 1; ++col) {
      MemoryFrontEnd number_fe;
      MemoryFrontEnd text_fe;
      Console number(number_fe);
      Console text(text_fe);
      for (Console* con : {&number, &text}) {
        con->color(9);
        con->locate(25, std::min(col, Screen::kCols));
        if (col > Screen::kCols) {
          con->print(" ");  // the cursor waits past the last column
        }
      }
      number.print_number(value);
      text.print(format_number(value));
      expect_same_screen(number, text, std::to_string(col) + " " + format_number(value));
    }
  }
}

// A pair of numbers shows what its three parts printed one by one show, also where the
// pair does not fit the rest of the row and wraps, at the last column and past it.
TEST(Console, NumberPairShowsWhatItsPartsShowOneByOne) {
  struct Case {
    int col;
    float first;
    const char* between;
    float second;
  };
  const Case cases[] = {
      {15, 3, " - ", 2},
      {1, -12, "-", 0.5f},
      {72, 10, " - ", 7},
      {74, 1234567, "-", 2},
      {80, 1, "-", 1},
      {70, 1e-8f, " - ", 9999999},
      {60, 2, "<-- pitkä väli -->", 3},
      // Short texts between that are no printable ASCII: a Finnish letter, a character past
      // U+00FF, a control character and DEL (both shown as "?"), a byte that is no UTF-8.
      {20, 4, "ä", 5},
      {30, 1, " \u2013 ", 2},
      {40, 6, "\t", 2},
      {50, 7, "\x7f", 8},
      {10, 9, "\xff", 1},
  };
  for (const Case& c : cases) {
    MemoryFrontEnd pair_fe;
    MemoryFrontEnd parts_fe;
    Console pair(pair_fe);
    Console parts(parts_fe);
    for (Console* con : {&pair, &parts}) {
      con->color(11);
      con->locate(25, c.col);
    }
    pair.print_number_pair(c.first, c.between, c.second);
    parts.print_number(c.first);
    parts.print(c.between);
    parts.print_number(c.second);
    expect_same_screen(pair, parts, std::to_string(c.col) + " " + std::to_string(c.first));
  }
}

// A pair or a number in the next print zone shows what next_zone and then the pair or the
// number show, from every column of a row and past it: the zone on the row with room for
// the text, without room (the text wraps as the parts do), from column 71 on (the next
// line), and on the last row (a scroll).
TEST(Console, NumbersInTheNextZoneShowWhatTheZoneAndTheNumbersShow) {
  struct Pair {
    float first;
    const char* between;
    float second;
  };
  const Pair pairs[] = {
      // From column 71, the last zone's ten columns of room: a text of 10 and one of 11 bytes.
      {1234, "-", 56},           {100, " - ", 200}, {3, " - ", 2}, {12, "-", 5},
      {1234567, " - ", 9999999}, {0, "ä", 1},       {5, "\t", 6},  {-0.5f, "<-- pitkä väli -->", 7},
  };
  for (const int row : {3, 25}) {
    for (int col = 1; col <= Screen::kCols + 1; ++col) {
      for (const Pair& p : pairs) {
        MemoryFrontEnd zone_fe;
        MemoryFrontEnd parts_fe;
        Console zone(zone_fe);
        Console parts(parts_fe);
        for (Console* con : {&zone, &parts}) {
          con->color(11);
          con->locate(row, std::min(col, Screen::kCols));
          if (col > Screen::kCols) {
            con->print(" ");  // the cursor waits past the last column
          }
        }
        zone.print_number_pair_in_next_zone(p.first, p.between, p.second);
        parts.next_zone();
        parts.print_number_pair(p.first, p.between, p.second);
        const std::string what = std::to_string(row) + "," + std::to_string(col) + " " + p.between;
        expect_same_screen(zone, parts, what);
        zone.print_number_in_next_zone(p.second);
        parts.next_zone();
        parts.print_number(p.second);
        expect_same_screen(zone, parts, what + " and a number");
      }
    }
  }
}

// Numbers printed together show what print_number shows for each, wrapping included.
TEST(Console, NumbersTogetherShowWhatEachShows) {
  struct Case {
    int col;
    std::initializer_list<float> values;
  };
  const Case cases[] = {
      {2, {22, 10, 5, 7}},
      {70, {22, 10, 5, 7}},
      {76, {1, 2}},
      {81, {3}},
      {1, {-1.5f, 1e9f, 0, 1e-9f}},
      {60, {9999999, 12345.67f}},
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    MemoryFrontEnd together_fe;
    MemoryFrontEnd each_fe;
    Console together(together_fe);
    Console each(each_fe);
    for (Console* con : {&together, &each}) {
      con->color(3);
      con->locate(25, std::min(c.col, Screen::kCols));
      if (c.col > Screen::kCols) {
        con->print(" ");  // the cursor waits past the last column
      }
    }
    together.print_numbers(c.values);
    for (float value : c.values) {
      each.print_number(value);
    }
    expect_same_screen(together, each, std::to_string(c.col));
  }
}

}  // namespace
}  // namespace rl
