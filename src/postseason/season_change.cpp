/*
 * Swaps two clubs between the series by name and strength alone; points, positions and goals stay
 * with the slots. The manager's series and slot are then changed if his club is one of the two.
 */
#include "postseason/season_change.h"

#include <utility>

#include "platform/numbers.h"

namespace rl {

void exchange_clubs(Game& g, int league_slot, int division_slot) {
  GameState& s = g.s;
  const auto l = static_cast<size_t>(league_slot);
  const auto d = static_cast<size_t>(division_slot);
  std::swap(s.league.name[l], s.division.name[d]);
  std::swap(s.league.strength[l], s.division.strength[d]);
  // Both values are read before either is changed, so the tests below see where the manager stood.
  // A manager of a third club stays put.
  const int own_series = to_index(s.own_series);
  const int own_slot = own_slot_index(s);
  if (own_series == kDivision && own_slot == division_slot) {
    s.own_series = kLeague;
    s.own_slot = static_cast<float>(league_slot);
  } else if (own_series == kLeague && own_slot == league_slot) {
    s.own_series = kDivision;
    s.own_slot = static_cast<float>(division_slot);
  }
}

}  // namespace rl
