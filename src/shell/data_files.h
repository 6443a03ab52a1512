#pragma once

#include "game/game.h"

namespace rl {

// Reads the six data files in their order: teams.lge, teams.div, strenght.lge,
// strenght.div, manager.lst, halli.lst. A missing or short file stops with DataFileError.
void load_data_files(Game& g);

}  // namespace rl
