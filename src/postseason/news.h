#pragma once

#include "game/game.h"

namespace rl {

// Own prize money, the other league clubs' rewards and the league's chance items.
void league_news(Game& g);
// The relegated club's losses, the division's chance items and the rescue of weak clubs.
void division_news(Game& g);

}  // namespace rl
