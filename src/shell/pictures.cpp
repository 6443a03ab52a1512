#include "shell/pictures.h"

#include "platform/picture.h"

namespace rl {

void show_picture(Game& g, const std::string& base) {
  if (g.con.front_end().is_plain()) {
    // Nothing is shown, but a missing or broken picture file still stops the game.
    check_picture(g.files, base);
    return;
  }
  const Picture picture = load_picture(g.files, base);
  g.con.show_picture(picture);
}

void show_end_picture(Game& g) {
  show_picture(g, "zadazu");
  g.con.wait_key();
  g.con.text_mode();
}

}  // namespace rl
