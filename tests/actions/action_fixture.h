#pragma once

#include <string>

#include "support/test_game.h"

namespace rl::test {

// The shipped clubs and names, the manager in league slot 1 on match day 5 with no money.
struct ActionGame : TestGame {
  ActionGame() {
    load_data();
    s().manager_name = "Testi";
    s().arena_name = "Ravo Arena";
    s().own_series = 1;
    s().own_slot = 1;
    s().match_day = 5;
    s().season = 1;
    s().arena_level = 1;
  }
  bool shows(const std::string& line) const { return text().find(line) != std::string::npos; }
  // The row of the screen at the n-th question (from 0), as it was when it was asked.
  std::string asked_row(size_t n, int r) const { return fe.snapshots().at(n).row_text(r); }
  // The line just above the n-th question (from 0): what the question answers.
  std::string line_before_question(size_t n) const {
    const Screen& shot = fe.snapshots().at(n);
    return shot.row_text(shot.row() - 1);
  }
};

}  // namespace rl::test
