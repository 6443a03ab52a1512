/*
 * Turns one random number per match day into calls of event functions. The index maps a draw
 * number to the catalogue rows that hold it, so the day's run is a draw, a lookup, the row calls
 * and a closing line. A number without rows leads straight to the closing line.
 */
#include "events/daily_event.h"

#include <algorithm>

#include "events/event_table.h"
#include "platform/numbers.h"

namespace rl {

EventIndex::EventIndex(std::span<const EventRow> rows) {
  for (const EventRow& row : rows) {
    for (const int n : row.numbers) {
      if (n < 0) {
        continue;  // no draw gives it
      }
      if (static_cast<size_t>(n) >= by_number_.size()) {
        by_number_.resize(static_cast<size_t>(n) + 1);
      }
      auto& list = by_number_[static_cast<size_t>(n)];
      // Looking at the last entry is enough: rows are added one after another, so repeats of one
      // row lie next to each other.
      if (list.empty() || list.back() != &row) {  // a number twice in a row runs it once
        list.push_back(&row);
      }
    }
  }
}

std::span<const EventRow* const> EventIndex::rows_for(int n) const {
  if (n < 0 || static_cast<size_t>(n) >= by_number_.size()) {
    return {};
  }
  return by_number_[static_cast<size_t>(n)];
}

const EventIndex& event_catalogue_index() {
  static const EventIndex index(event_catalogue());
  return index;
}

void dispatch_event(Game& g, int n, const EventIndex& rows) {
  for (const EventRow* row : rows.rows_for(n)) {
    row->run(g);
  }
}

void run_daily_event(Game& g, const EventIndex& rows) {
  g.con.color(14);
  // Gives 1 to 321, and the catalogue has no row for 321.
  const int n = to_index(cint(g.rng.rnd() * 320) + 1);
  dispatch_event(g, n, rows);
  g.con.color(8);
  // Decoded once: it ends every match day.
  static constexpr NarrowText kQuietWeek(N_("Viikko jatkuu rauhallisesti..."));
  g.con.print_line(kQuietWeek);
  g.con.wait_return();
}

void daily_event(Game& g) {
  run_daily_event(g, event_catalogue_index());
}

}  // namespace rl
