/*
 * Plays the quarter-finals and semi-finals of two knockout brackets, league and qualification,
 * side by side. seed_play_offs copies clubs from the final tables into the bracket tables in
 * g.s.post; the stage loops then pair, draw, print and settle one game day after another until
 * both brackets are decided, and pass the winners on. The helpers work on a BracketView, a window
 * onto those stored tables, so the same functions serve both brackets. Pairs, decided flags and
 * game number are shared between stages and reset by start_stage, while the series wins sit in a
 * separate table for each stage.
 */
#include "postseason/play_offs.h"

#include "platform/numbers.h"
#include "postseason/finals.h"

namespace rl {

namespace {

// The view holds spans into the table, not copies, so a win added through it lands in the stored
// record. It must not outlive the table.
template <int N>
BracketView view_of(BracketTable<N>& t,
                    int series_count,
                    int wins_needed,
                    float home_bonus,
                    float divisor) {
  return BracketView{t.name, t.strength, t.wins, series_count, wins_needed, home_bonus, divisor};
}

// The bonus is added to the performance before the division, so here it is worth 20 / 25 = 0.8 of
// a goal before rounding.
constexpr float kLeagueHomeBonus = 20;
constexpr float kLeagueDivisor = 25;
// The same sum for the qualification gives 10 / 15, about 0.67 of a goal.
constexpr float kQualificationHomeBonus = 10;
constexpr float kQualificationDivisor = 15;

// The better seed's and the other club's position in series i of a bracket of n clubs.
std::array<int, 2> series_clubs(int i, int clubs) {
  // Best meets worst: with 8 clubs, series 1 is 1 v 8 and series 4 is 4 v 5; with 6 clubs, series
  // 3 is 3 v 4.
  return {i, clubs + 1 - i};
}

// Entry 0 of the span is unused, so 9 entries mean 8 clubs.
int team_count(const BracketView& b) {
  return static_cast<int>(b.name.size()) - 1;
}

// Home advantage alternates: the better seed is at home in games 1, 3 and 5, the other club in
// games 2 and 4. Entries beyond series_count keep the pairs of an earlier stage, which is why the
// loops over pairs stop at series_count.
void set_pairs(std::span<std::array<int, 2>> pairs, const BracketView& b, float game_number) {
  const bool better_at_home = to_index(game_number) % 2 == 1;
  for (int i = 1; i <= b.series_count; ++i) {
    const auto [better, other] = series_clubs(i, team_count(b));
    pairs[i] =
        better_at_home ? std::array<int, 2>{better, other} : std::array<int, 2>{other, better};
  }
}

// Draws the performances of one bracket, home then away for each pair in order.
void draw_bracket(Game& g,
                  const BracketView& b,
                  std::span<const std::array<int, 2>> pairs,
                  BracketGameValues& v) {
  for (int i = 1; i <= b.series_count; ++i) {
    const int home = pairs[i][0];
    const int away = pairs[i][1];
    // The bonus goes on after the random part is rounded. In the league, draws of 60 for both
    // clubs give 80 at home and 60 away, quotients of 3.2 and 2.4, and a 3-2 result.
    v.performance[home] = cint(b.strength[home] * g.rng.rnd()) + b.home_bonus;
    v.performance[away] = cint(b.strength[away] * g.rng.rnd());
    for (int pos : {home, away}) {
      v.quotient[pos] = v.performance[pos] / b.divisor;
      v.goals[pos] = cint(v.quotient[pos]);
    }
  }
}

// Compares the rounded goals, not the performances: league performances of 80 and 85 differ, but
// 3.2 and 3.4 both become 3 goals and count as level.
bool any_level(const BracketView& b,
               std::span<const std::array<int, 2>> pairs,
               const BracketGameValues& v) {
  for (int i = 1; i <= b.series_count; ++i) {
    if (v.goals[pairs[i][0]] == v.goals[pairs[i][1]]) {
      return true;
    }
  }
  return false;
}

// Undecided series add today's win to the club with more goals.
void add_wins(const BracketView& b,
              std::span<const std::array<int, 2>> pairs,
              const BracketGameValues& v,
              std::span<float> decided) {
  for (int i = 1; i <= b.series_count; ++i) {
    // Decided series are drawn along with the rest, so without this test their clubs would go on
    // collecting wins after the series is over.
    if (decided[i] != 0) {
      continue;
    }
    const int home = pairs[i][0];
    const int away = pairs[i][1];
    // Wins are counted by club position, not by series number. The comparison has no branch for
    // equal goals, which would credit the away club; play_bracket_games has redrawn level days
    // before this runs.
    b.wins[v.goals[home] > v.goals[away] ? home : away] += 1;
  }
}

// Sets flags but does not clear any; start_stage does that. Home and away do not matter here, so
// the positions come from series_clubs instead of today's pairs.
void mark_decided(const BracketView& b, std::span<float> decided) {
  for (int i = 1; i <= b.series_count; ++i) {
    const auto [better, other] = series_clubs(i, team_count(b));
    // One win is added per game day, so both clubs cannot reach the limit together. With 3 wins
    // needed, a series ends after game 5 at the latest, at 3-2.
    if (b.wins[better] >= b.wins_needed || b.wins[other] >= b.wins_needed) {
      decided[i] = 1;
    }
  }
}

// Looks at the first series_count flags alone; the array is shared by stages of different size.
bool all_decided(const BracketView& b, std::span<const float> decided) {
  for (int i = 1; i <= b.series_count; ++i) {
    if (decided[i] == 0) {
      return false;
    }
  }
  return true;
}

void print_open_fixtures(Game& g,
                         const BracketView& b,
                         std::span<const std::array<int, 2>> pairs,
                         std::span<const float> decided) {
  for (int i = 1; i <= b.series_count; ++i) {
    if (decided[i] == 0) {
      g.con.print_items({b.name[pairs[i][0]], " - ", b.name[pairs[i][1]]});
      g.con.newline();
    }
  }
}

void print_open_results(Game& g,
                        const BracketView& b,
                        std::span<const std::array<int, 2>> pairs,
                        std::span<const float> decided,
                        const BracketGameValues& v) {
  // Relies on the flags as they stood before today's wins are settled, so the game that decides a
  // series is still shown.
  for (int i = 1; i <= b.series_count; ++i) {
    if (decided[i] == 0) {
      print_game_result(g, b, pairs[i][0], pairs[i][1], v.goals.data());
    }
  }
}

// "better - other" and their wins; the quarter- and semi-finals join the wins with "-".
void print_series_status(Game& g, const BracketView& b) {
  // Lists decided series too, with the better seed first whoever was at home today.
  for (int i = 1; i <= b.series_count; ++i) {
    const auto [better, other] = series_clubs(i, team_count(b));
    g.con.print_items({b.name[better], " - ", b.name[other]});
    g.con.print_number_pair_in_next_zone(b.wins[better], "-", b.wins[other]);
    g.con.newline();
  }
}

// One stage's game day bookkeeping after the results are shown.
void settle_game_day(Game& g, BracketStage stage) {
  PostSeasonRecord& p = g.s.post;
  const BracketView league = league_bracket(g, stage);
  const BracketView qual = qualification_bracket(g, stage);
  // Wins go in before the flags are updated. The other way round, a deciding win would be noticed
  // a game day late and the finished series would be played once more.
  add_wins(league, p.league_pairs, p.league_game, p.league_decided);
  add_wins(qual, p.qualification_pairs, p.qualification_game, p.qualification_decided);
  mark_decided(league, p.league_decided);
  mark_decided(qual, p.qualification_decided);
}

// Both brackets have to finish before the stage ends. If one is done sooner, its games drop off
// the fixture and result screens while the other plays on.
bool stage_decided(Game& g, BracketStage stage) {
  return all_decided(league_bracket(g, stage), g.s.post.league_decided) &&
         all_decided(qualification_bracket(g, stage), g.s.post.qualification_decided);
}

void print_semi_final_pairs(Game& g, const BracketTable<4>& t) {
  for (int i = 1; i <= 2; ++i) {
    // Four clubs pair as 1 v 4 and 2 v 3, the same pairing that series_clubs gives.
    g.con.print_items({t.name[i], " - ", t.name[5 - i]});
    g.con.newline();
  }
}

// Leaves the series wins alone: they are zeroed for all stages together by clear_series_wins
// before the first round, and the wins of a finished stage are still needed to seed the next.
void start_stage(Game& g) {
  PostSeasonRecord& p = g.s.post;
  p.game_number = 1;
  p.league_decided.fill(0);
  p.qualification_decided.fill(0);
}

void print_both_open_fixtures(Game& g, BracketStage stage) {
  PostSeasonRecord& p = g.s.post;
  g.con.color(12);
  print_open_fixtures(g, league_bracket(g, stage), p.league_pairs, p.league_decided);
  g.con.color(4);
  print_open_fixtures(g, qualification_bracket(g, stage), p.qualification_pairs,
                      p.qualification_decided);
}

void print_both_open_results(Game& g, BracketStage stage) {
  PostSeasonRecord& p = g.s.post;
  g.con.color(12);
  print_open_results(g, league_bracket(g, stage), p.league_pairs, p.league_decided, p.league_game);
  g.con.color(4);
  print_open_results(g, qualification_bracket(g, stage), p.qualification_pairs,
                     p.qualification_decided, p.qualification_game);
}

void print_both_status(Game& g, BracketStage stage) {
  g.con.color(12);
  print_series_status(g, league_bracket(g, stage));
  g.con.color(4);
  print_series_status(g, qualification_bracket(g, stage));
}

}  // namespace

// The final is handled after the switch, which leaves a return on every path. Earlier rounds need
// 3 wins, the final 4.
BracketView league_bracket(Game& g, BracketStage stage) {
  PostSeasonRecord& p = g.s.post;
  switch (stage) {
    case BracketStage::QuarterFinal:
      return view_of(p.league_seeds, 4, 3, kLeagueHomeBonus, kLeagueDivisor);
    case BracketStage::SemiFinal:
      return view_of(p.league_semis, 2, 3, kLeagueHomeBonus, kLeagueDivisor);
    case BracketStage::Final:
      break;
  }
  return view_of(p.league_finalists, 1, 4, kLeagueHomeBonus, kLeagueDivisor);
}

BracketView qualification_bracket(Game& g, BracketStage stage) {
  PostSeasonRecord& p = g.s.post;
  switch (stage) {
    case BracketStage::QuarterFinal:
      // Three series yield three winners; the league's 12th club, which skips this round, makes up
      // the four semi-finalists.
      return view_of(p.division_seeds, 3, 3, kQualificationHomeBonus, kQualificationDivisor);
    case BracketStage::SemiFinal:
      return view_of(p.qualification_semis, 2, 3, kQualificationHomeBonus, kQualificationDivisor);
    case BracketStage::Final:
      break;
  }
  return view_of(p.qualification_finalists, 1, 4, kQualificationHomeBonus, kQualificationDivisor);
}

void set_season_outcome(Game& g, std::string_view text) {
  // Writes into the current season's record. record_season replaces that whole record, so it has
  // to run before the first call of this function.
  g.s.season_record[static_cast<size_t>(season_index(g.s))].outcome = text;
}

bool is_own_club(const Game& g, int series, const std::string& name) {
  return to_index(g.s.own_series) == series && own_team_name(g.s) == name;
}

void print_game_result(Game& g, const BracketView& b, int home, int away, const float* goals) {
  g.con.print_items({b.name[home], " - ", b.name[away]});
  g.con.print_number_pair_in_next_zone(goals[home], " - ", goals[away]);
  g.con.newline();
}

void seed_play_offs(Game& g) {
  GameState& s = g.s;
  PostSeasonRecord& p = s.post;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Tables are ordered by slot, brackets by final place: a club in slot 7 that finished 3rd
    // becomes seed 3. League places 9 to 11 enter neither bracket.
    const int place = to_index(s.league.position[slot]);
    if (place >= 1 && place <= 8) {
      p.league_seeds.name[place] = s.league.name[slot];
      p.league_seeds.strength[place] = s.league.strength[slot];
    }
    if (place == 1) {
      s.regular_winner_by_season[static_cast<size_t>(season_index(s))] = s.league.name[slot];
    }
    if (place == 12) {
      // Entry 1 is filled before the quarter-finals are played, so seed_semi_finals must start the
      // division winners at entry 2.
      p.qualification_semis.name[1] = s.league.name[slot];
      p.qualification_semis.strength[1] = s.league.strength[slot];
    }
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int place = to_index(s.division.position[slot]);
    if (place >= 1 && place <= 6) {
      p.division_seeds.name[place] = s.division.name[slot];
      p.division_seeds.strength[place] = s.division.strength[slot];
    }
  }
  // The manager's own form and morale count in the play-offs, but the league's 12th club
  // goes into the qualification with its bare strength.
  const int own_place = to_index(own_table(s).position[static_cast<size_t>(own_slot_index(s))]);
  // Replaces the plain strength stored by the loops above, so it has to follow them. A strength of
  // 180 with form 6 and morale 4 plays at 190. Semi-final seeding copies this figure onward; it is
  // not worked out again from later form.
  const float bonus = own_strength(s) + s.training_form + s.morale;
  if (to_index(s.own_series) == kLeague && own_place >= 1 && own_place <= 8) {
    p.league_seeds.strength[own_place] = bonus;
  } else if (to_index(s.own_series) == kDivision && own_place >= 1 && own_place <= 6) {
    p.division_seeds.strength[own_place] = bonus;
  }
}

