/*
 * Maps a palette number 0..15 to a terminal foreground, with bold or dim standing in below 16
 * colours.
 */
#include "platform/term/colors.h"

#include <algorithm>

namespace rl::term {

namespace {
// Swaps bits 0 and 2: 1 becomes 4, 6 becomes 3.
constexpr short kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}

short terminal_base_color(int palette_color) {
  return kBase[std::clamp(palette_color, 0, 7)];
}

CellStyle style_for(int palette_color, const ColorCaps& caps) {
  const int c = std::clamp(palette_color, 0, 15);
  const short base = terminal_base_color(c & 7);
  const bool bright = c >= 8;
  CellStyle style;
  if (caps.colors >= 16) {
    style.fg = static_cast<short>(bright ? base + 8 : base);
    return style;
  }
  // Its base is 0, which even in bold could vanish on black.
  if (c == 8) {
    style.fg = caps.colors >= 8 ? 7 : 0;
    style.dim = caps.has_dim;
    return style;
  }
  // Fewer than 8 colours: only the attributes tell colours apart.
  style.fg = caps.colors >= 8 ? base : 0;
  style.bold = bright;
  return style;
}

}  // namespace rl::term
