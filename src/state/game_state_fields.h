#pragma once

// The one list of the game state's fields. Everything that must see every field (the save
// file's writer and reader, the tests' round trip) walks the record through visit_fields,
// so a field is named, and its range given, in one place.
//
// A visitor is called as v(name, field, rule) for numbers, texts and arrays of them, and as
// v(name, field) for a nested record or an array of records. The rules say which values a
// field can hold at the main menu, where the game is saved; the reader refuses the others.

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "platform/files.h"
#include "state/game_state.h"

namespace rl {

struct NumberRule {
  double min;
  double max;
  bool whole;
};

struct TextRule {
  std::size_t max_bytes;
};

// A finite single-precision number.
inline constexpr NumberRule kAnyNumber{-3.4028234663852886e38, 3.4028234663852886e38, false};
constexpr NumberRule whole(double min, double max) {
  return {min, max, true};
}
// A club's strength or modifier, or the money: at most 2^100 either way, far beyond any
// game. What the game adds to such a value (players, prizes, events: all far below 2^75)
// rounds back to 2^100 at most, and a sum of a few of them, as a match performance is, stays
// finite.
inline constexpr double kMaxLevel = 1267650600228229401496703205376.0;  // 2^100
inline constexpr NumberRule kLevel{-kMaxLevel, kMaxLevel, false};
// What is added to a level on top of it (form, penalties, bonuses): at most 2^90 either way.
inline constexpr NumberRule kEffect{-kMaxLevel / 1024, kMaxLevel / 1024, false};
// A club's goals in one game stay below 2^99 whatever the levels and effects are (a
// performance of two levels and four effects, over a divisor of at least 10).
inline constexpr double kMaxGoalsPerGame = kMaxLevel / 2;
// A season's goals of one club: 44 games at most.
inline constexpr NumberRule kSeasonGoals = whole(0, 44 * kMaxGoalsPerGame);
inline constexpr NumberRule kFlag = whole(0, 1);
inline constexpr NumberRule kCount = whole(0, 1e7);
// A team slot, or 0 where none is set yet (entry 0 of every table exists).
inline constexpr NumberRule kSlotOrNone = whole(0, kSlots);
// A text of the data files is at most 255 characters (FieldReader::kMaxField) of up to 4
// bytes each; an answer is at most 60 characters. Neither holds a control character.
inline constexpr TextRule kText{4 * FieldReader::kMaxField};

// Visits S = T or const T alike.
template <typename S, typename T>
concept StateOf = std::is_same_v<std::remove_const_t<S>, T>;

template <StateOf<TeamTable> S, typename V>
void visit_fields(S& t, V&& v) {
  v("name", t.name, kText);
  v("strength", t.strength, kLevel);
  v("wins", t.wins, whole(0, 44));
  v("ties", t.ties, whole(0, 44));
  v("losses", t.losses, whole(0, 44));
  v("goals_for", t.goals_for, kSeasonGoals);
  v("goals_against", t.goals_against, kSeasonGoals);
  v("points", t.points, kAnyNumber);
  v("position", t.position, kSlotOrNone);
  // A third of a strength at most (an event's), or a fixed amount.
  v("temp_modifier", t.temp_modifier, kLevel);
  v("temp_modifier_days", t.temp_modifier_days, kCount);
}

template <StateOf<SeasonRecord> S, typename V>
void visit_fields(S& r, V&& v) {
  v("series_text", r.series_text, kText);
  v("team_name", r.team_name, kText);
  v("wins", r.wins, whole(0, 44));
  v("ties", r.ties, whole(0, 44));
  v("losses", r.losses, whole(0, 44));
  v("goals_for", r.goals_for, kSeasonGoals);
  v("goals_against", r.goals_against, kSeasonGoals);
  v("points", r.points, kAnyNumber);
  v("position", r.position, kSlotOrNone);
  v("strength", r.strength, kLevel);
  v("outcome", r.outcome, kText);
}

template <StateOf<MatchWork> S, typename V>
void visit_fields(S& m, V&& v) {
  v("performance", m.performance, kAnyNumber);
  v("goal_quotient", m.goal_quotient, kAnyNumber);
  v("goals", m.goals, kAnyNumber);
  v("home_advantage", m.home_advantage, kAnyNumber);
  v("goal_divisor", m.goal_divisor, kAnyNumber);
  v("series", m.series, kAnyNumber);
}

template <typename T>
inline constexpr bool kIsBracket = false;
template <int N>
inline constexpr bool kIsBracket<BracketTable<N>> = true;

template <typename S, typename V>
requires kIsBracket<std::remove_const_t<S>>
void visit_fields(S& b, V&& v) {
  v("name", b.name, kText);
  // A club's strength, the own club's with its form and morale on top.
  v("strength", b.strength, NumberRule{-2 * kMaxLevel, 2 * kMaxLevel, false});
  v("wins", b.wins, kCount);
}

template <StateOf<BracketGameValues> S, typename V>
void visit_fields(S& b, V&& v) {
  v("performance", b.performance, kAnyNumber);
  v("quotient", b.quotient, kAnyNumber);
  v("goals", b.goals, kAnyNumber);
}

template <StateOf<PostSeasonRecord> S, typename V>
void visit_fields(S& p, V&& v) {
  v("league_seeds", p.league_seeds);
  v("division_seeds", p.division_seeds);
  v("league_semis", p.league_semis);
  v("qualification_semis", p.qualification_semis);
  v("league_finalists", p.league_finalists);
  v("qualification_finalists", p.qualification_finalists);
  v("league_decided", p.league_decided, kFlag);
  v("qualification_decided", p.qualification_decided, kFlag);
  v("game_number", p.game_number, kCount);
  // Positions in the stage's table: at most 8 clubs in the league's stages, 6 in the
  // qualification's.
  v("league_pairs", p.league_pairs, whole(0, 8));
  v("qualification_pairs", p.qualification_pairs, whole(0, 6));
  v("league_game", p.league_game);
  v("qualification_game", p.qualification_game);
}

template <StateOf<ChampionsTournamentTables> S, typename V>
void visit_fields(S& c, V&& v) {
  v("name", c.name, kText);
  v("strength", c.strength, kLevel);
  v("points", c.points, kCount);
  v("placing", c.placing, whole(0, 6));
  v("own_takes_part", c.own_takes_part, kFlag);
  v("champion_slot", c.champion_slot, kSlotOrNone);
}

template <StateOf<GameState> S, typename V>
void visit_fields(S& s, V&& v) {
  v("own_series", s.own_series, whole(kLeague, kDivision));
  v("own_slot", s.own_slot, whole(1, kSlots));
  // Saved at the menu: inside a season, or after the last one (season 101, match day 1).
  v("match_day", s.match_day, whole(1, 45));
  v("cycle_day", s.cycle_day, whole(1, 22));
  v("season", s.season, whole(1, kSeasons + 1));
  v("money", s.money, kLevel);
  // Clamped before every menu: -18..12, or pinned at 15 or 33 by a hockey boom.
  v("morale", s.morale, NumberRule{-18, 33, false});
  v("difficulty", s.difficulty, whole(1, 4));
  v("arena_level", s.arena_level, whole(1, 10));
  v("manager_name", s.manager_name, kText);
  v("arena_name", s.arena_name, kText);
  v("menu_choice", s.menu_choice, kText);
  v("new_season_pending", s.new_season_pending, kFlag);
  v("mid_season_due", s.mid_season_due, kFlag);
  v("points_before_day", s.points_before_day, kAnyNumber);
  v("opt_other_series", s.opt_other_series, kFlag);
  v("opt_auto_table", s.opt_auto_table, kFlag);
  v("opt_next_fixtures", s.opt_next_fixtures, kFlag);
  v("opt_auto_betting", s.opt_auto_betting, kFlag);
  v("crisis_morale_bonus", s.crisis_morale_bonus, whole(-1, 1));
  v("events_easy", s.events_easy, kFlag);
  v("events_easiest", s.events_easiest, kFlag);
  // Added to the money at home games: a fixed amount of a few thousands.
  v("gate_adjust", s.gate_adjust, NumberRule{-1e9, 1e9, false});
  v("opening_done", s.opening_done, kFlag);
  v("christmas_cup", s.christmas_cup, whole(0, 2));
  v("career_league_games", s.career_league_games, kCount);
  v("career_league_wins", s.career_league_wins, kCount);
  v("career_league_ties", s.career_league_ties, kCount);
  v("career_league_losses", s.career_league_losses, kCount);
  v("career_division_games", s.career_division_games, kCount);
  v("career_division_wins", s.career_division_wins, kCount);
  v("career_division_ties", s.career_division_ties, kCount);
  v("career_division_losses", s.career_division_losses, kCount);

  v("pranks_this_season", s.pranks_this_season, whole(0, 3));
  v("supporters_hired", s.supporters_hired, kFlag);
  v("microphone_planted", s.microphone_planted, kFlag);
  v("goalie_coach_hired", s.goalie_coach_hired, kFlag);

  v("loss_streak", s.loss_streak, whole(0, 44));
  v("win_streak", s.win_streak, whole(0, 44));
  v("training_form", s.training_form, kEffect);
  v("strategy_peak", s.strategy_peak, kFlag);
  v("strategy_all_in", s.strategy_all_in, kFlag);
  v("day_penalty", s.day_penalty, kEffect);
  v("lasting_penalty", s.lasting_penalty, kEffect);
  v("lasting_penalty_days", s.lasting_penalty_days, kCount);
  v("opponent_bonus", s.opponent_bonus, kEffect);
  v("opponent_bonus_days", s.opponent_bonus_days, kCount);
  v("boom_division", s.boom_division, kFlag);
  v("boom_league", s.boom_league, kFlag);
  v("star_event", s.star_event, kFlag);
  v("player_divorced", s.player_divorced, kFlag);
  v("own_opponent", s.own_opponent, kSlotOrNone);
  // Set only between the league day's event and that day's division day.
  v("running_costs_paid", s.running_costs_paid, kFlag);

  // Outcomes: 1 home win, 2 tie, 3 away win; 0 where none is set. A pick is any number the
  // row's question accepted (-1 or 2.5 stay in the row and are never right).
  v("bet_row", s.bet_row, kAnyNumber);
  v("bet_pending", s.bet_pending, kFlag);
  v("correct_row", s.correct_row, whole(0, 3));
  // As the summer's question takes it: a million at most either way.
  v("champion_bet_stake", s.champion_bet_stake, NumberRule{-1e6, 1e6, false});
  // The slot as typed: 1..12, a fraction rounded where it is used; 0 before any bet.
  v("champion_bet_team", s.champion_bet_team, NumberRule{0, kSlots, false});
  // From the odds table: 1.1 .. 300, 0 before the first summer.
  v("champion_bet_odds", s.champion_bet_odds, NumberRule{0, 300, false});

  v("match", s.match);
  v("post", s.post);
  v("promoted_slot", s.promoted_slot, kSlotOrNone);
  v("tournament", s.tournament);

  v("league", s.league);
  v("division", s.division);
  v("day_pairs", s.day_pairs, kSlotOrNone);

  v("manager_names", s.manager_names, kText);
  v("arena_level_names", s.arena_level_names, kText);

  v("champion_by_season", s.champion_by_season, kText);
  v("silver_by_season", s.silver_by_season, kText);
  v("regular_winner_by_season", s.regular_winner_by_season, kText);
  v("promoted_by_season", s.promoted_by_season, kText);
  v("qualification_winner_by_season", s.qualification_winner_by_season, kText);
  v("relegated_by_season", s.relegated_by_season, kText);
  v("own_champion_mark", s.own_champion_mark, kText);
  v("own_silver_mark", s.own_silver_mark, kText);
  v("own_regular_winner_mark", s.own_regular_winner_mark, kText);
  v("own_promoted_mark", s.own_promoted_mark, kText);
  v("own_relegated_mark", s.own_relegated_mark, kText);
  v("season_record", s.season_record);
}

}  // namespace rl
