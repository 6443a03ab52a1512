#pragma once

#include "game/game.h"

namespace rl {

void rank_league(Game& g);
void rank_division(Game& g);
// Draw the table and wait for RETURN; with menu_choice "6" only the positions are computed.
void show_league_table(Game& g);
void show_division_table(Game& g);
void show_next_fixtures(Game& g);
void show_all_strengths(Game& g);

}  // namespace rl
