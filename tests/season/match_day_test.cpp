#include "season/match_day.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/numbers.h"
#include "season/fixtures.h"
#include "support/test_game.h"

namespace rl {
namespace {

enum class Result { kLoss, kTie, kWin };

// Cycle day 1 with the manager in slot 1 of the given series, at home against slot 2.
// Every club has strength 0 except the one that is to win pair 1.
struct DayGame : test::TestGame {
  explicit DayGame(int series) {
    load_data();
    for (int slot = 1; slot <= 12; ++slot) {
      s().league.strength[slot] = 0;
      s().division.strength[slot] = 0;
    }
    s().own_series = static_cast<float>(series);
    s().own_slot = 1;
    s().match_day = 1;
    s().cycle_day = 1;
    s().arena_level = 1;
    set_day_fixtures(g);
  }
  TeamTable& own() { return own_table(s()); }
  // Scripts pair 1 of the own series: 200 * 0.5 = 100 wins by 5 or more goals, 0 - 0 ties.
  void script(Result r) {
    const int series = to_index(s().own_series);
    TeamTable& t = team_table(s(), series);
    t.strength[1] = r == Result::kWin ? 200.0f : 0.0f;
    t.strength[2] = r == Result::kLoss ? 200.0f : 0.0f;
    rng.push(0.5f, 0.5f);
  }
  // One own match day as the main loop runs it: snapshot of the points, then the day. The
  // other five games draw 0.5; the microphone draw and the event draw come last.
  void play(Result r, float microphone_draw = 0.99f) {
    s().points_before_day = own().points[1];
    script(r);
    for (int k = 0; k < 10; ++k) {
      rng.push(0.5f);
    }
    rng.push(microphone_draw);
    rng.push(0.9999f);  // the day's event draw: 321, a calm week
    fe.answer("", "");  // the fixture screen and the closing wait of the day
    if (to_index(s().own_series) == kLeague) {
      league_match_day(g);
    } else {
      division_match_day(g);
      s().cycle_day = 1;  // stay on the same pairs
      set_day_fixtures(g);
    }
  }
  bool shows(const std::string& line) const { return text().find(line) != std::string::npos; }
};

TEST(OwnResult, StreakMessagesAndTheirMorale) {
  DayGame t(kLeague);
  t.s().loss_streak = 4;
  t.play(Result::kLoss);
  EXPECT_TRUE(t.shows("Aaargh! Tappio tuli!!"));
  EXPECT_TRUE(t.shows("Jo  5 tappiota putkeen!"));
  EXPECT_EQ(t.s().morale, -2);  // one for the loss, one for the fifth in a row
  EXPECT_EQ(t.s().loss_streak, 5);

  t.play(Result::kTie);
  EXPECT_TRUE(t.shows("Tasapeli!"));
  EXPECT_FALSE(t.shows("putkeen"));
  EXPECT_EQ(t.s().loss_streak, 0);
  EXPECT_EQ(t.s().win_streak, 0);
  EXPECT_EQ(t.s().morale, -2);

  t.play(Result::kWin);
  t.play(Result::kWin);
  EXPECT_TRUE(t.shows("Voitto tuli!!"));
  EXPECT_FALSE(t.shows("voittoa"));
  t.play(Result::kWin);
  EXPECT_TRUE(t.shows("Jo  3 voittoa peräkkäin!"));
  EXPECT_EQ(t.s().win_streak, 3);
  EXPECT_EQ(t.s().morale, 1);

  t.s().loss_streak = 2;
  t.s().win_streak = 0;
  t.play(Result::kLoss);
  EXPECT_TRUE(t.shows("Jo  3 tappiota putkeen!"));
  EXPECT_EQ(t.s().morale, 0);  // only the loss itself at 3

  EXPECT_EQ(t.s().career_league_games, 6);
  EXPECT_EQ(t.s().career_league_wins, 3);
  EXPECT_EQ(t.s().career_league_ties, 1);
  EXPECT_EQ(t.s().career_league_losses, 2);
  EXPECT_EQ(t.s().career_division_games, 0);
}

TEST(OwnResult, MoneyByResultArenaAndGateAdjustInBothSeries) {
  struct Case {
    int series;
    Result result;
    float arena, gate, money;
  };
  const Case cases[] = {
      {kLeague, Result::kLoss, 3, 3000, 3000},
      {kLeague, Result::kLoss, 3, -3000, -3000},
      {kLeague, Result::kTie, 3, 3000, 5000 + 9000 + 3000},
      {kLeague, Result::kWin, 2, -3000, 10000 + 6000 - 3000},
      {kDivision, Result::kLoss, 3, 3000, 0},
      {kDivision, Result::kTie, 3, 3000, 3000 + 6000},
      {kDivision, Result::kWin, 4, 3000, 10000 + 12000 + 3000},
  };
  for (const Case& c : cases) {
    DayGame t(c.series);
    t.s().arena_level = c.arena;
    t.s().gate_adjust = c.gate;
    t.play(c.result);
    EXPECT_EQ(t.s().money, c.money)
        << "series " << c.series << " result " << static_cast<int>(c.result);
    const float games =
        c.series == kLeague ? t.s().career_league_games : t.s().career_division_games;
    EXPECT_EQ(games, 1);
  }
}

TEST(OwnDay, RunningCostsAndTheDivisionSupportersLift) {
  struct Case {
    int series;
    float morale_before, morale_after;
  };
  // The loss costs 1; before it the division supporters lift morale while it is below 3.
  const Case cases[] = {{kLeague, 0, -1}, {kDivision, 2, 2}, {kDivision, 3, 2}};
  for (const Case& c : cases) {
    DayGame t(c.series);
    t.s().supporters_hired = 1;
    t.s().microphone_planted = 1;
    t.s().goalie_coach_hired = 1;
    t.s().morale = c.morale_before;
    t.play(Result::kLoss);
    EXPECT_EQ(t.s().money, -5500 - 500 - 5000) << "series " << c.series;
    EXPECT_EQ(t.s().morale, c.morale_after) << "series " << c.series;
  }
}

TEST(Microphone, FoundBelowTheSeriesChanceWithFineAndPoints) {
  struct Case {
    int series;
    float planted, draw;
    bool found;
  };
  const Case cases[] = {
      {kLeague, 1, 0.05f, true},    {kLeague, 1, 0.06f, false}, {kDivision, 1, 0.09f, true},
      {kDivision, 1, 0.10f, false}, {kLeague, 0, 0.0f, false},  {kDivision, 0, 0.0f, false},
  };
  for (const Case& c : cases) {
    DayGame t(c.series);
    t.s().microphone_planted = c.planted;
    t.play(Result::kWin, c.draw);
    // Twelve games, the microphone and the event draw, planted or not, after one reseed.
    EXPECT_EQ(t.rng.draws(), 14);
    EXPECT_EQ(t.rng.reseeds(), 1);
    EXPECT_EQ(t.rng.remaining(), 0u);
    const std::string text = t.text();
    const size_t win = text.find("Voitto tuli!!");
    const size_t mic = text.find("Arh! Mikrofoni löytyy");
    ASSERT_NE(win, std::string::npos);
    const bool league = c.series == kLeague;
    const float win_money = 10000 + 3000 - (c.planted == 1 ? 500 : 0);
    if (c.found) {
      EXPECT_GT(mic, win) << "the win is told first";
      EXPECT_TRUE(t.shows(league ? "ja saatte 50000 sakkoa" : "ja saatte 25000 sakkoa"));
      EXPECT_EQ(t.own().points[1], -2);
      EXPECT_EQ(t.s().money, win_money - (league ? 50000 : 25000));
      EXPECT_EQ(t.s().microphone_planted, 1);
    } else {
      EXPECT_EQ(mic, std::string::npos) << "series " << c.series << " draw " << c.draw;
      EXPECT_EQ(t.own().points[1], 2);
      EXPECT_EQ(t.s().money, win_money);
    }
  }
}

TEST(Countdowns, EventEffectsActForTheirDaysAndThenClear) {
  DayGame t(kLeague);
  t.s().day_penalty = -20;
  t.s().lasting_penalty = -40;
  t.s().lasting_penalty_days = 2;
  t.s().opponent_bonus = 30;
  t.s().opponent_bonus_days = 3;
  t.s().league.temp_modifier[5] = 40;  // home in pair 3
  t.s().league.temp_modifier_days[5] = 3;
  t.s().league.temp_modifier[7] = 40;  // home in pair 4
  t.s().league.temp_modifier_days[7] = 1;
  t.s().division.temp_modifier[5] = 40;  // not counted on league days
  t.s().division.temp_modifier_days[5] = 1;
  struct Day {
    float own, opponent, slot5, slot7;
  };
  const Day days[] = {{70, 30, 50, 50}, {50, 30, 50, 10}, {10, 30, 50, 10}, {10, 0, 10, 10}};
  int day = 1;
  for (const Day& d : days) {
    t.s().morale = 0;
    t.play(Result::kTie);
    EXPECT_EQ(t.s().match.performance[1], d.own) << "day " << day;
    EXPECT_EQ(t.s().match.performance[2], d.opponent) << "day " << day;
    EXPECT_EQ(t.s().match.performance[5], d.slot5) << "day " << day;
    EXPECT_EQ(t.s().match.performance[7], d.slot7) << "day " << day;
    ++day;
  }
  EXPECT_EQ(t.s().lasting_penalty, 0);
  EXPECT_EQ(t.s().opponent_bonus, 0);
  EXPECT_EQ(t.s().league.temp_modifier[5], 0);
  EXPECT_EQ(t.s().league.temp_modifier_days[5], 0);
  EXPECT_EQ(t.s().division.temp_modifier[5], 40);
  EXPECT_EQ(t.s().division.temp_modifier_days[5], 1);
}

TEST(OtherSeries, HiddenDayChangesNoOwnValueAndWaitsForNothing) {
  // The day of the series the manager is not in shows nothing (the division day clears the
  // screen), waits for nothing, counts down its own clubs, and a planted microphone cannot
  // be found there. Only the division day advances the counters.
  for (const int own_series : {kLeague, kDivision}) {
    const int other = own_series == kLeague ? kDivision : kLeague;
    DayGame t(own_series);
    t.s().microphone_planted = 1;
    t.s().supporters_hired = 1;
    t.s().money = 1000;
    t.s().morale = 1;
    t.s().strategy_all_in = 1;
    team_table(t.s(), other).temp_modifier[3] = 40;
    team_table(t.s(), other).temp_modifier_days[3] = 1;
    t.s().day_penalty = 5;
    t.s().lasting_penalty = 5;
    t.s().lasting_penalty_days = 1;
    t.con.print_line("VALIKKO");
    t.rng.push(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f);
    if (other == kLeague) {
      league_match_day(t.g);
      EXPECT_EQ(t.row(1), "VALIKKO");
      EXPECT_EQ(t.s().match_day, 1);
    } else {
      division_match_day(t.g);
      EXPECT_EQ(t.text().find_first_not_of(" \n"), std::string::npos) << t.text();
      EXPECT_EQ(t.s().match_day, 2);
      EXPECT_EQ(t.s().cycle_day, 2);
    }
    EXPECT_EQ(t.fe.inputs(), 0);
    EXPECT_EQ(t.s().money, 1000);
    EXPECT_EQ(t.s().morale, 1);
    EXPECT_EQ(t.s().training_form, 0);
    EXPECT_EQ(t.own().points[1], 0);
    EXPECT_EQ(t.s().day_penalty, 5);
    EXPECT_EQ(t.s().lasting_penalty_days, 1);
    EXPECT_EQ(team_table(t.s(), other).temp_modifier[3], 0);
    EXPECT_EQ(t.s().career_league_games + t.s().career_division_games, 0);
    EXPECT_EQ(t.rng.draws(), 13);  // twelve games and the microphone, no event
  }
}

TEST(OtherSeries, ShownWhenAskedWithAWaitAfterTheOwnDay) {
  struct Case {
    int own_series;
    const char* fixtures;
    const char* results;
  };
  const Case cases[] = {
      {kLeague, "JA KIERROKSEN  1  OTTELUT 1. DIVISIOONASSA OVAT:",
       "JA KIERROKSEN  1  TULOKSET 1. DIVISIOONASSA OVAT:"},
      {kDivision, "JA KIERROKSEN  1  OTTELUT RAVO-LIIGASSA OVAT:",
       "JA KIERROKSEN  1  TULOKSET RAVO-LIIGASSA OVAT:"},
  };
  for (const Case& c : cases) {
    DayGame t(c.own_series);
    t.s().opt_other_series = 1;
    t.fe.keep_snapshots(true);
    t.fe.answer("", "");
    if (c.own_series == kLeague) {
      division_match_day(t.g);
    } else {
      league_match_day(t.g);
    }
    ASSERT_EQ(t.fe.inputs(), 2) << "series " << c.own_series;
    EXPECT_EQ(t.fe.snapshots()[0].row_text(1), c.fixtures);
    EXPECT_EQ(t.fe.snapshots()[1].row_text(1), c.results);
    EXPECT_EQ(t.s().career_league_games + t.s().career_division_games, 0);
  }
}

TEST(MatchDayScreens, FixturesResultsAndTheClosingLineOfTheOwnDay) {
  DayGame t(kLeague);
  t.s().match_day = 7;
  t.s().opt_auto_table = 1;
  t.fe.keep_snapshots(true);
  t.script(Result::kWin);  // 6 - 0 in pair 1
  t.fe.answer("", "", "");
  league_match_day(t.g);
  ASSERT_EQ(t.fe.inputs(), 3);

  const Screen& fixtures = t.fe.snapshots()[0];
  EXPECT_EQ(fixtures.row_text(1), "JA KIERROKSEN  7  OTTELUT RAVO-LIIGASSA OVAT:");
  const std::string first = t.s().league.name[1] + " - " + t.s().league.name[2];
  EXPECT_EQ(fixtures.row_text(3), first);
  EXPECT_EQ(fixtures.cell(3, 1).color, 12);
  EXPECT_EQ(fixtures.row_text(8), t.s().league.name[11] + " - " + t.s().league.name[12]);
  EXPECT_EQ(fixtures.row_text(10), "Paina RETURN kun haluat nähdä tulokset!");
  EXPECT_EQ(fixtures.cell(10, 1).color, 8);
  EXPECT_EQ(fixtures.row_text(11), "?");

  const Screen& day = t.fe.snapshots()[1];
  EXPECT_EQ(day.row_text(1), "JA KIERROKSEN  7  TULOKSET RAVO-LIIGASSA OVAT:");
  // Two 8-letter names and " - " fill 19 columns; the goals start in the zone at column 29.
  EXPECT_EQ(day.row_text(3), first + std::string(9, ' ') + " 6  -  0");
  EXPECT_EQ(day.row_text(11), "Voitto tuli!!");
  EXPECT_EQ(day.cell(11, 1).color, 6);
  EXPECT_EQ(day.row_text(12), "Viikko jatkuu rauhallisesti...");
  EXPECT_EQ(day.cell(12, 1).color, 8);
  EXPECT_EQ(day.row_text(13), "?");

  // The automatic table follows the closing wait and counts the day just played: every club
  // shows the 7 games it has now.
  const Screen& table = t.fe.snapshots()[2];
  EXPECT_EQ(table.row_text(1), "RAVOLIIGAN TILANNE KIERROKSEN  7  jälkeen:");
  EXPECT_NE(table.row_text(3).find(t.s().league.name[1] + " 7 "), std::string::npos)
      << table.row_text(3);
  EXPECT_EQ(t.s().match_day, 7);
}

// Logs the reseeds ('r') and draws ('d') of a day in their order; every draw is 0.5, which
// finds no microphone and leads to no event. A step may run at a given draw.
class RecordingRandom : public Random {
 public:
  float rnd() override {
    log += 'd';
    if (static_cast<int>(log.size()) - reseeds_ == hook_draw && hook) {
      hook();
    }
    return 0.5f;
  }
  void reseed_from_clock() override {
    log += 'r';
    ++reseeds_;
  }
  std::string log;
  int hook_draw = 0;
  std::function<void()> hook;

