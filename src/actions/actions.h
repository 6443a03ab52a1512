#pragma once

#include "shell/game.h"

namespace rl {

// The manager's screens between match days (menu choices 3, 4, 6, 7, 8, 9).
void arena_screen(Game& g);
void player_market(Game& g);
void pranks(Game& g);
void special_measures(Game& g);
void crisis_meeting(Game& g);
void christmas_cup(Game& g);

}  // namespace rl
