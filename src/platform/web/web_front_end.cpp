#include "platform/web/web_front_end.h"

#include <emscripten.h>

#include "platform/picture.h"
#include "platform/text.h"

// The page's side of these calls is in web/page.js (Module.rl...).
EM_JS(void, rl_web_present, (const std::uint32_t* cells, int row, int col, int waiting), {
  Module.rlPresent(HEAPU32.subarray(cells >> 2, (cells >> 2) + 2000), row, col, waiting);
});
EM_ASYNC_JS(int, rl_web_next_key, (), { return await Module.rlNextKey(); });
EM_JS(void, rl_web_picture, (const std::uint8_t* rgb), {
  Module.rlPicture(HEAPU8.subarray(rgb, rgb + 320 * 200 * 3));
});
EM_JS(void, rl_web_text_mode, (), { Module.rlTextMode(); });
EM_JS(void, rl_web_discard_keys, (), { Module.rlDiscardKeys(); });

namespace rl::web {

namespace {
// What the page's script hands over besides characters.
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
// A frame of an animation takes this long, as in a terminal, and the page is drawn at most
// this often in one (the display's refresh).
constexpr double kFrameMs = 1.0;
constexpr double kRefreshMs = 16.0;
}  // namespace

void WebFrontEnd::present(const Screen& screen, Waiting waiting) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      const Screen::Cell cell = screen.cell(r, c);
      cells_[static_cast<size_t>((r - 1) * Screen::kCols + c - 1)] =
          static_cast<std::uint32_t>(cell.ch) << 4 | cell.color;
    }
  }
  rl_web_present(cells_.data(), screen.row(), screen.col(), static_cast<int>(waiting));
  last_present_ = emscripten_get_now();
}

std::optional<std::string> WebFrontEnd::read_line(Screen& screen, int max_chars) {
  before_wait();
  std::u32string typed;
  for (;;) {
    present(screen, Waiting::line);
    const int key = rl_web_next_key();
    if (key == kEnter) {
      present(screen, Waiting::nothing);
      return encode_utf8(typed);
    }
    if (key == kBackspace) {
      if (!typed.empty()) {
        typed.pop_back();
        screen.erase_back();
      }
      continue;
    }
    const auto c = static_cast<char32_t>(key);
    if (key > 0 && !is_control_char(c) && key <= 0x10FFFF && !(key >= 0xD800 && key <= 0xDFFF) &&
        static_cast<int>(typed.size()) < max_chars) {
      typed += c;
      screen.put_char(c);
    }
  }
}

bool WebFrontEnd::wait_key(Screen& screen) {
  before_wait();
  // Keys typed ahead are no answer to this wait.
  rl_web_discard_keys();
  // Under a picture the page keeps the cells for when the text screen comes back.
  present(screen, Waiting::key);
  (void)rl_web_next_key();
  return true;
}

void WebFrontEnd::frame(const Screen& screen) {
  // As fast as the game draws, but each frame counts kFrameMs, so that the animation lasts as
  // long as in a terminal: once a refresh's worth of frames is drawn, the page is given the
  // screen and the game sleeps until the clock has caught up (the page draws meanwhile).
  animation_ms_ += kFrameMs;
  if (animation_ms_ < kRefreshMs) {
    return;
  }
  const double elapsed = emscripten_get_now() - last_present_;
  present(screen, Waiting::nothing);
  const double ahead = animation_ms_ - elapsed;
  animation_ms_ = 0;
  emscripten_sleep(ahead > 1 ? static_cast<unsigned>(ahead) : 1);
}

void WebFrontEnd::show_picture(const Picture& picture) {
  const std::vector<std::uint8_t> rgb = picture.to_rgb();
  rl_web_picture(rgb.data());
}

void WebFrontEnd::text_mode(const Screen&) {
  // The page keeps the picture until the text screen is next shown, as a terminal does.
  rl_web_text_mode();
}

void WebFrontEnd::finish(const Screen& screen) {
  present(screen, Waiting::nothing);
}

}  // namespace rl::web
