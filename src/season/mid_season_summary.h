#pragma once

#include "game/game.h"

namespace rl {

// Halfway through the regular season: the champions' tournament, the table of the own
// series and a summary of how the season is going, then RETURN.
void league_mid_season_summary(Game& g);
void division_mid_season_summary(Game& g);

}  // namespace rl
