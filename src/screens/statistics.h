#pragma once

#include <string_view>

#include "game/game.h"

namespace rl {

// History lists, personal statistics and the season-by-season list; at season 101 the
// game-over form. Returns on an empty answer.
void show_statistics(Game& g);

// The seasons of the finished ones in which the own club won or lost a place, as the
// personal statistics count them.
struct CareerCounts {
  int regular_wins = 0;
  int titles = 0;
  int silvers = 0;
  int promotions = 0;
  int relegations = 0;
};
CareerCounts career_counts(const GameState& s);
// The assessment of the manager's experience that the personal statistics end with.
std::string_view experience_rating(const GameState& s);

}  // namespace rl