void show_pairings(Game& g) {
  const PostSeasonRecord& p = g.s.post;
  g.con.print_line(tr("JA VASTAKKAIN PLAY-OFFIEN 1. KIERROKSELLA OVAT:"));
  g.con.print_line();
  g.con.color(12);
  for (int i = 1; i <= 4; ++i) {
    // 9 - i and, below, 7 - i are the opponents that series_clubs gives for 8 and 6 clubs.
    g.con.print_items({p.league_seeds.name[i], " - ", p.league_seeds.name[9 - i]});
    g.con.newline();
  }
  g.con.color(4);
  for (int i = 1; i <= 3; ++i) {
    g.con.print_items({p.division_seeds.name[i], " - ", p.division_seeds.name[7 - i]});
    g.con.newline();
  }
  g.con.print_line();
}

void set_todays_pairs(Game& g, BracketStage stage) {
  PostSeasonRecord& p = g.s.post;
  set_pairs(p.league_pairs, league_bracket(g, stage), p.game_number);
  set_pairs(p.qualification_pairs, qualification_bracket(g, stage), p.game_number);
}

void play_bracket_games(Game& g, BracketStage stage) {
  PostSeasonRecord& p = g.s.post;
  const BracketView league = league_bracket(g, stage);
  const BracketView qual = qualification_bracket(g, stage);
  // A level game, even in a series already decided, throws away the whole game day.
  do {
    // Each pass overwrites the performances and goals of both brackets, so nothing of a rejected
    // day remains. Wins are untouched here and are added later by settle_game_day.
    draw_bracket(g, league, p.league_pairs, p.league_game);
    draw_bracket(g, qual, p.qualification_pairs, p.qualification_game);
  } while (any_level(league, p.league_pairs, p.league_game) ||
           any_level(qual, p.qualification_pairs, p.qualification_game));
}

