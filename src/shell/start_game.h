#pragma once

#include "game/game.h"

namespace rl {

// The program's entry into the game: title picture, data files, credits and the new-game
// questions, then the main loop.
void start_game(Game& g);
void show_credits(Game& g);
void choose_difficulty(Game& g);
void ask_rivalries(Game& g);
void choose_team(Game& g);
// The four settings questions; also menu choice "66".
void ask_settings(Game& g);

}  // namespace rl
