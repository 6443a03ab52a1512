#pragma once

#include "game/game.h"

namespace rl {

class HallOfFame;

// The hall of fame that the game's end and a "99" after a finished season go to; none (the
// default) keeps no record. Kept for this game alone (a replay of it adds nothing).
void keep_hall_of_fame(const Game& g, HallOfFame* fame);

// Seasons and menus until the game ends; never returns normally.
void main_loop(Game& g);
// A resumed game: on at the menu where it was saved, or straight to the end of a finished one.
[[noreturn]] void resume_main_loop(Game& g, bool finished);
void before_menu_checks(Game& g);
void show_main_menu(Game& g);

}  // namespace rl
