#pragma once

#include "game/game.h"

namespace rl {

// Last season's champion against European clubs at mid-season.
void champions_tournament(Game& g);

}  // namespace rl
