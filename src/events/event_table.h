#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "game/game.h"

namespace rl {

// One row of the event catalogue: the draw numbers that lead to the event, and the event.
struct EventRow {
  std::vector<int> numbers;
  void (*run)(Game& g);
};

// The catalogue in the order in which its rows are tested.
std::span<const EventRow> event_catalogue();

// The rows of a table by draw number, in table order: a day's number finds its rows without
// a look through the whole table. It points into the rows, which must outlive it.
class EventIndex {
 public:
  explicit EventIndex(std::span<const EventRow> rows);
  // The rows whose numbers hold n, in table order, each once.
  std::span<const EventRow* const> rows_for(int n) const;

 private:
  std::vector<std::vector<const EventRow*>> by_number_;
};

// The catalogue's index, made once.
const EventIndex& event_catalogue_index();

// Runs every row whose numbers hold n, in table order (a number may belong to two rows).
void dispatch_event(Game& g, int n, const EventIndex& rows);

// The draw, the dispatch over rows and the closing line of every own match day.
void run_daily_event(Game& g, const EventIndex& rows);

}  // namespace rl
