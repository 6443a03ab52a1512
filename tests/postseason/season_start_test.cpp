/*
 * Checks what start_season makes of a finished season: the values it zeroes or leaves, the wage
 * bill, the gate adjustment, the own club's move out of slot 12 and the protest at difficulty 4.
 * SeasonEndGame first fills the state with non-zero values, so that a missed reset shows. Tests
 * that reach difficulty 4 queue an empty answer before the call, because the protest waits for
 * input.
 */
#include "postseason/season_start.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace rl {
namespace {

// A game after a season: tables full, every per-season value set, manager in league slot 3.
struct SeasonEndGame : test::TestGame {
  SeasonEndGame(float season, float difficulty) {
    load_data();
    s().season = season;
    s().difficulty = difficulty;
    s().own_series = kLeague;
    s().own_slot = 3;
    s().league.strength[3] = 150;
    s().money = 1000000;
    for (TeamTable* t : {&s().league, &s().division}) {
      for (int slot = 1; slot <= 12; ++slot) {
        // Consistent with 2 points a win and 1 a tie: 20 * 2 + 4 = 44 points.
        t->wins[slot] = 20;
        t->ties[slot] = 4;
        t->losses[slot] = 20;
        t->goals_for[slot] = 100;
        t->goals_against[slot] = 90;
        t->points[slot] = 44;
        // Differs from slot to slot, so positions that were zeroed or sorted anew would be
        // noticed.
        t->position[slot] = static_cast<float>(13 - slot);
        t->temp_modifier[slot] = -10;
        t->temp_modifier_days[slot] = 2;
      }
    }
    s().match_day = 46;
    s().cycle_day = 1;
    for (float* f :
         {&s().pranks_this_season, &s().christmas_cup, &s().new_season_pending, &s().loss_streak,
          &s().win_streak, &s().morale, &s().lasting_penalty_days, &s().day_penalty,
          &s().lasting_penalty, &s().strategy_peak, &s().strategy_all_in, &s().opening_done,
          &s().training_form, &s().boom_league, &s().boom_division, &s().star_event}) {
      *f = 1;
    }
    // These three outlast start_season, so the first test expects them unchanged.
    s().opponent_bonus = 7;
    s().opponent_bonus_days = 2;
    s().mid_season_due = 1;
    // None of the difficulties yields this amount, so a leftover from the old season cannot pass.
    s().gate_adjust = 12345;
  }
};

TEST(StartSeason, ClearsTheSeasonAndKeepsWhatLastsTheGame) {
  SeasonEndGame t(4, 2);
  start_season(t.g);
  const GameState& s = t.s();
  EXPECT_EQ(s.season, 5);
  EXPECT_EQ(s.match_day, 1);
  EXPECT_EQ(s.cycle_day, 1);
  for (const TeamTable* table : {&s.league, &s.division}) {
    for (int slot = 1; slot <= 12; ++slot) {
      for (const float v : {table->wins[slot], table->ties[slot], table->losses[slot],
                            table->goals_for[slot], table->goals_against[slot], table->points[slot],
                            table->temp_modifier[slot], table->temp_modifier_days[slot]}) {
        EXPECT_EQ(v, 0) << "slot " << slot;
      }
      EXPECT_EQ(table->position[slot], 13 - slot);  // left to the table screens
    }
  }
  for (const float v :
       {s.pranks_this_season, s.christmas_cup, s.new_season_pending, s.loss_streak, s.win_streak,
        s.morale, s.lasting_penalty_days, s.day_penalty, s.lasting_penalty, s.strategy_peak,
        s.strategy_all_in, s.opening_done, s.training_form, s.boom_league, s.boom_division,
        s.star_event, s.gate_adjust}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(s.opponent_bonus, 7);
  EXPECT_EQ(s.opponent_bonus_days, 2);
  EXPECT_EQ(s.mid_season_due, 1);
  EXPECT_EQ(t.fe.inputs(), 0);
  EXPECT_EQ(t.row(1), "");
}

TEST(StartSeason, WageBillAndGateAdjustByDifficulty) {
  struct Case {
    float season, difficulty, money, gate_adjust;
  };
  // The season is the one just ended. After 0 no wages are taken; after 1 they are strength 150 *
  // 2000 = 300000; after 7 they are 150 * 2500 = 375000, which leaves 625000. The gate adjustment
  // follows difficulty alone.
  const Case cases[] = {
      {0, 1, 1000000, 3000},
      {0, 4, 1000000, -3000},
      {1, 1, 1000000 - 150 * 2000, 3000},
      {1, 2, 1000000 - 150 * 2000, 0},
      {1, 3, 1000000 - 150 * 2000, 0},
      {7, 4, 1000000 - 150 * 2500, -3000},
  };
  for (const Case& c : cases) {
    SeasonEndGame t(c.season, c.difficulty);
    // Read by the protest at difficulty 4; the lower difficulties leave it in the queue.
    t.fe.answer("");
    start_season(t.g);
    EXPECT_EQ(t.s().money, c.money) << "season " << c.season + 1 << " difficulty " << c.difficulty;
    EXPECT_EQ(t.s().gate_adjust, c.gate_adjust) << "difficulty " << c.difficulty;
  }
  SeasonEndGame poor(1, 2);
  // The bill is not capped at the money in hand: 1000 - 300000 leaves -299000.
  poor.s().money = 1000;
  start_season(poor.g);
  EXPECT_EQ(poor.s().money, 1000 - 300000);
}

TEST(StartSeason, OwnClubLeavesSlotTwelve) {
  SeasonEndGame t(1, 2);
  t.s().own_series = kDivision;
  t.s().own_slot = 12;
  TeamTable& d = t.s().division;
  const std::string own_name = d.name[12];
  const std::string other_name = d.name[11];
  // Unequal strengths show whose wages are paid: 120 * 2000 = 240000 for the own club, against 80
  // * 2000 = 160000 for the club it swaps with.
  d.strength[12] = 120;
  d.strength[11] = 80;
  start_season(t.g);
  EXPECT_EQ(t.s().own_slot, 11);
  EXPECT_EQ(d.name[11], own_name);
  EXPECT_EQ(d.strength[11], 120);
  EXPECT_EQ(d.name[12], other_name);
  EXPECT_EQ(d.strength[12], 80);
  EXPECT_EQ(own_team_name(t.s()), own_name);
  EXPECT_EQ(t.s().money, 1000000 - 120 * 2000);  // the bill of the own club, before the move
}

TEST(StartSeason, ProtestAtTheHardestDifficultyAndTheDrawAtEvery) {
  for (const float difficulty : {1.0f, 2.0f, 3.0f, 4.0f}) {
    SeasonEndGame t(0, difficulty);
    t.rng.push(0.5f);  // CINT(7) + 1: the eighth manager
    t.fe.answer("");
    start_season(t.g);
    // The draw is made at the lower difficulties too, where no message uses it, so the random
    // sequence advances equally at all four.
    EXPECT_EQ(t.rng.draws(), 1) << "difficulty " << difficulty;
    if (difficulty == 4) {
      EXPECT_EQ(t.row(1), "Valmentaja " + t.s().manager_names[8] + " nostaa kauden aluksi protes-");
      EXPECT_EQ(t.row(2), "tin joukkuettasi vastaan! Menetätte 3 pistettä!");
      EXPECT_EQ(t.row(3), "?");
      EXPECT_EQ(t.fe.inputs(), 1);
      // The table is cleared before the 3 points go, so the result is 0 - 3 and not 44 - 3 = 41.
      EXPECT_EQ(t.s().league.points[3], -3);
      EXPECT_EQ(t.s().league.points[4], 0);
    } else {
      EXPECT_EQ(t.fe.inputs(), 0);
      EXPECT_EQ(t.row(1), "");
      EXPECT_EQ(t.s().league.points[3], 0);
    }
  }
}

}  // namespace
}  // namespace rl
