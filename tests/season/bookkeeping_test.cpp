/*
 * Checks how a day's goals are booked into the tables. day_one_goals loads the pairs of cycle day
 * 1 and puts the goals, indexed by slot, into match.goals; the update functions then book each
 * pair at 2 points a win and 1 a tie. The league update also writes correct_row, which the
 * division update must leave alone.
 */
#include "season/bookkeeping.h"

#include <gtest/gtest.h>

#include "season/fixtures.h"
#include "support/test_game.h"

namespace rl {
namespace {

// Cycle day 1 (1-2, 3-4, 5-6, 7-8, 9-10, 11-12) with the goals of each slot given.
void day_one_goals(test::TestGame& t, std::array<float, 13> goals) {
  // Set before set_day_fixtures, which picks the pairs by this day.
  t.s().cycle_day = 1;
  set_day_fixtures(t.g);
  t.s().match.goals = goals;
}

TEST(Bookkeeping, BooksGoalsResultsAndTheLeagueRow) {
  test::TestGame t;
  //                slot:  1  2  3  4  5  6  7  8  9 10 11 12
  day_one_goals(t, {0, 3, 1, 0, 0, 2, 5, 4, 4, 1, 2, 6, 0});
  t.s().league.points[4] = -4;  // a microphone fine before the first point
  update_league_table(t.g);
  const TeamTable& l = t.s().league;
  // 1-2 home win 3-1
  EXPECT_EQ(l.goals_for[1], 3);
  EXPECT_EQ(l.goals_against[1], 1);
  EXPECT_EQ(l.goals_for[2], 1);
  EXPECT_EQ(l.goals_against[2], 3);
  EXPECT_EQ(l.points[1], 2);
  EXPECT_EQ(l.wins[1], 1);
  EXPECT_EQ(l.losses[2], 1);
  EXPECT_EQ(l.points[2], 0);
  // 3-4 a 0-0 tie: a point and a tie each, goal columns untouched
  for (const int slot : {3, 4}) {
    EXPECT_EQ(l.ties[slot], 1);
    EXPECT_EQ(l.goals_for[slot], 0);
    EXPECT_EQ(l.goals_against[slot], 0);
  }
  EXPECT_EQ(l.points[3], 1);
  EXPECT_EQ(l.points[4], -3);
  // 5-6 away win 2-5
  EXPECT_EQ(l.points[6], 2);
  EXPECT_EQ(l.wins[6], 1);
  EXPECT_EQ(l.losses[5], 1);
  // 1 is a home win, 2 a tie and 3 an away win: 3-1, 0-0, 2-5, 4-4, 1-2 and 6-0 give 1 2 3 2 3 1.
  EXPECT_EQ(t.s().correct_row, (std::array<float, 7>{0, 1, 2, 3, 2, 3, 1}));
  float points = 0;
  for (int slot = 1; slot <= 12; ++slot) {
    points += l.points[slot];
    EXPECT_EQ(l.wins[slot] + l.ties[slot] + l.losses[slot], 1) << "slot " << slot;
  }
  // Six games share out 2 points each, less the 4 that slot 4 started with.
  EXPECT_EQ(points, 12 - 4);
  for (int slot = 1; slot <= 12; ++slot) {
    EXPECT_EQ(t.s().division.points[slot], 0);
  }
}

TEST(Bookkeeping, DivisionKeepsTheLeagueRowAndItsOwnTable) {
  test::TestGame t;
  // The goals below hold no away win, so an overwritten row could not still read as threes.
  t.s().correct_row = {0, 3, 3, 3, 3, 3, 3};
  day_one_goals(t, {0, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  update_division_table(t.g);
  EXPECT_EQ(t.s().correct_row, (std::array<float, 7>{0, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(t.s().division.points[1], 1);
  EXPECT_EQ(t.s().division.points[3], 2);
  EXPECT_EQ(t.s().league.points[1], 0);
}

}  // namespace
}  // namespace rl
