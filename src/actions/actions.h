#pragma once

#include "game/game.h"

namespace rl {

// The manager's screens between match days (menu choices 3, 4, 7, 6, 8, 9). Each returns to
// the main menu.
void arena_menu(Game& g);
void player_market(Game& g);
void special_measures(Game& g);
void pranks_menu(Game& g);
void crisis_meeting(Game& g);
void christmas_cup_invitation(Game& g);

}  // namespace rl
