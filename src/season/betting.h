#pragma once

#include "game/game.h"

namespace rl {

// The result-betting screen (menu choice "22", or before every match day): a pick for each
// of the six league games of the coming day.
void enter_bet_row(Game& g);
// Compares the row with the league's correct row of the day and pays by the ladder.
void settle_bet_row(Game& g);

}  // namespace rl