 private:
  int reseeds_ = 0;
};

TEST(MatchDayDraws, ReseedThenTwelveGamesTheMicrophoneAndTheOwnEvent) {
  struct Case {
    int own_series;
    int day;  // the series whose day is played
    std::string log;
  };
  const std::string games(12, 'd');
  const Case cases[] = {
      {kLeague, kLeague, "r" + games + "dd"},
      {kLeague, kDivision, "r" + games + "d"},
      {kDivision, kLeague, "r" + games + "d"},
      {kDivision, kDivision, "r" + games + "dd"},
  };
  for (const Case& c : cases) {
    DayGame t(c.own_series);
    t.s().microphone_planted = 1;
    RecordingRandom rng;
    Game g{t.con, rng, t.files};
    g.s = t.s();
    t.fe.answer("", "");
    if (c.day == kLeague) {
      league_match_day(g);
    } else {
      division_match_day(g);
    }
    EXPECT_EQ(rng.log, c.log) << "own series " << c.own_series << " day of " << c.day;
  }
}

TEST(MatchDayAfterEvent, JobInTheOtherSeriesEndsTheDayAsTheOtherSeriesDay) {
  // A job offer taken at the day's event makes the rest of the day that of a manager of the
  // other series: no own table of the series just played, but the wait that the other
  // series' screens end with.
  for (const int own_series : {kLeague, kDivision}) {
    DayGame t(own_series);
    t.s().opt_auto_table = 1;
    t.s().opt_other_series = 1;
    RecordingRandom rng;
    Game g{t.con, rng, t.files};
    g.s = t.s();
    rng.hook_draw = 14;  // the event draw, after the twelve games and the microphone
    rng.hook = [&g, own_series] {
      g.s.own_series = static_cast<float>(own_series == kLeague ? kDivision : kLeague);
      g.s.own_slot = 6;
    };
    t.fe.keep_snapshots(true);
    t.fe.answer("", "", "", "");
    if (own_series == kLeague) {
      league_match_day(g);
    } else {
      division_match_day(g);
    }
    ASSERT_EQ(rng.log.size(), 15u);
    // The fixtures, the closing line of the event, the wait after the other series' day.
    ASSERT_EQ(t.fe.inputs(), 3) << "own series " << own_series;
    const std::string results = t.fe.snapshots()[1].row_text(1);
    EXPECT_EQ(results.rfind("JA KIERROKSEN ", 0), 0u) << results;
    EXPECT_EQ(t.fe.snapshots()[2].row_text(1), results) << "no table screen before the last wait";
  }
}

}  // namespace
}  // namespace rl
