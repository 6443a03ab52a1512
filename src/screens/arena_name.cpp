/*
 * Clears the screen, asks, and stores the answer in the game's state.
 */
#include "screens/arena_name.h"

namespace rl {

void ask_arena_name(Game& g) {
  g.con.color(14);
  g.con.cls();
  g.con.print_line(tr("Anna nimi jäähallillesi! (Return = 'Ravo Arena')"));
  g.con.color(8);
  g.s.arena_name = g.con.input_text("");
  if (g.s.arena_name.empty()) {
    // Keep this equal to the default quoted in the prompt.
    g.s.arena_name = "Ravo Arena";
  }
}

}  // namespace rl
