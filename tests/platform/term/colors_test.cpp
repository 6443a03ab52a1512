#include "platform/term/colors.h"

#include <gtest/gtest.h>

namespace rl::term {
namespace {

TEST(TermColors, PaletteOrderBecomesTerminalOrder) {
  struct Case {
    int palette;
    ColorCaps caps;
    CellStyle expected;
  };
  const Case cases[] = {
      // 16 colours or more: the bright colours directly, never bold.
      {0, {256, true}, {0, false, false}},
      {1, {256, true}, {4, false, false}},  // blue
      {3, {256, true}, {6, false, false}},  // cyan
      {4, {256, true}, {1, false, false}},  // red
      {6, {256, true}, {3, false, false}},  // brown is the terminal's yellow
      {7, {16, false}, {7, false, false}},
      {8, {16, false}, {8, false, false}},    // dark grey
      {9, {16, false}, {12, false, false}},   // light blue
      {12, {256, true}, {9, false, false}},   // light red
      {14, {16, false}, {11, false, false}},  // yellow
      {15, {256, true}, {15, false, false}},
      // 8 colours: bright is the base colour in bold.
      {9, {8, true}, {4, true, false}},
      {11, {8, true}, {6, true, false}},
      {14, {8, false}, {3, true, false}},
      {15, {8, false}, {7, true, false}},
      {2, {8, false}, {2, false, false}},
      // Dark grey: dim white where the terminal dims, light grey otherwise; never bold black.
      {8, {8, true}, {7, false, true}},
      {8, {8, false}, {7, false, false}},
      // Out of range numbers are held to the palette.
      {99, {256, false}, {15, false, false}},
      {-3, {256, false}, {0, false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(style_for(c.palette, c.caps), c.expected)
        << "palette " << c.palette << " with " << c.caps.colors << " colours";
  }
}

TEST(TermColors, NoColourNumberBeyondTheTerminalsAndAllSixteenApart) {
  for (int colors : {8, 16, 88, 256}) {
    for (bool dim : {false, true}) {
      const ColorCaps caps{colors, dim};
      for (int p = 0; p < 16; ++p) {
        const CellStyle s = style_for(p, caps);
        EXPECT_GE(s.fg, 0);
        EXPECT_LT(s.fg, colors) << "palette " << p;
        if (p != 0) {
          EXPECT_FALSE(s.fg == 0 && !s.bold && !s.dim)
              << "palette " << p << " would be black on black";
        }
        for (int q = 0; q < p; ++q) {
          // With 16 colours every palette colour is its own; with 8 only grey may share.
          if (colors >= 16 || !(q == 7 && p == 8 && !dim)) {
            EXPECT_FALSE(style_for(q, caps) == s)
                << "palette " << q << " and " << p << " look alike";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace rl::term

namespace rl::term {
namespace {

// The 16 colours are the classic VGA ones: the base colours of 0 and 0xAA a channel (brown
// with its green halved), the bright ones the base colour plus 0x55 in every channel.
TEST(TermColors, PaletteIsTheVgaOne) {
  EXPECT_EQ(vga_rgb(0), 0x000000u);
  EXPECT_EQ(vga_rgb(6), 0xAA5500u);  // brown, not dark yellow
  EXPECT_EQ(vga_rgb(8), 0x555555u);  // dark grey
  EXPECT_EQ(vga_rgb(15), 0xFFFFFFu);
  for (int p = 0; p < 8; ++p) {
    const std::uint32_t base = vga_rgb(p);
    for (int shift : {0, 8, 16}) {
      const std::uint32_t ch = base >> shift & 0xFF;
      EXPECT_TRUE(ch == 0 || ch == 0xAA || (p == 6 && shift == 8 && ch == 0x55)) << p;
    }
    if (p != 6) {
      EXPECT_EQ(vga_rgb(p + 8), base + 0x555555u) << "palette " << p + 8;
    }
  }
}

// The nearest entry of the cube (16..231) or grey ramp (232..255), found here the long way.
short nearest_by_hand(std::uint32_t rgb) {
  const int levels[6] = {0, 95, 135, 175, 215, 255};
  long best = -1;
  short best_index = 0;
  for (int i = 16; i < 256; ++i) {
    int r, g, b;
    if (i >= 232) {
      r = g = b = 8 + 10 * (i - 232);
    } else {
      r = levels[(i - 16) / 36];
      g = levels[(i - 16) / 6 % 6];
      b = levels[(i - 16) % 6];
    }
    const long dr = static_cast<long>(rgb >> 16 & 0xFF) - r;
    const long dg = static_cast<long>(rgb >> 8 & 0xFF) - g;
    const long db = static_cast<long>(rgb & 0xFF) - b;
    const long d = dr * dr + dg * dg + db * db;
    if (best < 0 || d < best) {
      best = d;
      best_index = static_cast<short>(i);
    }
  }
  return best_index;
}

TEST(TermColors, CubeEntriesAreTheNearest) {
  // Known answers: the greys go to the ramp, black and white to the cube's corners.
  EXPECT_EQ(nearest_256(vga_rgb(0)), 16);
  EXPECT_EQ(nearest_256(vga_rgb(7)), 248);  // #A8A8A8
  EXPECT_EQ(nearest_256(vga_rgb(8)), 240);  // #585858
  EXPECT_EQ(nearest_256(vga_rgb(15)), 231);
  EXPECT_EQ(nearest_256(vga_rgb(6)), 130);  // #AF5F00
  for (std::uint32_t rgb = 0; rgb <= 0xFFFFFF; rgb += 0x0A0B07) {
    EXPECT_EQ(nearest_256(rgb), nearest_by_hand(rgb)) << std::hex << rgb;
  }
  // 256 colours and true colour: every palette colour its own, none from 0..15 (whose
  // values the terminal's theme sets), black behind.
  for (ColorDepth depth : {ColorDepth::cube, ColorDepth::direct}) {
    const ColorCaps caps{256, true, depth};
    EXPECT_EQ(background_for(caps).fg, 16);
    for (int p = 0; p < 16; ++p) {
      const CellStyle s = style_for(p, caps);
      EXPECT_GE(s.fg, 16);
      EXPECT_FALSE(s.bold || s.dim);
      EXPECT_EQ(s.direct, depth == ColorDepth::direct);
      if (s.direct) {
        EXPECT_EQ(s.rgb, vga_rgb(p));
      }
      for (int q = 0; q < p; ++q) {
        EXPECT_FALSE(style_for(q, caps) == s) << q << " and " << p;
      }
    }
  }
}

TEST(TermColors, DepthFromTheTerminalAndTheEnvironment) {
  struct Case {
    int colors;
    const char* no_color;
    const char* colorterm;
    bool rgb_flag;
    ColorDepth expected;
  };
  const Case cases[] = {
      {256, nullptr, nullptr, false, ColorDepth::cube},
      {256, nullptr, "truecolor", false, ColorDepth::direct},
      {256, nullptr, "24bit", false, ColorDepth::direct},
      {256, nullptr, "yes", false, ColorDepth::cube},
      {256, nullptr, nullptr, true, ColorDepth::direct},  // terminfo RGB or Tc
      {16, nullptr, nullptr, false, ColorDepth::own},
      {8, nullptr, nullptr, false, ColorDepth::own},
      {88, nullptr, nullptr, false, ColorDepth::own},
      {8, nullptr, "truecolor", false, ColorDepth::direct},
      {0, nullptr, "truecolor", false, ColorDepth::own},  // no colours at all: as today
      // NO_COLOR set and not empty: no colours, whatever else says so.
      {256, "1", "truecolor", true, ColorDepth::none},
      {8, "anything", nullptr, false, ColorDepth::none},
      {256, "", nullptr, false, ColorDepth::cube},  // empty: as if unset
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choose_depth(c.colors, c.no_color, c.colorterm, c.rgb_flag), c.expected)
        << c.colors << " colours, NO_COLOR=" << (c.no_color ? c.no_color : "(unset)")
        << " COLORTERM=" << (c.colorterm ? c.colorterm : "(unset)") << " rgb " << c.rgb_flag;
  }
  const CellStyle none = style_for(12, ColorCaps{256, true, ColorDepth::none});
  EXPECT_EQ(none.fg, -1);
  EXPECT_FALSE(none.bold || none.dim);
}

}  // namespace
}  // namespace rl::term
