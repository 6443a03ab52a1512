#include "events/daily_event.h"

#include <algorithm>

#include "events/event_table.h"
#include "platform/numbers.h"

namespace rl {

void dispatch_event(Game& g, int n, std::span<const EventRow> rows) {
  for (const EventRow& row : rows) {
    if (std::find(row.numbers.begin(), row.numbers.end(), n) != row.numbers.end()) {
      row.run(g);
    }
  }
}

void run_daily_event(Game& g, std::span<const EventRow> rows) {
  g.con.color(14);
  const int n = to_index(cint(g.rng.rnd() * 320) + 1);
  dispatch_event(g, n, rows);
  g.con.color(8);
  g.con.print_line("Viikko jatkuu rauhallisesti...");
  g.con.wait_return();
}

void daily_event(Game& g) {
  run_daily_event(g, event_catalogue());
}

}  // namespace rl
