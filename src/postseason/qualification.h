#pragma once

#include "game/game.h"

namespace rl {

// The outcome of the qualification bracket: the league's 12th club stays, or the
// division's winner goes up in exchange for it.
void settle_qualification(Game& g);

}  // namespace rl
