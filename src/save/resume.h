#pragma once

#include "game/game.h"
#include "save/save_format.h"

namespace rl {

// A saved game goes on at the menu it was saved at, without the title picture and the
// questions (its clubs and names are in the save); a finished one shows its end again.
[[noreturn]] void resume_game(Game& g, const SavedGame& saved);

}  // namespace rl