void play_quarter_finals(Game& g) {
  constexpr BracketStage kStage = BracketStage::QuarterFinal;
  PostSeasonRecord& p = g.s.post;
  start_stage(g);
  for (;;) {
    set_todays_pairs(g, kStage);
    // Checked at the top of the loop, so the pairs just set for a further day go unused once both
    // brackets are decided.
    if (stage_decided(g, kStage)) {
      seed_semi_finals(g);
      return;
    }
    g.con.cls();
    g.con.print_message_line(tr("JA %1$s. ottelut ovat:"), {num(p.game_number)});
    g.con.print_line();
    print_both_open_fixtures(g, kStage);
    g.con.print_line();
    g.con.color(12);
    g.con.print_line(tr("RETURN KUN HALUAT PELATA..."));
    g.con.wait_return();

    play_bracket_games(g, kStage);

    g.con.cls();
    g.con.print_line(tr("JA TULOKSET OVAT SEURAAVAT:"));
    g.con.print_line();
    print_both_open_results(g, kStage);
    g.con.print_line();
    g.con.color(8);
    // Must follow the printing of the results: it sets the flags that would hide a series decided
    // today, and it brings the wins up to date for the standings printed next.
    settle_game_day(g, kStage);

    g.con.print_line(tr("JA TILANTEET OTTELUPAREISSA OVAT:"));
    g.con.print_line();
    print_both_status(g, kStage);
    g.con.print_line();
    g.con.color(12);
    (void)g.con.input_text(tr(" RETURN..."), false);
    // Moves to the next game and so switches home and away for the next set_todays_pairs.
    p.game_number += 1;
  }
}

