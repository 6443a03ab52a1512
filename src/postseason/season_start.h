#pragma once

#include "game/game.h"

namespace rl {

void start_season(Game& g);

}  // namespace rl
