// Calls into events/: every match day ends with the day's random event.
#include "season/match_day.h"

#include "events/daily_event.h"
#include "platform/numbers.h"
#include "screens/standings.h"
#include "season/betting.h"
#include "season/bookkeeping.h"
#include "season/fixtures.h"
#include "season/match_model.h"

namespace rl {

namespace {

bool is_own(const Game& g, int series) {
  return to_index(g.s.own_series) == series;
}

// The table shown right after the own games counts the day just played: its heading and
// games column read match_day - 1, and the day counters advance only at the end of the
// division day, so without this it would show every club one game short.
void show_table_after_day(Game& g, void (*show_table)(Game&)) {
  struct Restore {
    float& day;
    ~Restore() { day -= 1; }
  } restore{g.s.match_day};
  g.s.match_day += 1;
  show_table(g);
}

bool shows_screens(const Game& g, int series) {
  return is_own(g, series) || g.s.opt_other_series == 1;
}

// Win, tie or loss from the points gained since the menu, with its money and counts.
// The own result's lines, decoded once: one of them ends every own match day.
constexpr NarrowText kLoss(N_("Aaargh! Tappio tuli!!"));
constexpr NarrowText kTie(N_("Tasapeli!"));
constexpr NarrowText kWin(N_("Voitto tuli!!"));

void own_result(Game& g, int series) {
  GameState& s = g.s;
  const bool league = series == kLeague;
  const float points = own_points(s);
  float& games = league ? s.career_league_games : s.career_division_games;
  games += 1;
  if (points == s.points_before_day) {
    g.con.print_line(kLoss);
    s.loss_streak += 1;
    s.win_streak = 0;
    s.morale -= 1;
    // A division loss brings no gate money at all.
    if (league) {
      s.money += s.gate_adjust;
    }
    (league ? s.career_league_losses : s.career_division_losses) += 1;
  }
  if (points == s.points_before_day + 1) {
    g.con.print_line(kTie);
    s.loss_streak = 0;
    s.win_streak = 0;
    if (league) {
      s.money += 5000 + 3000 * s.arena_level + s.gate_adjust;
    } else {
      s.money += 3000 + 2000 * s.arena_level;
    }
    (league ? s.career_league_ties : s.career_division_ties) += 1;
  }
  if (points == s.points_before_day + 2) {
    g.con.print_line(kWin);
    s.win_streak += 1;
    s.loss_streak = 0;
    s.morale += 1;
    s.money += 10000 + 3000 * s.arena_level + s.gate_adjust;
    (league ? s.career_league_wins : s.career_division_wins) += 1;
  }
}

void count_down_own_effects(GameState& s) {
  if (s.lasting_penalty_days > 0) {
    s.lasting_penalty_days -= 1;
  }
  if (s.lasting_penalty_days == 0) {
    s.lasting_penalty = 0;
  }
  if (s.opponent_bonus_days > 0) {
    s.opponent_bonus_days -= 1;
  }
  if (s.opponent_bonus_days == 0) {
    s.opponent_bonus = 0;
  }
  s.day_penalty = 0;
}

void count_down_club_modifiers(TeamTable& t) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (t.temp_modifier_days[slot] > 0) {
      t.temp_modifier_days[slot] -= 1;
    }
    if (t.temp_modifier_days[slot] == 0) {
      t.temp_modifier[slot] = 0;
    }
  }
}

// The draw is made every day so that the random sequence does not depend on the measure.
void microphone_check(Game& g, int series) {
  GameState& s = g.s;
  const bool league = series == kLeague;
  const float r = g.rng.rnd();
  if (is_own(g, series) && s.microphone_planted == 1 && r * 100 < (league ? 6.0f : 10.0f)) {
    g.con.print_line(
        league ? tr("Arh! Mikrofoni löytyy, ja saatte 50000 sakkoa ja 4 pisteen vähennyksen!")
               : tr("Arh! Mikrofoni löytyy, ja saatte 25000 sakkoa ja 4 pisteen vähennyksen!"));
    own_points(s) -= 4;
    s.money -= league ? 50000.0f : 25000.0f;
  }
}

// What follows the day's games up to the own random events: the own result, the
// countdowns and the microphone.
void after_games(Game& g, int series) {
  GameState& s = g.s;
  g.con.print_line();
  g.con.color(6);
  if (is_own(g, series)) {
    own_result(g, series);
    report_streaks(g);
  }
  g.con.color(8);
  if (is_own(g, series)) {
    count_down_own_effects(s);
  }
  count_down_club_modifiers(team_table(s, series));
  microphone_check(g, series);
}

}  // namespace

void find_opponent(Game& g) {
  GameState& s = g.s;
  const int own = own_slot_index(s);
  for (int k = 1; k <= 6; ++k) {
    if (s.day_pairs[k][0] == own) {
      s.own_opponent = static_cast<float>(s.day_pairs[k][1]);
    }
    if (s.day_pairs[k][1] == own) {
      s.own_opponent = static_cast<float>(s.day_pairs[k][0]);
    }
  }
}

void prepare_own_day(Game& g, int series) {
  GameState& s = g.s;
  if (s.running_costs_paid == 1) {
    s.running_costs_paid = 0;
  } else {
    pay_running_costs(g, series);
  }
  update_training_form(g, series);
  find_opponent(g);
}

void pay_running_costs(Game& g, int series) {
  GameState& s = g.s;
  if (s.supporters_hired == 1) {
    s.money -= 5500;
    // The supporters lift a low division morale a little every match day.
    if (series == kDivision && s.morale < 3) {
      s.morale += 1;
    }
  }
  if (s.microphone_planted == 1) {
    s.money -= 500;
  }
  if (s.goalie_coach_hired == 1) {
    s.money -= 5000;
  }
}

