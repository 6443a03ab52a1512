#pragma once

#include "state/game_state.h"

namespace rl {

// A copy of the game's state that is brought up to date again and again, as the save's
// writer keeps one per buffer: each update makes it equal to the game's state, field for
// field, but copies of the history by season only the entries that can have changed since
// this copy's last update.
//
// Within one game the history is written only at the current season's entry (the
// post-season's results and marks, the own season's record) and at the season before it
// (the own club's new name goes with last season's title), and the season never goes back.
// So between two updates at seasons a and b (a <= b) only entries a - 1 .. b can differ;
// everything else of the copy is assigned whole. An update at a season before the last
// one, and the first update, copy the whole history.
class StateCopy {
 public:
  void update(const GameState& from);
  const GameState& state() const { return state_; }

 private:
  GameState state_;
  int history_season_ = -1;  // season index of the last update; -1: none yet
};

}  // namespace rl
