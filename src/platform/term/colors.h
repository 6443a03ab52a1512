#pragma once

#include <cstdint>

namespace rl::term {

// How the 16 colours of the text palette reach the terminal.
enum class ColorDepth {
  own,     // the terminal's own colours (8 or 16 of them), as its theme paints them
  cube,    // the classic VGA values, as the nearest entries of the 256-colour cube or grey ramp
  direct,  // the classic VGA values as 24-bit colours
  none,    // no colours at all (NO_COLOR): the text as it is
};

// How one colour of the 16-colour text palette is drawn on a terminal: a foreground colour
// number of the terminal (always below its COLORS), or a 24-bit colour where `direct`, and
// whether the cell is bold or dim. fg is -1 where no colour is set at all.
struct CellStyle {
  short fg = 7;
  bool bold = false;
  bool dim = false;
  bool direct = false;
  std::uint32_t rgb = 0;  // 0xRRGGBB, where direct
  bool operator==(const CellStyle&) const = default;
};

// What the terminal offers. colors is curses' COLORS (0 without colour support).
struct ColorCaps {
  int colors = 8;
  bool has_dim = false;
  ColorDepth depth = ColorDepth::own;
};

// The terminal's own number of the base colour under a palette colour 0..7 (the palette
// runs black, blue, green, cyan, red, magenta, brown, grey; terminals run black, red, green,
// yellow, blue, magenta, cyan, white).
short terminal_base_color(int palette_color);

// The classic VGA value of a palette colour 0..15, 0xRRGGBB (dark grey 0x555555, brown
// 0xAA5500).
std::uint32_t vga_rgb(int palette_color);

// The entry of the 256-colour palette (16..255: the 6 x 6 x 6 cube and the grey ramp, whose
// values every terminal shares, unlike those of 0..15) nearest to rgb.
short nearest_256(std::uint32_t rgb);

// palette_color is 0..15. With depth own and 16 colours or more, 8..15 are the terminal's
// bright colours; with fewer, a bright colour is its base colour in bold. Dark grey (8) is
// then drawn as dim white where the terminal can dim, or as plain light grey: bold black is
// invisible on many terminals and the game writes a lot in dark grey. With depth cube or
// direct every colour is its VGA value; with none, no colour and no attribute.
CellStyle style_for(int palette_color, const ColorCaps& caps);

// The black behind every cell, in the same terms as style_for's foreground.
CellStyle background_for(const ColorCaps& caps);

// The depth for a terminal of `colors` colours (curses' COLORS), from the environment's
// values (nullptr: unset): NO_COLOR set and not empty turns colours off; COLORTERM
// "truecolor" or "24bit", or a terminal description that says it takes 24-bit colours
// (rgb_flag), gives direct colours; 256 colours give the cube; fewer the terminal's own.
ColorDepth choose_depth(int colors, const char* no_color, const char* colorterm, bool rgb_flag);

}  // namespace rl::term
