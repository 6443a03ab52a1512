#pragma once

#include "shell/game.h"

namespace rl {

// The result-betting screen (menu choice "22", or before every match day).
void result_betting(Game& g);
// Compares the pending row with the day's correct row and pays.
void settle_bet_row(Game& g);

}  // namespace rl
