// The two job offers: the manager moves to the other club at once, and the match day that
// follows is played as the new club's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/decision_events.h"
#include "platform/numbers.h"
#include "season/fixtures.h"
#include "season/match_day.h"
#include "support/test_game.h"

namespace rl::events {
namespace {

float slot_rnd(int slot) {
  return static_cast<float>(slot - 1) / 11;
}
float manager_rnd(int m) {
  return static_cast<float>(m - 1) / 14;
}
// The daily draw CINT(RND * 320) + 1 that gives n.
float draw_rnd(int n) {
  return static_cast<float>(n - 1) / 320;
}

struct JobGame : test::TestGame {
  JobGame(int series, int slot) {
    load_data();
    s().own_series = static_cast<float>(series);
    s().own_slot = static_cast<float>(slot);
    s().difficulty = 3;
    s().season = 1;
    s().match_day = 1;
    s().cycle_day = 1;
    s().manager_name = "Testi";
    s().arena_name = "Vanha Halli";
    s().arena_level = 7;
    s().money = 123456;
    s().morale = -4;
    s().loss_streak = 2;
    s().win_streak = 0;
    s().training_form = 9;
    s().strategy_peak = 1;
    s().christmas_cup = 1;
    s().lasting_penalty = 10;
    s().lasting_penalty_days = 3;
    s().supporters_hired = 1;
  }
};

// What every accepted job resets, and what it keeps.
void expect_fresh_start(const GameState& s) {
  EXPECT_EQ(s.loss_streak, 0);
  EXPECT_EQ(s.win_streak, 0);
  EXPECT_EQ(s.training_form, 0);
  EXPECT_EQ(s.strategy_peak, 0);
  EXPECT_EQ(s.strategy_all_in, 0);
  EXPECT_EQ(s.christmas_cup, 0);
  EXPECT_EQ(s.lasting_penalty, 10);
  EXPECT_EQ(s.lasting_penalty_days, 3);
  EXPECT_EQ(s.supporters_hired, 1);
  EXPECT_EQ(s.arena_name, "Uusi Halli");
}

TEST(JobOffers, LeagueClubTakesTheManagerFromTheDivision) {
  // Manager in division slot 4: league slot 4 has the same number and is drawn again,
  // with the manager name and the arena level.
  JobGame t(kDivision, 4);
  t.s().boom_division = 1;
  t.s().gate_adjust = 0;
  t.s().league.points[7] = 9;
  t.rng.push(slot_rnd(4), manager_rnd(1), 0.0f, slot_rnd(7), manager_rnd(2), 0.75f);
  t.fe.keep_snapshots(true);
  t.fe.answer("k", "Uusi Halli");
  league_job_offer(t.g);
  ASSERT_EQ(t.fe.snapshots().size(), 2u);
  const Screen& offer = t.fe.snapshots()[0];
  EXPECT_EQ(offer.row_text(1),
            "Haukat   tarjoaa sinulle työpaikkaa!! Organisaatiolla on uusi tukija, joka");
  EXPECT_EQ(offer.row_text(2), "vaatii juuri Testi:n managerikseen.");
  EXPECT_EQ(offer.row_text(3), "otatko tarjouksen vastaan? (k/e)");
  EXPECT_EQ(offer.row_text(4), "?");
  // The arena question comes on a screen of its own.
  EXPECT_EQ(t.row(1), "Anna nimi jäähallillesi! (Return = 'Ravo Arena')");

  const GameState& s = t.s();
  EXPECT_EQ(s.own_series, kLeague);
  EXPECT_EQ(s.own_slot, 7);
  EXPECT_EQ(s.money, 200000);
  EXPECT_EQ(s.arena_level, 5);
  EXPECT_EQ(s.morale, 0);
  EXPECT_EQ(s.boom_division, 0);
  EXPECT_EQ(s.points_before_day, 9);
  expect_fresh_start(s);
}

TEST(JobOffers, DivisionClubTakesTheManagerFromTheLeague) {
  // In the league, division slot 3 is another club and is taken at once.
  JobGame t(kLeague, 3);
  t.s().difficulty = 1;
  t.s().boom_league = 1;
  t.s().gate_adjust = 30000;
  t.rng.push(slot_rnd(3), manager_rnd(5), 0.5f);
  t.fe.keep_snapshots(true);
  t.fe.answer("k", "Uusi Halli");
  division_job_offer(t.g);
  const Screen& offer = t.fe.snapshots().at(0);
  EXPECT_EQ(offer.row_text(1),
            "Peurat   tarjoaa sinulle työpaikkaa!! Joukkue yrittää tosissaan nousua,");
  EXPECT_EQ(offer.row_text(2), "ja sillä onkin uusi, todella mainio sponsorisopimus!");
  EXPECT_EQ(offer.row_text(3), "Sponsori kuitenkin vaatii Testi:n managerikseen.");
  EXPECT_EQ(offer.row_text(4), "otatko tarjouksen vastaan? (k/e)");

  const GameState& s = t.s();
  EXPECT_EQ(s.own_series, kDivision);
  EXPECT_EQ(s.own_slot, 3);
  EXPECT_EQ(s.money, 3000000);
  EXPECT_EQ(s.arena_level, 1);  // CINT(0.5) is 0
  EXPECT_EQ(s.morale, 20);
  // The league's boom stays behind, and its gate bonus goes back to the difficulty's.
  EXPECT_EQ(s.boom_league, 0);
  EXPECT_EQ(s.gate_adjust, 3000);
  expect_fresh_start(s);
  EXPECT_EQ(t.rng.draws(), 3);
}

TEST(JobOffers, DeclinedOrOtherAnswers) {
  struct Case {
    void (*offer)(Game&);
    std::string answer;
    std::vector<std::string> last_rows;
  };
  const Case cases[] = {
      {league_job_offer, "e", {"? e", "OK, ei sitten. Työhön palkataan Raimo Hurme"}},
      {league_job_offer, "K", {"? K"}},
      {division_job_offer, "e", {"? e", "OK, ei sitten. Työhön palkataan Raimo Hurme"}},
      {division_job_offer, "", {"?"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // In the division, a division job draws the own slot again.
    JobGame t(kDivision, 2);
    t.s().boom_division = 1;
    t.rng.push(slot_rnd(2), manager_rnd(9), 0.0f, slot_rnd(6), manager_rnd(2), 0.0f);
    t.fe.answer(c.answer);
    const GameState before = t.s();
    (c.offer)(t.g);
    const int offer_rows = c.offer == league_job_offer ? 3 : 4;
    EXPECT_EQ(t.row(1).substr(0, 8), c.offer == league_job_offer ? "Stadi-IK" : "Tiikerit");
    for (size_t k = 0; k < c.last_rows.size(); ++k) {
      EXPECT_EQ(t.row(offer_rows + 1 + static_cast<int>(k)), c.last_rows[k]);
    }
    EXPECT_EQ(t.row(offer_rows + 1 + static_cast<int>(c.last_rows.size())), "");
    EXPECT_EQ(t.s().own_series, before.own_series);
    EXPECT_EQ(t.s().own_slot, before.own_slot);
    EXPECT_EQ(t.s().money, before.money);
    EXPECT_EQ(t.s().boom_division, 1);
    EXPECT_EQ(t.s().arena_name, "Vanha Halli");
  }
}

// The day's draws after the games: the twelve games, the microphone and the daily draw.
void push_day(test::TestGame& t, int event_number) {
  for (int k = 0; k < 12; ++k) {
    t.rng.push(0.5f);
  }
  t.rng.push(0.99f, draw_rnd(event_number));
}

TEST(JobOffers, DivisionJobAtTheLeagueEventPlaysTheDivisionDayAsTheNewClubs) {
  // Manager in league slot 2 with 10 points at the menu; the division's slot 1 has 4 and
  // is the only club with strength, so it wins its home game against slot 2.
  JobGame t(kLeague, 2);
  for (int slot = 1; slot <= 12; ++slot) {
    t.s().league.strength[slot] = 0;
    t.s().division.strength[slot] = 0;
  }
  t.s().division.strength[1] = 200;
  t.s().league.points[2] = 10;
  t.s().division.points[1] = 4;
  t.s().microphone_planted = 1;
  t.s().goalie_coach_hired = 1;
  set_day_fixtures(t.g);
  t.s().points_before_day = 10;

  push_day(t, 111);
  t.rng.push(slot_rnd(1), manager_rnd(1), 0.0f);  // division slot 1, arena level 1
  push_day(t, 3);                                 // the division day: a calm week
  // League: fixtures, the offer, the arena name, the closing line. Division: fixtures, the
  // closing line.
  t.fe.answer("", "k", "Uusi Halli", "", "", "");
  league_match_day(t.g);
  EXPECT_EQ(t.s().own_series, kDivision);
  EXPECT_EQ(t.s().money, 3000000);
  division_match_day(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.rng.remaining(), 0u);

  const GameState& s = t.s();
  EXPECT_NE(t.text().find("Voitto tuli!!"), std::string::npos) << t.text();
  EXPECT_EQ(s.division.points[1], 6);
  // The running costs were paid once that day, before the move; the win's money came on
  // top of the new budget.
  EXPECT_EQ(s.money, 3000000 + 10000 + 3000 * 1);
  EXPECT_EQ(s.career_league_games, 1);
  EXPECT_EQ(s.career_division_games, 1);
  EXPECT_EQ(s.career_division_wins, 1);
  EXPECT_EQ(s.running_costs_paid, 0);
  EXPECT_EQ(s.match_day, 2);

  // On the next day the costs are paid again as usual.
  set_day_fixtures(t.g);
  t.s().points_before_day = s.division.points[1];
  push_day(t, 3);
  t.fe.answer("", "");
  const float money = s.money;
  t.s().cycle_day = 1;
  division_match_day(t.g);
  EXPECT_EQ(s.money, money - 5500 - 500 - 5000 + 10000 + 3000);
}

TEST(JobOffers, LeagueJobAtTheDivisionEventPlaysTheNextDayInTheLeague) {
  // Manager in division slot 1; the league job goes to slot 2, which then wins away.
  JobGame t(kDivision, 1);
  for (int slot = 1; slot <= 12; ++slot) {
    t.s().league.strength[slot] = 0;
    t.s().division.strength[slot] = 0;
  }
  t.s().league.strength[2] = 200;
  set_day_fixtures(t.g);
  t.s().points_before_day = 0;
  // The league day is not the manager's: only its twelve games and the microphone.
  for (int k = 0; k < 13; ++k) {
    t.rng.push(0.5f);
  }
  push_day(t, 301);
  t.rng.push(slot_rnd(2), manager_rnd(1), 0.0f);  // league slot 2, arena level 3
  t.fe.answer("", "k", "Uusi Halli", "");
  league_match_day(t.g);
  division_match_day(t.g);
  EXPECT_EQ(t.s().own_series, kLeague);
  EXPECT_EQ(t.s().own_slot, 2);
  EXPECT_EQ(t.s().money, 200000);
  EXPECT_EQ(t.s().career_division_games, 1);

  // The next match day, as the main loop plays it.
  t.s().cycle_day = 1;
  set_day_fixtures(t.g);
  t.s().points_before_day = own_points(t.s());
  push_day(t, 3);
  for (int k = 0; k < 13; ++k) {
    t.rng.push(0.5f);
  }
  t.fe.answer("", "");
  league_match_day(t.g);
  division_match_day(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  const GameState& s = t.s();
  // Slot 2 won on both days; only the second counts as the manager's.
  EXPECT_EQ(s.league.points[2], 4);
  EXPECT_EQ(s.career_league_games, 1);
  EXPECT_EQ(s.career_league_wins, 1);
  EXPECT_EQ(s.career_division_games, 1);
  EXPECT_EQ(s.money, 200000 - 5500 + 10000 + 3000 * 3);
}

}  // namespace
}  // namespace rl::events
