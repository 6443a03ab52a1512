#pragma once

#include "shell/game.h"

namespace rl {

// Seasons and menus until the game ends; never returns normally.
void main_loop(Game& g);
void before_menu_checks(Game& g);
void show_main_menu(Game& g);

}  // namespace rl
