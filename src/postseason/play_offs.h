#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/game.h"

namespace rl {

// The three rounds of the post-season; both brackets play each round side by side.
enum class BracketStage { QuarterFinal, SemiFinal, Final };

// One bracket's clubs in a stage: names, strengths and series wins by position (entry 0
// unused), with the number of series, the wins that decide one and the game rule.
struct BracketView {
  std::span<std::string> name;
  std::span<float> strength;
  std::span<float> wins;
  int series_count;
  int wins_needed;
  float home_bonus;
  float divisor;
};

BracketView league_bracket(Game& g, BracketStage stage);
BracketView qualification_bracket(Game& g, BracketStage stage);

// League seeds 1..8 and division seeds 1..6 from the final tables, the league's 12th club
// as qualification semi-finalist 1, and the regular-season winner into the history.
void seed_play_offs(Game& g);
// The first pairings, printed below the season summary.
void show_pairings(Game& g);
// Today's home and away positions of every series of the stage, from the game number.
void set_todays_pairs(Game& g, BracketStage stage);
// One game day of the stage for every pair, decided or not, redrawn until no pair is level.
void play_bracket_games(Game& g, BracketStage stage);
void play_quarter_finals(Game& g);
// Quarter-final winners in seed order.
void seed_semi_finals(Game& g);
void play_semi_finals(Game& g);

// Shared by the stage screens: "home - away" and, at the next zone, today's goals.
void print_game_result(Game& g, const BracketView& b, int home, int away, const float* goals);
// True when the manager's club plays in the series and carries the name.
bool is_own_club(const Game& g, int series, const std::string& name);
// The outcome text of this season's record; a later stage overwrites an earlier one.
void set_season_outcome(Game& g, std::string_view text);

}  // namespace rl
