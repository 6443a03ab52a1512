#pragma once

#include "game/game.h"

namespace rl {

// The summer screen: training strategy and champion bet, once per season.
void season_opening(Game& g);

// The champion-bet odds of a club whose strength is d above the league average.
float champion_odds(float d);

}  // namespace rl
