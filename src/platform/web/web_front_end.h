#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/front_end.h"

namespace rl::web {

// The page: the screen's cells go to the page's script, which draws them on a canvas, and
// the keys come back from it one at a time. A wait for a key is a promise the script keeps
// when the player types (Asyncify suspends the game meanwhile), so the page does nothing
// while the player thinks.
class WebFrontEnd : public FrontEnd {
 public:
  std::optional<std::string> read_line(Screen& screen, int max_chars) override;
  bool wait_key(Screen& screen) override;
  void frame(const Screen& screen) override;
  void show_picture(const Picture& picture) override;
  void text_mode(const Screen& screen) override;
  void finish(const Screen& screen) override;

 private:
  enum class Waiting { nothing = 0, line = 1, key = 2 };
  // The whole screen to the page: one word a cell, the character times 16 plus its colour.
  void present(const Screen& screen, Waiting waiting);
  std::vector<std::uint32_t> cells_ = std::vector<std::uint32_t>(Screen::kRows * Screen::kCols);
  double last_present_ = 0;  // ms, emscripten_get_now
  double animation_ms_ = 0;  // the frames drawn since the last one shown, in their time
};

}  // namespace rl::web
