#pragma once

#include "shell/game.h"

namespace rl {

// The summer screen: training strategy and champion bet, once per season.
void season_opening(Game& g);

}  // namespace rl
