/*
 * Turns the series, slot and season kept as floats into table and array indexes, so the own-club
 * accessors follow a change of club at once, and resets the season's columns.
 */
#include "state/game_state.h"

#include <cmath>

namespace rl {

namespace {
// Rounds to the nearest whole number instead of cutting off, so 2.9999 gives 3.
int index_of(float x) {
  return static_cast<int>(std::nearbyintf(x));
}
}  // namespace

// Anything but kLeague, even an unset 0, selects the division.
TeamTable& team_table(GameState& s, int series) {
  return series == kLeague ? s.league : s.division;
}

const TeamTable& team_table(const GameState& s, int series) {
  return series == kLeague ? s.league : s.division;
}

TeamTable& own_table(GameState& s) {
  return team_table(s, index_of(s.own_series));
}

int own_slot_index(const GameState& s) {
  return index_of(s.own_slot);
}

float& own_strength(GameState& s) {
  return own_table(s).strength[static_cast<size_t>(own_slot_index(s))];
}

float& own_points(GameState& s) {
  return own_table(s).points[static_cast<size_t>(own_slot_index(s))];
}

const std::string& own_team_name(const GameState& s) {
  return team_table(s, index_of(s.own_series)).name[static_cast<size_t>(own_slot_index(s))];
}

// Names, strengths and positions stay as they are.
void reset_season_tables(GameState& s) {
  for (TeamTable* t : {&s.league, &s.division}) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      t->wins[slot] = 0;
      t->ties[slot] = 0;
      t->losses[slot] = 0;
      t->goals_for[slot] = 0;
      t->goals_against[slot] = 0;
      t->points[slot] = 0;
      t->temp_modifier[slot] = 0;
      t->temp_modifier_days[slot] = 0;
    }
  }
}

float difficulty_gate_adjust(const GameState& s) {
  if (s.difficulty == 1) {
    return 3000;
  }
  if (s.difficulty == 4) {
    return -3000;
  }
  return 0;
}

int season_index(const GameState& s) {
  const int n = index_of(s.season);
  // Season 101 gives 100 and a negative one 0, so the result always fits a BySeason array.
  return n < 0 ? 0 : (n > kSeasons ? kSeasons : n);
}

}  // namespace rl
