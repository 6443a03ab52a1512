// What the random events leave for the next matches, played through the match day.
#include <gtest/gtest.h>

#include "events/decision_events.h"
#include "events/event_cases.h"
#include "events/other_club_events.h"
#include "events/own_club_events.h"
#include "season/fixtures.h"
#include "season/match_day.h"
#include "support/test_game.h"

namespace rl::events {
namespace {

// League slot 1 (the manager's) at home against slot 2 on every day; only slot 1 has
// strength, every game draw is 0.5 and every week is calm.
struct EffectGame : test::TestGame {
  EffectGame() {
    load_data();
    for (int slot = 1; slot <= 12; ++slot) {
      s().league.strength[slot] = 0;
    }
    s().league.strength[1] = 200;
    s().own_series = kLeague;
    s().own_slot = 1;
    s().difficulty = 3;
    s().match_day = 1;
    s().cycle_day = 1;
    set_day_fixtures(g);
  }
  void play_day() {
    for (int k = 0; k < 12; ++k) {
      rng.push(0.5f);
    }
    rng.push(0.99f, 2.0f / 320);  // the microphone, then the daily draw 3
    fe.answer("", "");
    s().points_before_day = own_points(s());
    league_match_day(g);
  }
  float own_performance() const { return g.s.match.performance[1]; }
  float opponent_performance() const { return g.s.match.performance[2]; }
};

TEST(EventEffects, LoanGoalkeeperStrengthensTheNextThreeOpponents) {
  EffectGame t;
  t.fe.answer("k");
  goalkeeper_loan(t.g);
  for (int day = 1; day <= 4; ++day) {
    t.play_day();
    // The away side's 0 - 10 is floored at 0 before the bonus.
    EXPECT_EQ(t.opponent_performance(), day <= 3 ? 30 : 0) << "day " << day;
  }
  EXPECT_EQ(t.s().opponent_bonus, 0);
  EXPECT_EQ(t.s().opponent_bonus_days, 0);
}

TEST(EventEffects, FixedMatchCostsTheOwnStrengthForOneMatch) {
  EffectGame t;
  t.fe.answer("k");
  match_fixing_offer(t.g);
  EXPECT_EQ(t.s().money, 300000);
  t.play_day();
  // CINT(200 * 0.5) + 10 at home, less the 200 of the penalty: nothing left.
  EXPECT_EQ(t.own_performance(), 0);
  EXPECT_NE(t.text().find("Tasapeli!"), std::string::npos);
  t.play_day();
  EXPECT_EQ(t.own_performance(), 110);
  EXPECT_EQ(t.s().day_penalty, 0);
}

TEST(EventEffects, BanLastsThreeOwnMatches) {
  EffectGame t;
  t.fe.answer("p");
  star_insults_on_tv(t.g);
  for (int day = 1; day <= 4; ++day) {
    // Each win lifts morale, which counts twice in the league.
    const float morale = t.s().morale;
    t.play_day();
    EXPECT_EQ(t.own_performance(), 110 + 2 * morale - (day <= 3 ? 17 : 0)) << "day " << day;
  }
}

// The news about the own club and about other clubs leave theirs the same way.

TEST(EventEffects, LockoutGuestLiftsTheOwnTeamForSixOwnMatches) {
  EffectGame t;
  lockout_guest(t.g);
  for (int day = 1; day <= 7; ++day) {
    const float morale = t.s().morale;
    t.play_day();
    EXPECT_EQ(t.own_performance(), 110 + 2 * morale + (day <= 6 ? 15 : 0)) << "day " << day;
  }
  EXPECT_EQ(t.s().lasting_penalty, 0);
}

TEST(EventEffects, InjuredForwardWeakensHisClubForItsDays) {
  EffectGame t;
  t.s().league.strength[2] = 100;
  t.rng.push(test::slot_rnd(2), 0.99f);  // league slot 2, out for 3 weeks
  forward_injured(t.g);
  for (int day = 1; day <= 4; ++day) {
    t.play_day();
    // CINT(100 * 0.5) away, less the home advantage of 10, and the injury's 15.
    EXPECT_EQ(t.opponent_performance(), day <= 3 ? 25 : 40) << "day " << day;
  }
  EXPECT_EQ(t.s().league.temp_modifier[2], 0);
  EXPECT_EQ(t.s().league.temp_modifier_days[2], 0);
}

}  // namespace
}  // namespace rl::events
