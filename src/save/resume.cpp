/*
 * Restores the saved game state, but not the random generator's, then enters the main loop.
 */
#include "save/resume.h"

#include "shell/main_loop.h"

namespace rl {

void resume_game(Game& g, const SavedGame& saved) {
  g.s = saved.state;
  g.con.cls();
  g.con.text_mode();
  g.con.color(8);
  resume_main_loop(g, saved.info.finished);
}

}  // namespace rl
