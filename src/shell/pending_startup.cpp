// Placeholder bodies until the start-up and main-menu screens are written.
#include "platform/errors.h"
#include "shell/data_files.h"
#include "shell/main_loop.h"
#include "shell/pictures.h"
#include "shell/start_game.h"

namespace rl {

// The picture stays up until a key is pressed; only then is the screen cleared and put back in
// text mode.
void start_game(Game& g) {
  show_picture(g, "ravo26");
  g.con.wait_key();
  g.con.cls();
  g.con.text_mode();
  g.con.color(8);
  load_data_files(g);
  main_loop(g);
}
void show_credits(Game&) {}
void ask_arena_name(Game&) {}
void choose_difficulty(Game&) {}
void ask_rivalries(Game&) {}
void choose_team(Game&) {}
void ask_settings(Game&) {}

// Compares the answer as text: anything but "99", so "099" too, clears the screen and asks again.
void main_loop(Game& g) {
  for (;;) {
    g.con.cls();
    g.con.color(14);
    g.con.print_line("RAVOLIIGA'26 v0.99B");
    g.con.color(7);
    g.s.menu_choice = g.con.input_text("TEE VALINTASI, MANAGERI... ", false);
    if (g.s.menu_choice == "99") {
      // Waits for a key and restores the text screen before the program ends.
      show_end_picture(g);
      end_program(g, 0);
    }
  }
}
void before_menu_checks(Game&) {}
void show_main_menu(Game&) {}

}  // namespace rl
