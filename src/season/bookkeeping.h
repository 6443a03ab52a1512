#pragma once

#include "game/game.h"

namespace rl {

// Books the day's goals and results into the table; the league also writes correct_row.
void update_league_table(Game& g);
void update_division_table(Game& g);

}  // namespace rl
