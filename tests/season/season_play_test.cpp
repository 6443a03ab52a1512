#include <gtest/gtest.h>

#include "postseason/season_start.h"
#include "season/fixtures.h"
#include "season/match_day.h"
#include "support/test_game.h"

namespace rl {
namespace {

// A whole regular season through the in-memory front end, played as the main loop plays
// it: the day's pairs, the points snapshot of the checks before the menu, both series.
TEST(RegularSeason, FortyFourDaysKeepTheTablesConsistent) {
  for (const int own_series : {kLeague, kDivision}) {
    test::TestGame t;
    t.load_data();
    t.s().difficulty = 2;
    t.s().own_series = static_cast<float>(own_series);
    t.s().own_slot = 5;
    t.s().arena_level = 1;
    t.s().opt_auto_table = 1;
    t.s().opt_other_series = 1;
    start_season(t.g);
    t.fe.answer_questions(test::event_answer);
    for (int k = 0; k < 400; ++k) {
      t.fe.answer("");
    }
    for (int day = 1; day <= 44; ++day) {
      set_day_fixtures(t.g);
      t.s().points_before_day = own_table(t.s()).points[5];
      EXPECT_EQ(t.s().mid_season_due, day > 22 ? 1 : 0) << "day " << day;
      league_match_day(t.g);
      division_match_day(t.g);
    }
    // Five waits a day: own fixtures, own closing line, own table, the other series'
    // fixtures and the wait after its results; and the answers to the events' questions.
    EXPECT_EQ(t.fe.inputs() - t.fe.responder_answers(), 44 * 5);
    EXPECT_EQ(t.s().match_day, 45);
    EXPECT_EQ(t.s().cycle_day, 1);
    set_day_fixtures(t.g);
    EXPECT_EQ(t.s().day_pairs[1], (std::array<int, 2>{1, 2}));

    for (const int series : {kLeague, kDivision}) {
      const TeamTable& table = team_table(t.s(), series);
      float points = 0;
      float goals_for = 0;
      float goals_against = 0;
      for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_EQ(table.wins[slot] + table.ties[slot] + table.losses[slot], 44)
            << "series " << series << " slot " << slot;
        EXPECT_EQ(table.points[slot], 2 * table.wins[slot] + table.ties[slot]);
        points += table.points[slot];
        goals_for += table.goals_for[slot];
        goals_against += table.goals_against[slot];
      }
      EXPECT_EQ(points, 528) << "series " << series;
      EXPECT_EQ(goals_for, goals_against) << "series " << series;
      EXPECT_GT(goals_for, 0);
    }
    const GameState& s = t.s();
    const float games = own_series == kLeague ? s.career_league_games : s.career_division_games;
    const float results =
        own_series == kLeague
            ? s.career_league_wins + s.career_league_ties + s.career_league_losses
            : s.career_division_wins + s.career_division_ties + s.career_division_losses;
    EXPECT_EQ(games, 44);
    EXPECT_EQ(results, 44);
    const TeamTable& own = own_table(t.s());
    EXPECT_EQ(s.career_league_wins + s.career_division_wins, own.wins[5]);
    EXPECT_EQ(s.career_league_ties + s.career_division_ties, own.ties[5]);
  }
}

}  // namespace
}  // namespace rl
