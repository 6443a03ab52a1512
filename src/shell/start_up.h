#pragma once

#include "game/game.h"

namespace rl {

// Everything start_game does before the main loop takes over: the title picture, the data
// files, the credits and every new-game question. Split out so that a new game can be set
// up without entering the loop.
void run_start_up(Game& g);

}  // namespace rl
