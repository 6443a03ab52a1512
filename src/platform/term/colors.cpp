/*
 * Turns a palette colour and the terminal's capabilities into the colour number, RGB value and
 * attributes a cell is drawn with. choose_depth picks the depth, which the caller stores in
 * ColorCaps; style_for then branches on it. Cube and direct depths read a table built at compile
 * time by the same search that nearest_256 runs on demand. Own depth goes through the reordering
 * table and falls back on bold or dim when colours are few. Nothing here keeps mutable state.
 */
#include "platform/term/colors.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace rl::term {

namespace {
// Swaps bits 0 and 2 of the index, blue and red: 1 becomes 4, 3 becomes 6, and 2 stays.
constexpr short kBase[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr std::uint32_t kVga[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// The levels of the cube's six steps.
constexpr int kCube[6] = {0, 95, 135, 175, 215, 255};

constexpr int channel(std::uint32_t rgb, int shift) {
  return static_cast<int>((rgb >> shift) & 0xFF);
}

constexpr int distance(std::uint32_t a, std::uint32_t b) {
  int sum = 0;
  for (int shift : {16, 8, 0}) {
    const int d = channel(a, shift) - channel(b, shift);
    sum += d * d;
  }
  return sum;
}

// index must be 16..255; a lower one would make i negative and read outside kCube. Entry 124 gives
// i = 108, steps 3, 0, 0, so 0xAF0000; the greys run from 8 at 232 to 238 at 255.
constexpr std::uint32_t entry_rgb(int index) {
  if (index >= 232) {
    const auto level = static_cast<std::uint32_t>(8 + 10 * (index - 232));
    return level << 16 | level << 8 | level;
  }
  const int i = index - 16;
  return static_cast<std::uint32_t>(kCube[i / 36]) << 16 |
         static_cast<std::uint32_t>(kCube[i / 6 % 6]) << 8 |
         static_cast<std::uint32_t>(kCube[i % 6]);
}

constexpr short nearest_entry(std::uint32_t rgb) {
  int best = 16;
  int best_distance = distance(rgb, entry_rgb(16));
  for (int index = 17; index < 256; ++index) {
    const int d = distance(rgb, entry_rgb(index));
    // Strictly less, so the lowest index wins a tie. 0xAAAAAA ends at grey 248 (168 per channel,
    // distance 12), not at the cube's 175 (distance 75).
    if (d < best_distance) {
      best = index;
      best_distance = d;
    }
  }
  return static_cast<short>(best);
}

// The palette's colours as the 256-colour entries nearest them, found once by the compiler
// (the search is 240 comparisons, and a terminal start asks for each colour many times).
constexpr std::array<short, 16> kVgaNearest = [] {
  std::array<short, 16> table{};
  for (int c = 0; c < 16; ++c) {
    table[static_cast<size_t>(c)] = nearest_entry(kVga[c]);
  }
  return table;
}();

}  // namespace

// Clamping turns 8..15 into 7, so a bright colour has to lose its bright bit first, as style_for
// does with c & 7.
short terminal_base_color(int palette_color) {
  return kBase[std::clamp(palette_color, 0, 7)];
}

std::uint32_t vga_rgb(int palette_color) {
  return kVga[std::clamp(palette_color, 0, 15)];
}

short nearest_256(std::uint32_t rgb) {
  return nearest_entry(rgb);
}

CellStyle style_for(int palette_color, const ColorCaps& caps) {
  const int c = std::clamp(palette_color, 0, 15);
  CellStyle style;
  switch (caps.depth) {
    case ColorDepth::none:
      style.fg = -1;
      return style;
    case ColorDepth::direct:
      style.direct = true;
      style.rgb = vga_rgb(c);
      style.fg = kVgaNearest[static_cast<size_t>(c)];
      return style;
    case ColorDepth::cube:
      style.fg = kVgaNearest[static_cast<size_t>(c)];
      return style;
    case ColorDepth::own:
      break;
  }
  // Colour 12 has base 1: it becomes 9 with 16 colours, and bold 1 with 8.
  const short base = terminal_base_color(c & 7);
  const bool bright = c >= 8;
  if (caps.colors >= 16) {
    style.fg = static_cast<short>(bright ? base + 8 : base);
    return style;
  }
  // Must come before the bold fallback, which would turn 8 into bold 0.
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

// The background's number is returned in fg: 0 with own, 16 with cube or direct, -1 with none.
CellStyle background_for(const ColorCaps& caps) {
  CellStyle style = style_for(0, caps);
  style.bold = style.dim = false;
  return style;
}

ColorDepth choose_depth(int colors, const char* no_color, const char* colorterm, bool rgb_flag) {
  if (no_color != nullptr && *no_color != '\0') {
    return ColorDepth::none;
  }
  const bool says_direct = colorterm != nullptr && (std::strcmp(colorterm, "truecolor") == 0 ||
                                                    std::strcmp(colorterm, "24bit") == 0);
  // Below 8 colours the claim of 24-bit support is ignored and the result is own.
  if (colors >= 8 && (says_direct || rgb_flag)) {
    return ColorDepth::direct;
  }
  if (colors >= 256) {
    return ColorDepth::cube;
  }
  return ColorDepth::own;
}

}  // namespace rl::term
