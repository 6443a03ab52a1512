#pragma once

#include <array>

#include "game/game.h"

namespace rl {

// The 22-day double round robin: row d holds the six (home, away) pairs of cycle day d.
using FixtureDay = std::array<std::array<int, 2>, 6>;
extern const std::array<FixtureDay, 23> kFixtures;  // row 0 unused

// Copies the pairs of cycle_day into day_pairs; a cycle day outside 1..22 changes nothing.
void set_day_fixtures(Game& g);

}  // namespace rl
