/*
 * Checks how a match day turns club strengths into performances and goals, and how the training
 * strategy sets the form that feeds into them. Each test fills a fresh game's state, scripts the
 * random draws, runs play_games or update_training_form once and reads the results back from the
 * same state. Pairs have to be set for the cycle day before games are played, since they decide
 * who is at home and in which order clubs draw. Expected values are compared exactly, so they also
 * pin the rounding.
 */
#include "season/match_model.h"

#include <gtest/gtest.h>

#include "season/fixtures.h"
#include "support/test_game.h"

namespace rl {
namespace {

// A game on cycle day 1 (1-2, 3-4, ..., 11-12) with every club of strength 0, so that a
// club's performance is its modifier plus or minus the home advantage unless a test says
// otherwise. The manager sits in division slot 7 unless a test moves him.
struct ModelGame : test::TestGame {
  ModelGame() {
    s().cycle_day = 1;
    // Pairs follow from cycle_day, so this comes after setting it; a test that changes the day has
    // to call it again. Slots 7 and 8 below are a pair on day 1.
    set_day_fixtures(g);
    s().own_series = kDivision;
    s().own_slot = 7;
    s().own_opponent = 8;
  }
};

// Slot 1 at home: 150 * 0.40 = 60, plus 10 is 70, and 70 / 20 = 3.5 rounds to 4. Slot 2 away: 160
// * 0.75 = 120, minus 35 and 10 is 75, and 3.75 rounds to 4.
TEST(PlayGames, WorkedExampleOfTwoLeagueClubs) {
  ModelGame t;
  t.s().league.strength[1] = 150;
  t.s().league.strength[2] = 160;
  t.s().league.temp_modifier[2] = -35;
  t.rng.push(0.40f, 0.75f);
  play_games(t.g, kLeague);
  const MatchWork& m = t.s().match;
  EXPECT_EQ(m.performance[1], 70);
  EXPECT_EQ(m.goal_quotient[1], 3.5f);
  EXPECT_EQ(m.goals[1], 4);
  EXPECT_EQ(m.performance[2], 75);
  EXPECT_EQ(m.goal_quotient[2], 3.75f);
  EXPECT_EQ(m.goals[2], 4);
  // One draw per club, including the ten of strength 0, so a club's place in the draw sequence
  // does not depend on strengths.
  EXPECT_EQ(t.rng.draws(), 12);
}

// 140 * 0.5 = 70, plus 10 at home is 80. The own adjustment adds 2 * 2 for morale, 30 for form and
// 6 for supporters, giving 120 and 120 / 20 = 6 goals.
TEST(PlayGames, WorkedExampleOfTheOwnClubAtHome) {
  ModelGame t;
  t.s().own_series = kLeague;
  t.s().own_slot = 1;
  t.s().own_opponent = 2;
  t.s().league.strength[1] = 140;
  t.s().morale = 2;
  t.s().training_form = 30;
  t.s().supporters_hired = 1;
  t.rng.push(0.5f);
  play_games(t.g, kLeague);
  EXPECT_EQ(t.s().match.performance[1], 120);
  EXPECT_EQ(t.s().match.goals[1], 6);
}

TEST(PlayGames, DrawsHomeThenAwayInFixtureOrder) {
  ModelGame t;
  t.s().cycle_day = 2;  // 12-1, 11-10, 5-8, 9-6, 7-4, 3-2
  set_day_fixtures(t.g);
  for (int slot = 1; slot <= 12; ++slot) {
    t.s().division.strength[slot] = 100;
  }
  for (int k = 1; k <= 12; ++k) {
    t.rng.push(static_cast<float>(k) / 20);  // draw k gives CINT(5 k)
  }
  t.s().own_series = kLeague;  // no own adjustment in the division
  play_games(t.g, kDivision);
  // Slots in the order they draw, so even indexes are home clubs. Slot 1 draws second: CINT(10)
  // minus 5 away gives 5.
  const int order[12] = {12, 1, 11, 10, 5, 8, 9, 6, 7, 4, 3, 2};
  for (int k = 0; k < 12; ++k) {
    const float advantage = k % 2 == 0 ? 5.0f : -5.0f;
    EXPECT_EQ(t.s().match.performance[order[k]], 5 * (k + 1) + advantage) << "draw " << k + 1;
  }
}

TEST(PlayGames, GoalsFromTheSinglePrecisionQuotient) {
  // A home club of strength 0 performs at its modifier plus the home advantage.
  struct Case {
    int series;
    float performance;
    float goals;
  };
  // The quotient is performance / 20 in the league and / 10 in the division, and halves round to
  // the even number: 30 / 20 = 1.5 gives 2, but 50 / 20 = 2.5 also gives 2. The rows sit on and
  // beside these halves.
  const Case cases[] = {
      {kLeague, 10, 0},   {kLeague, 11, 1},   {kLeague, 29, 1},   {kLeague, 30, 2},
      {kLeague, 50, 2},   {kLeague, 51, 3},   {kLeague, 69, 3},   {kLeague, 70, 4},
      {kLeague, 90, 4},   {kLeague, 91, 5},   {kLeague, 130, 6},  {kDivision, 5, 0},
      {kDivision, 6, 1},  {kDivision, 14, 1}, {kDivision, 15, 2}, {kDivision, 25, 2},
      {kDivision, 26, 3}, {kDivision, 35, 4}, {kDivision, 45, 4}, {kDivision, 46, 5},
  };
  for (const Case& c : cases) {
    ModelGame t;
    const float advantage = c.series == kLeague ? 10.0f : 5.0f;
    // Slot 3 is at home on day 1, so taking the advantage off here makes the performance come out
    // at exactly the wanted value.
    team_table(t.s(), c.series).temp_modifier[3] = c.performance - advantage;
    play_games(t.g, c.series);
    EXPECT_EQ(t.s().match.performance[3], c.performance);
    EXPECT_EQ(t.s().match.goals[3], c.goals) << "series " << c.series << " p " << c.performance;
  }
}

TEST(PlayGames, NegativeDrawIsFlooredBeforeTheOwnAdjustment) {
  ModelGame t;
  t.s().own_series = kLeague;
  t.s().own_slot = 2;  // away: 0 - 10 = -10, floored to 0
  t.s().own_opponent = 1;
  // Morale counts double in the league. Without the earlier floor the sum would be -10 + 10 = 0
  // instead of 10.
  t.s().morale = 5;                     // + 10 after the floor
  t.s().league.temp_modifier[4] = -50;  // another away club far below 0
  play_games(t.g, kLeague);
  EXPECT_EQ(t.s().match.performance[2], 10);
  EXPECT_EQ(t.s().match.goals[2], 0);
  EXPECT_EQ(t.s().match.performance[4], 0);
  EXPECT_EQ(t.s().match.goals[4], 0);
}

// Morale counts double in the league and once in the division; supporters add 6 or 3. Penalties
// are subtracted and form is added: 30 - 2.5 - 3 + 20 = 44.5. The opponent bonus goes to the other
// club, and both results are floored at 0 separately: 30 - 40 ends at 0 while the opponent still
// gets 40 + 5.
TEST(PlayGames, OwnAdjustmentTermsAndTheirFloor) {
  struct Case {
    const char* what;
    int series;
    float morale, day_penalty, lasting_penalty, form, supporters, opponent_bonus;
    float own, opponent;  // performances; own at home (slot 1), opponent away (slot 2)
  };
  // The own club (modifier 20, drawing 0) performs at 20 plus the home advantage before the
  // adjustment; the opponent draws CINT(100 * 0.5) = 50 minus the home advantage.
  const Case cases[] = {
      {"morale -5 in the league", kLeague, -5, 0, 0, 0, 0, 0, 20, 40},
      {"morale -5 in the division", kDivision, -5, 0, 0, 0, 0, 0, 20, 45},
      {"morale 10 in the division", kDivision, 10, 0, 0, 0, 0, 0, 35, 45},
      {"penalties and form", kLeague, 0, 2.5f, 3, 20, 0, 0, 44.5f, 40},
      {"negative lasting penalty is a boost", kLeague, 0, 0, -8, 0, 0, 0, 38, 40},
      {"supporters in the league", kLeague, 0, 0, 0, 0, 1, 0, 36, 40},
      {"supporters in the division", kDivision, 0, 0, 0, 0, 1, 0, 28, 45},
      {"opponent bonus", kLeague, 0, 0, 0, 0, 0, 7, 30, 47},
      {"negative opponent bonus floored", kLeague, 0, 0, 0, 0, 0, -60, 30, 0},
      {"own below 0 ends at 0 with a positive opponent bonus", kLeague, -20, 0, 0, 0, 0, 5, 0, 45},
  };
  for (const Case& c : cases) {
    ModelGame t;
    t.s().own_series = static_cast<float>(c.series);
    t.s().own_slot = 1;
    t.s().own_opponent = 2;
    team_table(t.s(), c.series).strength[2] = 100;
    team_table(t.s(), c.series).temp_modifier[1] = 20;
    t.s().morale = c.morale;
    t.s().day_penalty = c.day_penalty;
    t.s().lasting_penalty = c.lasting_penalty;
    t.s().training_form = c.form;
    t.s().supporters_hired = c.supporters;
    t.s().opponent_bonus = c.opponent_bonus;
    // Slot 1 draws first as the home club, so the 0.5 reaches the opponent in slot 2.
    t.rng.push(0.0f, 0.5f);
    play_games(t.g, c.series);
    EXPECT_EQ(t.s().match.performance[1], c.own) << c.what;
    EXPECT_EQ(t.s().match.performance[2], c.opponent) << c.what;
  }
}

// The own club is in the league while the division plays, so slot 1 there is another club with the
// same number. A leaking adjustment or league modifier would change the 28 or lift slot 2 off the
// floor.
TEST(PlayGames, NoAdjustmentOnTheOtherSeriesDayAndEachSeriesReadsItsOwnModifiers) {
  ModelGame t;
  t.s().own_series = kLeague;
  t.s().own_slot = 1;
  t.s().own_opponent = 2;
  t.s().morale = 10;
  t.s().training_form = 30;
  t.s().supporters_hired = 1;
  t.s().day_penalty = 5;
  t.s().opponent_bonus = 20;
  t.s().league.temp_modifier[1] = 50;
  t.s().league.temp_modifier[2] = 50;
  t.s().division.temp_modifier[1] = 3;
  t.s().division.strength[1] = 40;
  t.rng.push(0.5f);
  play_games(t.g, kDivision);
  EXPECT_EQ(t.s().match.performance[1], 20 + 3 + 5);
  EXPECT_EQ(t.s().match.performance[2], 0);  // 0 - 5 floored; no bonus, no league modifier
  EXPECT_EQ(t.s().match.goal_divisor, 10);
}

TEST(TrainingForm, StrategiesByMatchDay) {
  struct Case {
    int series;
    float peak, all_in, day, form;
  };
  // The peak rows fit day - 27 in both series. All-in holds level through day 12, then falls in
  // bands, and the rows give both ends of each band: in the league day 22 gives 16 and day 23
  // gives 10, a drop of 6 where the band itself loses 1 a day.
  const Case cases[] = {
      {kLeague, 1, 0, 1, -26},    {kDivision, 1, 0, 27, 0},
      {kLeague, 1, 0, 44, 17},    {kLeague, 0, 1, 1, 30},
      {kLeague, 0, 1, 12, 30},    {kLeague, 0, 1, 13, 25},
      {kLeague, 0, 1, 22, 16},    {kLeague, 0, 1, 23, 10},
      {kLeague, 0, 1, 30, 3},     {kLeague, 0, 1, 31, -7},
      {kLeague, 0, 1, 36, -12},   {kLeague, 0, 1, 37, -25},
      {kLeague, 0, 1, 40, -28},   {kLeague, 0, 1, 41, -44},
      {kLeague, 0, 1, 44, -47},   {kDivision, 0, 1, 12, 25},
      {kDivision, 0, 1, 13, 20},  {kDivision, 0, 1, 22, 11},
      {kDivision, 0, 1, 23, 6},   {kDivision, 0, 1, 30, -1},
      {kDivision, 0, 1, 31, -7},  {kDivision, 0, 1, 36, -12},
      {kDivision, 0, 1, 37, -19}, {kDivision, 0, 1, 40, -22},
      {kDivision, 0, 1, 41, -30}, {kDivision, 0, 1, 44, -33},
      {kLeague, 0, 0, 20, 7},  // steady work keeps what it had (7, from an event)
  };
  for (const Case& c : cases) {
    test::TestGame t;
    t.s().strategy_peak = c.peak;
    t.s().strategy_all_in = c.all_in;
    t.s().match_day = c.day;
    // A nonzero start shows that the two strategies replace the old form rather than add to it,
    // while the last row keeps it.
    t.s().training_form = 7;
    update_training_form(t.g, c.series);
    EXPECT_EQ(t.s().training_form, c.form)
        << "series " << c.series << " day " << c.day << " peak " << c.peak;
  }
}

}  // namespace
}  // namespace rl
