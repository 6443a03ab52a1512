#pragma once

#include "game/game.h"

namespace rl {

// The six games of one series (1 league, 2 division) of the day: goals into g.s.match.
void play_games(Game& g, int series);
// Sets training_form from the strategy and the match day (own series only).
void update_training_form(Game& g, int series);

}  // namespace rl
