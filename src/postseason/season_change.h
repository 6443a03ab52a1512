#pragma once

#include "game/game.h"

namespace rl {

// Swaps the club of league slot L with that of division slot D; the manager follows his club.
void exchange_clubs(Game& g, int league_slot, int division_slot);

}  // namespace rl
