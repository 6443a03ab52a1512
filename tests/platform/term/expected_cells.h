#pragma once

// The cells of a screen as a terminal should show it, in the form that
// `term_screen_sequence --cells` gives a pane's capture: one line per cell of 80 x 25 or of the
// rows a smaller terminal shows (row,
// column, character, the foreground (not for a blank), the background, bold or dim), the
// cursor last.

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/screen.h"
#include "platform/term/colors.h"
#include "platform/term/screen_writer.h"
#include "platform/text.h"

namespace rl::term::testing {

// A colour as the capture's reader names it.
inline std::string colour_name(const CellStyle& style) {
  if (style.fg < 0) {
    return "default";
  }
  if (style.direct) {
    return "rgb" + std::to_string(style.rgb >> 16 & 0xFF) + "," +
           std::to_string(style.rgb >> 8 & 0xFF) + "," + std::to_string(style.rgb & 0xFF);
  }
  return std::to_string(style.fg);
}

// DEPTH (own, cube, direct or none) on a terminal of `colors` colours that can dim.
inline ColorCaps caps_named(const std::string& depth, int colors) {
  ColorCaps caps;
  caps.colors = colors;
  caps.has_dim = true;
  caps.depth = depth == "cube"     ? ColorDepth::cube
               : depth == "direct" ? ColorDepth::direct
               : depth == "none"   ? ColorDepth::none
                                   : ColorDepth::own;
  return caps;
}

// The terminal's rows 1.. `rows` showing the screen's rows from first + 1 on (a terminal of
// fewer rows than the screen), the cursor counted on the terminal.
inline void print_expected_cells(std::ostream& out,
                                 const Screen& s,
                                 const ColorCaps& caps,
                                 int first = 0,
                                 int rows = Screen::kRows) {
  const std::string black = colour_name(background_for(caps));
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      const Screen::Cell cell = s.cell(first + r, c);
      const char32_t ch = shown_character(cell.ch);
      std::string text;
      append_utf8(text, ch);
      const CellStyle style = style_for(cell.color, caps);
      out << r << ' ' << c << " [" << text << "] "
          << (ch == U' ' ? std::string("-") : colour_name(style)) << ' ' << black
          << (ch != U' ' && style.bold ? " bold" : "") << (ch != U' ' && style.dim ? " dim" : "")
          << '\n';
    }
  }
  out << "cursor " << std::min(s.col(), Screen::kCols) - 1 << ' ' << s.row() - 1 - first << '\n';
}

}  // namespace rl::term::testing
