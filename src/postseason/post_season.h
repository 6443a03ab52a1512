#pragma once

#include "game/game.h"

namespace rl {

// The whole post-season as one sequence of screens; leaves match_day 46 and
// new_season_pending 1.
void run_post_season(Game& g);
void season_summary(Game& g);

}  // namespace rl
