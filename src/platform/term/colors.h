#pragma once

namespace rl::term {

// How one colour of the 16-colour text palette is drawn on a terminal: a foreground colour
// number of the terminal (always below its COLORS) and whether the cell is bold or dim.
struct CellStyle {
  short fg = 7;
  bool bold = false;
  bool dim = false;
  bool operator==(const CellStyle&) const = default;
};

// What the terminal offers. colors is curses' COLORS (0 without colour support).
struct ColorCaps {
  int colors = 8;
  bool has_dim = false;
};

// The terminal's own number of the base colour under a palette colour 0..7 (the palette
// runs black, blue, green, cyan, red, magenta, brown, grey; terminals run black, red, green,
// yellow, blue, magenta, cyan, white).
short terminal_base_color(int palette_color);

// palette_color is 0..15. With 16 colours or more, 8..15 are the terminal's bright colours;
// with fewer, a bright colour is its base colour in bold. Dark grey (8) is then drawn as dim
// white where the terminal can dim, or as plain light grey: bold black is invisible on many
// terminals and the game writes a lot in dark grey.
CellStyle style_for(int palette_color, const ColorCaps& caps);

}  // namespace rl::term
