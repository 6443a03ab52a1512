#pragma once

#include "shell/game.h"
#include "state/save_format.h"

namespace rl {

// The program's entry into the game: title picture, data files, credits and the new-game
// questions, then the main loop.
void start_game(Game& g);
// A saved game goes on at the menu it was saved at, without the title picture and the
// questions (its clubs and names are in the save); a finished one shows its end again.
void resume_game(Game& g, const SavedGame& saved);
void show_credits(Game& g);
void ask_arena_name(Game& g);
void choose_difficulty(Game& g);
void ask_rivalries(Game& g);
void choose_team(Game& g);
// The four settings questions; also menu choice "66".
void ask_settings(Game& g);

}  // namespace rl
