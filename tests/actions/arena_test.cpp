/*
 * Drives arena_menu with queued answers and reads the outcome back from the screen rows, the
 * colours, the game state and the count of unread answers. A visit draws the arena's name, level
 * and price, takes one answer, and waits for a second one when the purchase is refused. Answers
 * are used in order, so the number left over shows which waits took place.
 */
#include <gtest/gtest.h>

#include <string>

#include "actions/action_fixture.h"
#include "actions/actions.h"
#include "platform/numbers.h"

namespace rl {
namespace {

using test::ActionGame;

TEST(Arena, ScreenShowsTheNameTheLevelAndThePrice) {
  ActionGame t;
  t.s().arena_level = 5;
  // The lower case Ä letters make the title check cover upper-casing beyond ASCII; the level line
  // keeps the spelling as stored.
  t.s().arena_level_names[5] = "Jäähalli";
  t.fe.answer("");
  arena_menu(t.g);
  EXPECT_EQ(t.row(1), "JÄÄHALLI! (Ravo Arena)");
  EXPECT_EQ(t.color_at(1, 1), 14);
  EXPECT_EQ(t.row(3), "Jäähallin taso:Jäähalli ( 5 )");
  EXPECT_EQ(t.color_at(3, 1), 11);
  EXPECT_EQ(t.row(5), "Haluatko parantaa halliolosuhteitasi?");
  EXPECT_EQ(t.color_at(5, 1), 12);
  EXPECT_EQ(t.row(6), "Se maksaa 1100000 pekkaa.");
  EXPECT_EQ(t.row(8), "k=KYLLÄ, return=EI...?");
  EXPECT_EQ(t.color_at(8, 1), 8);
  // An empty answer leaves at once and changes nothing.
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.s().arena_level, 5);
  EXPECT_EQ(t.s().money, 0);
  EXPECT_FALSE(t.shows("ANTEEXI"));
}

// Every level's price: exactly the price buys the next level and leaves nothing, one pekka
// less is refused and changes nothing.
TEST(Arena, EachLevelCostsItsPriceExactly) {
  for (int level = 1; level <= 9; ++level) {
    // Level 1 costs 300000 and level 9 costs 1900000, whole numbers a float holds exactly, so the
    // equality checks below need no tolerance.
    const float price = 200000.0f * static_cast<float>(level) + 100000.0f;
    for (const float short_by : {0.0f, 1.0f}) {
      SCOPED_TRACE("level " + std::to_string(level) + " short by " + format_number(short_by));
      ActionGame t;
      t.s().arena_level = static_cast<float>(level);
      t.s().money = price - short_by;
      // The empty answer is for the wait after a refusal; a purchase leaves it unread.
      t.fe.answer("k", "");
      arena_menu(t.g);
      EXPECT_TRUE(t.shows("Se maksaa" + format_number(price) + "pekkaa."));
      if (short_by == 0) {
        EXPECT_EQ(t.s().arena_level, level + 1);
        EXPECT_EQ(t.s().money, 0);
        EXPECT_EQ(t.fe.answers_left(), 1u) << "no wait after a purchase";
      } else {
        EXPECT_EQ(t.s().arena_level, level);
        EXPECT_EQ(t.s().money, price - 1);
        EXPECT_TRUE(t.shows("ANTEEXI, mutta rahasi eivät riitä!!"));
        EXPECT_EQ(t.fe.answers_left(), 0u);
      }
    }
  }
}

TEST(Arena, LevelTenIsTheTopAndOffersNothing) {
  ActionGame t;
  t.s().arena_level = 9;
  t.s().money = 1900000;
  t.fe.answer("k", "");
  arena_menu(t.g);
  EXPECT_EQ(t.s().arena_level, 10);
  EXPECT_EQ(t.s().money, 0);

  // The empty answer left over from the purchase ends this second visit.
  t.s().money = 99000000;
  arena_menu(t.g);
  EXPECT_EQ(t.row(5), "Valitettavasti olosuhteet ovat jo TÄYDELLISET!!!");
  EXPECT_FALSE(t.shows("Se maksaa"));
  EXPECT_EQ(t.s().arena_level, 10);
  EXPECT_EQ(t.s().money, 99000000);
  EXPECT_EQ(t.fe.answers_left(), 0u);
}

// Only "k" buys: any other text is refused as if the money were short.
TEST(Arena, AnyAnswerButKIsRefusedAsShortMoney) {
  for (const std::string answer : {"e", "K", "kyllä", "1"}) {
    SCOPED_TRACE(answer);
    ActionGame t;
    // Far above the 300000 that level 1 costs, so the refusal can come only from the answer.
    t.s().money = 5000000;
    t.fe.answer(answer, "");
    arena_menu(t.g);
    EXPECT_EQ(t.row(10), "ANTEEXI, mutta rahasi eivät riitä!!");
    EXPECT_EQ(t.s().arena_level, 1);
    EXPECT_EQ(t.s().money, 5000000);
    EXPECT_EQ(t.fe.answers_left(), 0u);
  }
}

}  // namespace
}  // namespace rl
