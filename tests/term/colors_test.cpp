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
