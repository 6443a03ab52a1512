// A season played the way a new player plays it: the start-up questions answered with
// RETURN, then RETURN at the menu until the regular season is over.
#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/text.h"
#include "shell/start_game.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

constexpr int kStartAnswers = 11;  // name, arena, difficulty, 3 rivalries, free team, 4 settings

// The row from column col on (columns count letters, not bytes).
std::string from_column(const Screen& s, int row, int col) {
  return encode_utf8(decode_utf8(s.row_text(row)).substr(static_cast<size_t>(col - 1)));
}

bool is_menu(const Screen& s) { return s.row_text(s.row()).rfind("TEE VALINTASI, MANAGERI...", 0) == 0; }

TEST(SeasonThroughMenu, FortyFourReturnsPlayTheRegularSeason) {
  TestGame t;
  t.fe.keep_snapshots(true);
  t.fe.answer_questions(test::event_answer);
  for (int i = 0; i < kStartAnswers; ++i) {
    t.fe.answer("");
  }
  // A manager in the division with the default settings: per match day the menu, the
  // fixtures' wait and the closing wait of the week; after day 22 the division table and
  // the mid-season summary wait once each.
  for (int day = 1; day <= 44; ++day) {
    t.fe.answer("", "", "");
    if (day == 22) {
      t.fe.answer("", "");
    }
  }
  t.fe.answer("1", "", "2", "", "99");
  EXPECT_THROW(start_game(t.g), ProgramExit);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.fe.pictures(), (std::vector<std::string>{"ravo26", "zadazu"}));

  int menus = 0;
  const Screen* last_menu = nullptr;
  for (const Screen& s : t.fe.snapshots()) {
    if (!is_menu(s)) {
      continue;
    }
    ++menus;
    if (menus <= 44) {
      EXPECT_EQ(from_column(s, 12, 45), "RETURN: Pelipäivä") << "menu " << menus;
    } else if (menus == 45) {
      last_menu = &s;
    }
  }
  ASSERT_NE(last_menu, nullptr);
  EXPECT_EQ(from_column(*last_menu, 12, 45), "RETURN: Play-Offit / Kauden loppu");
  EXPECT_EQ(last_menu->cell(12, 45).color, 15);

  const GameState& s = t.s();
  EXPECT_EQ(s.match_day, 45);
  EXPECT_EQ(s.cycle_day, 1);
  for (const TeamTable* table : {&s.league, &s.division}) {
    float points = 0;
    float goals_for = 0;
    float goals_against = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      EXPECT_EQ(table->wins[slot] + table->ties[slot] + table->losses[slot], 44);
      EXPECT_EQ(table->points[slot], 2 * table->wins[slot] + table->ties[slot]);
      points += table->points[slot];
      goals_for += table->goals_for[slot];
      goals_against += table->goals_against[slot];
    }
    EXPECT_EQ(points, 528);
    EXPECT_EQ(goals_for, goals_against);
  }
  EXPECT_EQ(s.career_division_games, 44);
  EXPECT_EQ(s.career_division_wins + s.career_division_ties + s.career_division_losses, 44);

  // The tables asked for from the last menu: 44 games each, the footer of the finished season.
  const auto& shots = t.fe.snapshots();
  const Screen& league = shots[shots.size() - 4];
  EXPECT_EQ(league.row_text(1), "RAVOLIIGAN TILANNE KIERROKSEN  44  jälkeen:");
  EXPECT_EQ(league.row_text(18), " Runkosarja on pelattu!");
  const Screen& division = shots[shots.size() - 2];
  EXPECT_EQ(division.row_text(1), "1. DIVISIOONAN TILANNE KIERROKSEN  44  jälkeen:");
  EXPECT_EQ(division.row_text(18), " Runkosarja on pelattu!");
  for (int row : {3, 10, 12, 16}) {
    EXPECT_NE(league.row_text(row).find(" 44 "), std::string::npos) << league.row_text(row);
  }
}

}  // namespace
}  // namespace rl
