#pragma once

#include "game/game.h"

namespace rl {

// The arena's name, asked at the start of a new game and again when the manager takes a new job.
void ask_arena_name(Game& g);

}  // namespace rl
