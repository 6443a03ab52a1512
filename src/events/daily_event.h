#pragma once

#include "game/game.h"

namespace rl {

// After every own match day: one draw N = CINT(RND * 320) + 1 picks an event (or none);
// the day always ends with "Viikko jatkuu rauhallisesti..." and a wait for RETURN.
void daily_event(Game& g);

}  // namespace rl
