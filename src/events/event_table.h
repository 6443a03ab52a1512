#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "shell/game.h"

namespace rl {

// One row of the event catalogue: the draw numbers that lead to the event, and the event.
struct EventRow {
  std::vector<int> numbers;
  void (*run)(Game& g);
};

// The catalogue in the order in which its rows are tested.
std::span<const EventRow> event_catalogue();

// Runs every row whose numbers hold n, in table order (a number may belong to two rows).
void dispatch_event(Game& g, int n, std::span<const EventRow> rows);

// The draw, the dispatch over rows and the closing line of every own match day.
void run_daily_event(Game& g, std::span<const EventRow> rows);

}  // namespace rl
