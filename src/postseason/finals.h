#pragma once

#include "game/game.h"

namespace rl {

// The two semi-final winners of each bracket, the lower semi-final position first.
void choose_finalists(Game& g);
void finals_preview(Game& g);
// The preview, then game days until both finals have a club at 4 wins, then the champion.
void play_finals(Game& g);
void crown_champion(Game& g);

}  // namespace rl
