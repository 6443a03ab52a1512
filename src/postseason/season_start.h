#pragma once

#include "shell/game.h"

namespace rl {

void start_season(Game& g);

}  // namespace rl