void seed_semi_finals(Game& g) {
  PostSeasonRecord& p = g.s.post;
  int next = 1;
  // Scanning in seed order keeps the better seeds in the lower entries. If seeds 1, 3, 5 and 7
  // win, they become entries 1 to 4, and the semi-finals are 1 v 7 and 3 v 5. The limit of 3 must
  // match wins_needed of the quarter-finals.
  for (int seed = 1; seed <= 8 && next <= 4; ++seed) {
    if (p.league_seeds.wins[seed] >= 3) {
      p.league_semis.name[next] = p.league_seeds.name[seed];
      p.league_semis.strength[next] = p.league_seeds.strength[seed];
      ++next;
    }
  }
  // Entry 1 holds the league's 12th club. If division seeds 1, 2 and 4 win, that club meets seed
  // 4, and seeds 1 and 2 meet each other.
  next = 2;
  for (int seed = 1; seed <= 6 && next <= 4; ++seed) {
    if (p.division_seeds.wins[seed] >= 3) {
      p.qualification_semis.name[next] = p.division_seeds.name[seed];
      p.qualification_semis.strength[next] = p.division_seeds.strength[seed];
      ++next;
    }
  }
}

void play_semi_finals(Game& g) {
  constexpr BracketStage kStage = BracketStage::SemiFinal;
  PostSeasonRecord& p = g.s.post;
  g.con.cls();
  g.con.print_line(tr("JA SEMIFINAALEISSA KOHTAAVAT:"));
  g.con.print_line();
  g.con.color(12);
  print_semi_final_pairs(g, p.league_semis);
  g.con.color(4);
  print_semi_final_pairs(g, p.qualification_semis);
  g.con.print_line();

  // The league's 12th club is qualification semi-finalist 1 but gets its outcome from
  // the qualification's result, so only division clubs are matched in that bracket.
  for (int i = 1; i <= 4; ++i) {
    if (is_own_club(g, kLeague, p.league_semis.name[i])) {
      set_season_outcome(g, N_("Semif."));
    }
    if (is_own_club(g, kDivision, p.qualification_semis.name[i])) {
      set_season_outcome(g, N_("karsinta sf."));
    }
  }
  g.con.color(12);
  (void)g.con.input_text(tr("Returnia..."), false);

  // The flags still stand at 1 from the quarter-finals. Without this reset stage_decided would be
  // true at once, and the finalists would be chosen with no semi-final played.
  start_stage(g);
  for (;;) {
    set_todays_pairs(g, kStage);
    if (stage_decided(g, kStage)) {
      choose_finalists(g);
      return;
    }
    g.con.cls();
    g.con.print_message_line(tr("JA %1$s. OTTELUT OVAT:"), {num(p.game_number)});
    g.con.print_line();
    print_both_open_fixtures(g, kStage);
    g.con.print_line();
    g.con.color(12);
    g.con.print_line(tr("RETURNIA PELATAKSESI..."));
    g.con.wait_return();

    play_bracket_games(g, kStage);

    g.con.print_line();
    print_both_open_results(g, kStage);
    g.con.print_line();
    g.con.color(8);
    // As in the quarter-finals, settled after the results are printed and before the standings.
    settle_game_day(g, kStage);

    g.con.print_line();
    g.con.print_line(tr("JA TILANTEET OTTELUPAREISSA OVAT:"));
    g.con.print_line();
    print_both_status(g, kStage);
    g.con.print_line();
    g.con.color(12);
    g.con.wait_return();
    p.game_number += 1;
  }
}

}  // namespace rl
