#pragma once

#include "game/game.h"

namespace rl {

// History lists, personal statistics and the season-by-season list; at season 101 the
// game-over form. Returns on an empty answer.
void show_statistics(Game& g);

}  // namespace rl
