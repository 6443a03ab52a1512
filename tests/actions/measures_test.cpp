#include <gtest/gtest.h>

#include <string>

#include "actions/action_fixture.h"
#include "actions/actions.h"
#include "season/fixtures.h"
#include "season/match_day.h"

namespace rl {
namespace {

using test::ActionGame;

struct MeasureCase {
  float GameState::*flag;
  std::string choice;
  std::string line_off;
  std::string line_on;
  std::string first_offer_line;
  std::string offer_question;
  std::string dismiss_question;
  float cost;  // taken on every own match day
};

const MeasureCase kMeasures[] = {
    {&GameState::supporters_hired, "1", "1. Kannustusryhmän palkkaus", "1. Kannustusryhmän erotus",
     "Palkatut kannattajat kohottavat taistelutahtoa ja maksavat",
     "Palkkaatko kannatusryhmän ? (k/e)", "Erotatko kannatusryhmäsi? (k/e)", 5500},
    {&GameState::microphone_planted, "2", "2. Mikrofonin istuttaminen vastustajan vaihtoaitioon",
     "2. Mikrofonin poistaminen vastustajan vaihtoaitiosta",
     "Salainen mikrofoni vastustajan valmentajan edessä antaa kieltämättä",
     "vähennys! Laitetaanko miehet asialle täst'edes? (k/e)",
     "Erotetaanko mikrofonimiehemme? (k/e)", 500},
    {&GameState::goalie_coach_hired, "3", "3. Maalivahtivalmentajan palkkaus",
     "3. Maalivahtivalmentajan erotus",
     "Entinen huippuveskari, Ismo 'Kiitti' Vanne, on ruvennut valmentajaksi!",
     "Palkataanko herra Vanne? (k/e)", "Erotetaanko 'Kiitti' ?", 5000},
};

TEST(SpecialMeasures, MenuShowsTheHireLinesAndRedrawsOnAnyOtherNumber) {
  ActionGame t;
  t.fe.keep_snapshots(true);
  t.fe.answer("4", "9", "1.4", "x", "");
  special_measures(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  // "x" is no number: asked again on the same screen, after "Redo from start".
  ASSERT_EQ(t.fe.snapshots().size(), 5u);
  for (size_t n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(t.asked_row(n, k + 1), kMeasures[k].line_off);
    }
    EXPECT_EQ(t.asked_row(n, 5), "VALITSE tai RETURNilla päävalikkoon...");
  }
  EXPECT_EQ(t.line_before_question(4), "Redo from start");
  EXPECT_EQ(t.color_at(1, 1), 14);
  EXPECT_EQ(t.s().supporters_hired + t.s().microphone_planted + t.s().goalie_coach_hired, 0);
}

// Each measure: only "k" hires it, only the line of that measure changes, and only "k"
// dismisses it again.
TEST(SpecialMeasures, EachMeasureSwitchesOnAndOffOnlyOnK) {
  for (const MeasureCase& m : kMeasures) {
    SCOPED_TRACE(m.choice);
    ActionGame t;
    t.fe.keep_snapshots(true);
    t.fe.answer(m.choice, "e", m.choice, "K", m.choice, "", m.choice, "k");
    t.fe.answer(m.choice, "e", m.choice, "k", "0");
    special_measures(t.g);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    // Three refused offers, the hire, a refused dismissal, the dismissal.
    ASSERT_EQ(t.fe.snapshots().size(), 13u);
    for (size_t n : {1u, 3u, 5u, 7u}) {
      EXPECT_EQ(t.asked_row(n, 6), m.first_offer_line);
      EXPECT_EQ(t.line_before_question(n), m.offer_question);
    }
    EXPECT_EQ(t.line_before_question(9), m.dismiss_question);
    EXPECT_EQ(t.line_before_question(11), m.dismiss_question);
    // The menu after the hire shows the dismiss line for this measure only.
    for (int k = 0; k < 3; ++k) {
      const bool this_one = kMeasures[k].choice == m.choice;
      EXPECT_EQ(t.asked_row(6, k + 1), kMeasures[k].line_off);
      EXPECT_EQ(t.asked_row(8, k + 1), this_one ? kMeasures[k].line_on : kMeasures[k].line_off);
      EXPECT_EQ(t.asked_row(12, k + 1), kMeasures[k].line_off);
    }
    EXPECT_EQ(t.s().*m.flag, 0);
    // Hiring and dismissing cost nothing at once.
    EXPECT_EQ(t.s().money, 0);
  }
}

// Money after one own league match day, with the manager's club far stronger than its
// opponent so that the result is a win with or without the measure.
struct DayOutcome {
  float money;
  float points;
  std::array<float, kSlots + 1> goals;
};

DayOutcome play_day(const std::string& choice) {
  ActionGame t;
  for (int slot = 1; slot <= kSlots; ++slot) {
    t.s().league.strength[slot] = 100;
  }
  t.s().league.strength[1] = 400;
  t.s().match_day = 1;
  t.s().cycle_day = 1;
  t.s().money = 1000000;
  set_day_fixtures(t.g);
  if (!choice.empty()) {
    t.fe.answer(choice, "k", "");
    special_measures(t.g);
  }
  t.s().points_before_day = t.s().league.points[1];
  t.rng.push(0.99f);  // fixtures drawn from the classic generator afterwards
  t.fe.answer_forever("", 20);
  league_match_day(t.g);
  return {t.s().money, t.s().league.points[1], t.s().match.goals};
}

TEST(SpecialMeasures, EachMeasureCostsItsPriceOnTheNextMatchDay) {
  const DayOutcome without = play_day("");
  for (const MeasureCase& m : kMeasures) {
    SCOPED_TRACE(m.choice);
    const DayOutcome with = play_day(m.choice);
    EXPECT_EQ(with.points, without.points);
    EXPECT_EQ(with.money, without.money - m.cost);
    if (m.choice != "1") {
      // The microphone and the coach cost money and change no score.
      EXPECT_EQ(with.goals, without.goals);
    }
  }
}

}  // namespace
}  // namespace rl
