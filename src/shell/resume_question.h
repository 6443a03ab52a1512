#pragma once

#include <ctime>

#include "game/game.h"

namespace rl {

// At a start that finds an unfinished game in the player's own save: a screen that names it
// (manager, club, series, season, money, when it was saved) and asks whether to go on with
// it. true: go on; false: a new game (the caller keeps the old file aside). Asks again until
// the answer is yes or no (is_yes, is_no: "k" or "e", in English "y" or "n" as well).
bool ask_go_on(Game& g, const GameState& saved, std::time_t saved_at);

}  // namespace rl
