#pragma once

#include <string>

#include "game/game.h"

namespace rl {

// Shows the picture pair base + ".pal" / base + ".kuv" full-screen. A missing file stops
// with DataFileError "File not found".
void show_picture(Game& g, const std::string& base);
// The end picture "zadazu": shown, a key waited for, then back to the text screen.
void show_end_picture(Game& g);

}  // namespace rl