namespace {

// The match day screens' fixed texts, decoded once: they are shown every match day.
// TRANSLATORS: %1$s is the match day, with a blank on each side.
constexpr NumberMessage kLeagueFixtures(N_("JA KIERROKSEN %1$s OTTELUT RAVO-LIIGASSA OVAT:"));
constexpr NumberMessage kDivisionFixtures(N_("JA KIERROKSEN %1$s OTTELUT 1. DIVISIOONASSA OVAT:"));
constexpr NarrowText kSeeResults(N_("Paina RETURN kun haluat nähdä tulokset!"));
constexpr NumberMessage kLeagueResults(N_("JA KIERROKSEN %1$s TULOKSET RAVO-LIIGASSA OVAT:"));
constexpr NumberMessage kDivisionResults(N_("JA KIERROKSEN %1$s TULOKSET 1. DIVISIOONASSA OVAT:"));

}  // namespace

void show_fixtures(Game& g, int series) {
  const GameState& s = g.s;
  const TeamTable& t = team_table(s, series);
  if (series == kLeague) {
    g.con.cls();
  }
  g.con.print_number_message(series == kLeague ? kLeagueFixtures : kDivisionFixtures, s.match_day);
  g.con.newline();
  g.con.print_line();
  g.con.color(12);
  for (int k = 1; k <= 6; ++k) {
    g.con.print_items({t.name[s.day_pairs[k][0]], " - ", t.name[s.day_pairs[k][1]]});
    g.con.newline();
  }
  g.con.print_line();
  g.con.color(8);
  g.con.print_line(kSeeResults);
  g.con.wait_return();
}

void show_results(Game& g, int series) {
  const GameState& s = g.s;
  const TeamTable& t = team_table(s, series);
  g.con.cls();
  g.con.print_number_message(series == kLeague ? kLeagueResults : kDivisionResults, s.match_day);
  g.con.newline();
  g.con.print_line();
  g.con.color(12);
  for (int k = 1; k <= 6; ++k) {
    const int home = s.day_pairs[k][0];
    const int away = s.day_pairs[k][1];
    g.con.print_items({t.name[home], " - ", t.name[away]});
    g.con.print_number_pair_in_next_zone(s.match.goals[home], " - ", s.match.goals[away]);
    g.con.newline();
  }
  g.con.print_line();
}

void report_streaks(Game& g) {
  // Decoded once: a streak is told after most own match days.
  // TRANSLATORS: %1$s is the length of the streak (3 or more), with a blank on each side.
  static constexpr NumberMessage kWins(N_("Jo %1$svoittoa peräkkäin!"));
  static constexpr NumberMessage kLosses(N_("Jo %1$stappiota putkeen!"));
  GameState& s = g.s;
  if (s.win_streak > 2) {
    g.con.print_number_message(kWins, s.win_streak);
    g.con.newline();
  }
  if (s.loss_streak == 3 || s.loss_streak == 4) {
    g.con.print_number_message(kLosses, s.loss_streak);
    g.con.newline();
  }
  if (s.loss_streak >= 5) {
    g.con.print_number_message(kLosses, s.loss_streak);
    g.con.newline();
    s.morale -= 1;
  }
}

void league_match_day(Game& g) {
  GameState& s = g.s;
  const bool own = is_own(g, kLeague);
  g.rng.reseed_from_clock();
  if (own) {
    prepare_own_day(g, kLeague);
  }
  if (shows_screens(g, kLeague)) {
    show_fixtures(g, kLeague);
  }
  play_games(g, kLeague);
  if (shows_screens(g, kLeague)) {
    show_results(g, kLeague);
  }
  update_league_table(g);
  after_games(g, kLeague);
  // The row is settled whichever series is the manager's: the bets are on the league.
  if (s.opt_auto_betting == 1 || s.bet_pending == 1) {
    settle_bet_row(g);
  }
  if (own) {
    daily_event(g);
    // A division job taken at the event makes the division day ahead the manager's own;
    // today's running costs are paid already.
    if (is_own(g, kDivision)) {
      s.running_costs_paid = 1;
    }
  }
  if (to_index(s.own_series) == kDivision && s.opt_other_series == 1) {
    g.con.wait_return();
  }
  // Asked anew: a job taken at the event may have moved the manager to the other series.
  if (is_own(g, kLeague) && s.opt_auto_table == 1) {
    show_table_after_day(g, show_league_table);
  }
}

void division_match_day(Game& g) {
  GameState& s = g.s;
  const bool own = is_own(g, kDivision);
  g.rng.reseed_from_clock();
  set_day_fixtures(g);
  if (own) {
    prepare_own_day(g, kDivision);
  }
  if (shows_screens(g, kDivision)) {
    g.con.cls();
    show_fixtures(g, kDivision);
  }
  play_games(g, kDivision);
  g.con.cls();
  if (shows_screens(g, kDivision)) {
    show_results(g, kDivision);
  }
  update_division_table(g);
  after_games(g, kDivision);
  if (own) {
    daily_event(g);
  }
  if (to_index(s.own_series) == kLeague && s.opt_other_series == 1) {
    g.con.wait_return();
  }
  if (is_own(g, kDivision) && s.opt_auto_table == 1) {
    show_table_after_day(g, show_division_table);
  }
  if (s.cycle_day == 22) {
    s.cycle_day = 0;
  }
  if (s.match_day == 22) {
    s.mid_season_due = 1;
  }
  s.cycle_day += 1;
  s.match_day += 1;
}

}  // namespace rl
