// Draws the title picture "ravo26" and the end picture "zadazu" as palette text (.pal)
// and memory image (.kuv) files into the folder given as the only argument.
//
// Both pictures are painted in full colour with anti-aliased shapes (every shape is a set
// of 4 x 4 samples per pixel), then reduced to 256 colours of 6-bit intensities by a
// median cut. They are shown mostly as colour symbols at 80 x 25 terminal cells (4 x 8
// pixels each), so they rely on large shapes and big lettering rather than fine detail.
// Everything is deterministic: the same program always writes the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kW = 320;
constexpr int kH = 200;
constexpr int kSub = 4;  // samples per pixel along each axis
constexpr int kMW = kW * kSub;
constexpr int kMH = kH * kSub;

struct Rgb {
  float r = 0, g = 0, b = 0;
};

Rgb operator*(Rgb c, float k) {
  return {c.r * k, c.g * k, c.b * k};
}
Rgb operator+(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
Rgb mix(Rgb a, Rgb b, float t) {
  return a * (1 - t) + b * t;
}
Rgb hex(unsigned v) {
  return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
}
float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
float smooth(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// A small deterministic generator for the crowd and the ice texture.
struct Lcg {
  std::uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
};

class Canvas {
 public:
  Canvas() : px_(kW * kH) {}
  Rgb& at(int x, int y) { return px_[y * kW + x]; }
  const Rgb& at(int x, int y) const { return px_[y * kW + x]; }
  void blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= kW || y >= kH || a <= 0) {
      return;
    }
    at(x, y) = mix(at(x, y), c, clamp01(a));
  }
  void add(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= kW || y >= kH) {
      return;
    }
    at(x, y) = at(x, y) + c;
  }

 private:
  std::vector<Rgb> px_;
};

// Coverage of one shape at 4 x 4 samples per pixel.
class Mask {
 public:
  Mask() : bits_(kMW * kMH, 0) {}

  // Sets every sample inside the pixel box [x0, x1) x [y0, y1) where inside(x, y) holds; the
  // sample positions are given in pixel units.
  void fill(int x0, int y0, int x1, int y1, const std::function<bool(float, float)>& inside) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, kW);
    y1 = std::min(y1, kH);
    for (int sy = y0 * kSub; sy < y1 * kSub; ++sy) {
      for (int sx = x0 * kSub; sx < x1 * kSub; ++sx) {
        if (inside((sx + 0.5f) / kSub, (sy + 0.5f) / kSub)) {
          bits_[sy * kMW + sx] = 1;
        }
      }
    }
  }
  void fill(const std::function<bool(float, float)>& inside) { fill(0, 0, kW, kH, inside); }

  void set(int sx, int sy) {
    if (sx >= 0 && sy >= 0 && sx < kMW && sy < kMH) {
      bits_[sy * kMW + sx] = 1;
    }
  }
  bool get(int sx, int sy) const {
    return sx >= 0 && sy >= 0 && sx < kMW && sy < kMH && bits_[sy * kMW + sx] != 0;
  }

  // Grows the shape by r samples in every direction (a square brush).
  Mask grown(int r) const {
    Mask across;
    for (int y = 0; y < kMH; ++y) {
      int last = -1000000;
      for (int x = 0; x < kMW + r; ++x) {
        if (x < kMW && get(x, y)) {
          last = x;
        }
        if (x - r >= 0 && x - last <= 2 * r) {
          across.bits_[y * kMW + x - r] = 1;
        }
      }
    }
    Mask out;
    for (int x = 0; x < kMW; ++x) {
      int last = -1000000;
      for (int y = 0; y < kMH + r; ++y) {
        if (y < kMH && across.get(x, y)) {
          last = y;
        }
        if (y - r >= 0 && y - last <= 2 * r) {
          out.bits_[(y - r) * kMW + x] = 1;
        }
      }
    }
    return out;
  }

  Mask shifted(int dx, int dy) const {
    Mask out;
    for (int y = 0; y < kMH; ++y) {
      for (int x = 0; x < kMW; ++x) {
        if (get(x - dx, y - dy)) {
          out.bits_[y * kMW + x] = 1;
        }
      }
    }
    return out;
  }

  float coverage(int x, int y) const {
    int n = 0;
    for (int j = 0; j < kSub; ++j) {
      for (int i = 0; i < kSub; ++i) {
        n += bits_[(y * kSub + j) * kMW + x * kSub + i];
      }
    }
    return static_cast<float>(n) / (kSub * kSub);
  }

  void paint(Canvas& c, const std::function<Rgb(int, int)>& colour, float alpha = 1) const {
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const float cov = coverage(x, y);
        if (cov > 0) {
          c.blend(x, y, colour(x, y), cov * alpha);
        }
      }
    }
  }
  void paint(Canvas& c, Rgb colour, float alpha = 1) const {
    paint(
        c, [colour](int, int) { return colour; }, alpha);
  }

 private:
  std::vector<std::uint8_t> bits_;
};

// ---------------------------------------------------------------------------------------
// Lettering: an own block font, 7 rows high, with two rows above for the dots of Ä and Ö.

struct Glyph {
  char32_t ch;
  std::array<const char*, 9> rows;  // rows 0 and 1 hold only diacritics
};

const Glyph kFont[] = {
    {U'A', {"", "", ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {U'C', {"", "", ".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {U'E', {"", "", "#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {U'G', {"", "", ".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {U'I', {"", "", "###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {U'K', {"", "", "#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {U'L', {"", "", "#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {U'O', {"", "", ".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'P', {"", "", "####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {U'R', {"", "", "####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {U'S', {"", "", ".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {U'T', {"", "", "#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {U'V', {"", "", "#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {U'Y', {"", "", "#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {U'Ä', {"#...#", "", ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {U'Ö', {"#...#", "", ".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'2', {"", "", ".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"}},
    {U'6', {"", "", "..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {U'!', {"", "", "##", "##", "##", "##", "##", "..", "##"}},
    {U'\'', {"", "", "##", "##", ".#", "..", "..", "..", ".."}},
    {U' ', {"", "", "...", "", "", "", "", "", ""}},
};

const Glyph& glyph(char32_t ch) {
  for (const Glyph& g : kFont) {
    if (g.ch == ch) {
      return g;
    }
  }
  std::fprintf(stderr, "make_pictures: no glyph for U+%04X\n", static_cast<unsigned>(ch));
  std::exit(1);
}

int glyph_width(const Glyph& g) {
  int w = 0;
  for (const char* row : g.rows) {
    w = std::max(w, static_cast<int>(std::string(row).size()));
  }
  return w;
}

// Width in pixels of a text at sx pixels per font column and gap columns between glyphs.
int text_width(const std::u32string& text, int sx, int gap) {
  int w = 0;
  for (char32_t ch : text) {
    w += glyph_width(glyph(ch)) * sx + gap;
  }
  return w - gap;
}

// The mask of a text whose cap line (font row 2) is at top; each font cell is sx x sy pixels.
Mask text_mask(const std::u32string& text, int left, int top, int sx, int sy, int gap) {
  Mask m;
  int x = left;
  for (char32_t ch : text) {
    const Glyph& g = glyph(ch);
    for (int row = 0; row < 9; ++row) {
      const std::string bits = g.rows[row];
      for (int col = 0; col < static_cast<int>(bits.size()); ++col) {
        if (bits[col] != '#') {
          continue;
        }
        // The dots of Ä and Ö sit in a shorter row just above the letter.
        const int y0 = row < 2 ? top - sy * 2 + sy / 3 : top + (row - 2) * sy;
        for (int sy2 = y0 * kSub; sy2 < (y0 + sy) * kSub; ++sy2) {
          for (int sx2 = (x + col * sx) * kSub; sx2 < (x + col * sx + sx) * kSub; ++sx2) {
            m.set(sx2, sy2);
          }
        }
      }
    }
    x += glyph_width(g) * sx + gap;
  }
  return m;
}

// Big lettering: a soft drop shadow, a dark outline and a vertical gradient fill with a
// light edge along the top of every stroke.
void draw_title_text(Canvas& c,
                     const std::u32string& text,
                     int top,
                     int sx,
                     int sy,
                     int gap,
                     Rgb top_colour,
                     Rgb bottom_colour,
                     Rgb outline) {
  // Strokes that start on the 4-pixel grid of the terminal cells stay crisp there.
  const int left = (kW - text_width(text, sx, gap)) / 2 / 4 * 4;
  const Mask body = text_mask(text, left, top, sx, sy, gap);
  const Mask edge = body.grown(2 * kSub);
  edge.shifted(3 * kSub, 3 * kSub).paint(c, Rgb{0, 0, 0}, 0.7f);
  edge.paint(c, outline);
  const float y0 = static_cast<float>(top);
  const float y1 = static_cast<float>(top + 7 * sy);
  body.paint(
      c, [&](int, int y) { return mix(top_colour, bottom_colour, clamp01((y - y0) / (y1 - y0))); });
  // A highlight where a stroke has empty space above it.
  Mask light;
  for (int y = 0; y < kMH; ++y) {
    for (int x = 0; x < kMW; ++x) {
      if (body.get(x, y) && !body.get(x, y - kSub)) {
        light.set(x, y);
      }
    }
  }
  light.paint(c, Rgb{1, 1, 0.9f}, 0.55f);
}

// ---------------------------------------------------------------------------------------
// The arena, seen from high up the stands on one long side: a 60 x 30 m rink in perspective.

struct View {
  float cx = 160;    // screen column of the rink's long axis centre
  float f = 429;     // focal length in pixels
  float h = 69.35f;  // camera height in metres
  float d = 100.7f;  // distance from the camera to the rink's centre line in metres
  float hy = -155.2f;

  float depth(float v) const { return d - v; }
  float sx(float u, float v) const { return cx + f * u / depth(v); }
  float sy(float v) const { return hy + f * h / depth(v); }
  // Screen point to floor point; false above the horizon.
  bool floor(float x, float y, float& u, float& v) const {
    if (y <= hy + 1) {
      return false;
    }
    const float z = f * h / (y - hy);
    v = d - z;
    u = (x - cx) * z / f;
    return true;
  }
};

constexpr float kHalfLength = 30;
constexpr float kHalfWidth = 15;
constexpr float kCorner = 8.5f;
constexpr float kGoalLine = 26;
constexpr float kBlueLine = 8.8f;

// Signed distance to the rink's rounded rectangle (negative inside), in metres.
float rink_distance(float u, float v, float grow = 0) {
  const float hx = kHalfLength + grow - (kCorner + grow);
  const float hz = kHalfWidth + grow - (kCorner + grow);
  const float qx = std::fabs(u) - hx;
  const float qz = std::fabs(v) - hz;
  const float ox = std::max(qx, 0.0f);
  const float oz = std::max(qz, 0.0f);
  return std::sqrt(ox * ox + oz * oz) + std::min(std::max(qx, qz), 0.0f) - (kCorner + grow);
}

Mask floor_mask(const View& view, const std::function<bool(float, float)>& inside) {
  Mask m;
  const int top = static_cast<int>(view.sy(-kHalfWidth - 2)) - 1;
  m.fill(0, top, kW, kH, [&](float x, float y) {
    float u = 0;
    float v = 0;
    return view.floor(x, y, u, v) && inside(u, v);
  });
  return m;
}

float ring(float u, float v, float cu, float cv, float r) {
  return std::fabs(std::hypot(u - cu, v - cv) - r);
}

struct Lamp {
  float x, y;
};

std::vector<Lamp> lamps() {
  std::vector<Lamp> out;
  for (int i = 0; i < 8; ++i) {
    out.push_back({20.0f + 40.0f * i, 6.0f});
  }
  return out;
}

struct ArenaStyle {
  bool crowd = true;  // heads in the stands, or empty seats
  float lights = 1;   // strength of the roof lights
  bool puck = true;
};

void draw_arena(Canvas& c, const View& view, const ArenaStyle& style) {
  const float far_edge = view.sy(-kHalfWidth);

  // The dark hall, a little lighter towards the rink.
  for (int y = 0; y < kH; ++y) {
    const Rgb row = mix(hex(0x03040c), hex(0x0b1330), clamp01(y / far_edge));
    for (int x = 0; x < kW; ++x) {
      c.at(x, y) = row;
    }
  }

  // The stands: tiers of seats rising from the far boards, with the spectators' heads.
  const float stands_top = 44;
  const float stands_bottom = far_edge - 10;
  Lcg rng{26};
  const Rgb shirts[] = {hex(0xc0302a), hex(0x2a5cc0), hex(0xe0e0e0), hex(0xe0b020),
                        hex(0x30a050), hex(0x8a4ab0), hex(0x202020)};
  for (float y = stands_top; y < stands_bottom; y += 5) {
    const float lit = 0.25f + 0.45f * smooth(stands_top, stands_bottom, y);
    for (int x = 0; x < kW; ++x) {
      for (int k = 0; k < 5 && y + k < kH; ++k) {
        const int yy = static_cast<int>(y) + k;
        const Rgb seat = k == 4 ? hex(0x05070f) : hex(0x1a2450) * (0.8f + 0.05f * k);
        c.at(x, yy) = seat * lit;
      }
    }
    for (float x = 1 + rng.next() * 2; x < kW; x += 3 + rng.next() * 1.5f) {
      if (!style.crowd) {
        break;
      }
      if (rng.next() < 0.12f) {
        continue;  // an empty seat
      }
      const Rgb shirt = shirts[static_cast<int>(rng.next() * 7) % 7];
      const Rgb face = mix(hex(0xe8b890), hex(0x8a5a3a), rng.next());
      const int hx = static_cast<int>(x);
      const int hy = static_cast<int>(y) + static_cast<int>(rng.next() * 1.5f);
      c.blend(hx, hy + 1, face * lit, 1);
      c.blend(hx + 1, hy + 1, face * lit, 0.6f);
      c.blend(hx, hy + 2, shirt * lit, 1);
      c.blend(hx + 1, hy + 2, shirt * lit, 1);
      c.blend(hx, hy + 3, shirt * lit, 1);
      c.blend(hx + 1, hy + 3, shirt * lit, 1);
    }
  }

  // The ice with its lines, then the boards and the glass around it.
  const Mask ice = floor_mask(view, [](float u, float v) { return rink_distance(u, v) < 0; });
  Lcg grain{1926};
  ice.paint(c, [&](int x, int y) {
    float u = 0;
    float v = 0;
    view.floor(x + 0.5f, y + 0.5f, u, v);
    const float centre = 1 - clamp01(std::hypot(u / 34, v / 20));
    const Rgb base = mix(hex(0xa9c6e0), hex(0xe6f2fb), 0.35f + 0.65f * centre);
    return base * (0.97f + 0.03f * grain.next());
  });

  const Rgb red = hex(0xd01a24);
  const Rgb blue = hex(0x1a3fb8);
  const float line = 0.3f;
  auto on_ice = [](float u, float v) { return rink_distance(u, v) < -0.05f; };
  floor_mask(view, [&](float u, float v) {
    return on_ice(u, v) && (std::fabs(std::fabs(u) - kBlueLine) < line * 1.2f);
  }).paint(c, blue);
  floor_mask(view, [&](float u, float v) {
    return on_ice(u, v) && (std::fabs(u) < line * 1.2f);
  }).paint(c, red);
  floor_mask(view, [&](float u, float v) {
    return on_ice(u, v) && std::fabs(std::fabs(u) - kGoalLine) < line * 0.6f;
  }).paint(c, red);
  // Face-off circles and spots: the centre one in blue, four in the end zones in red.
  floor_mask(view, [&](float u, float v) {
    return ring(u, v, 0, 0, 4.5f) < line * 0.6f;
  }).paint(c, blue);
  floor_mask(view, [&](float u, float v) { return std::hypot(u, v) < 0.4f; }).paint(c, blue);
  floor_mask(view, [&](float u, float v) {
    const float cu = std::fabs(u) - 20;
    const float cv = std::fabs(v) - 7;
    const bool circle = std::fabs(std::hypot(cu, cv) - 4.5f) < line * 0.6f;
    const bool spot = std::hypot(cu, cv) < 0.5f;
    const bool neutral = std::hypot(std::fabs(u) - 6.5f, cv) < 0.45f;
    return circle || spot || neutral;
  }).paint(c, red);
  // Goal creases: light blue half discs with a red rim in front of each goal.
  floor_mask(view, [&](float u, float v) {
    const float du = kGoalLine - std::fabs(u);
    return du >= 0 && std::hypot(du, v) < 1.8f;
  }).paint(c, hex(0x6cb4f0));
  floor_mask(view, [&](float u, float v) {
    const float du = kGoalLine - std::fabs(u);
    return du >= -0.05f && ring(du, v, 0, 0, 1.8f) < 0.12f;
  }).paint(c, red);

  // Reflections of the roof lights on the ice.
  if (style.lights > 0) {
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (ice.coverage(x, y) <= 0) {
          continue;
        }
        float glow = 0;
        for (const Lamp& l : lamps()) {
          const float dx = (x - l.x) / 9.0f;
          const float dy = (y - 150.0f) / 28.0f;
          glow += std::exp(-(dx * dx + dy * dy));
        }
        c.add(x, y, Rgb{0.10f, 0.10f, 0.08f} * (glow * style.lights * ice.coverage(x, y)));
      }
    }
  }

  // The boards: a white band on the floor with a yellow kick plate line, and on the far
  // side the inner face of the boards rising above the ice, topped by glass.
  const Mask boards = floor_mask(view, [](float u, float v) {
    const float d = rink_distance(u, v);
    return d >= 0 && d < 1.0f;
  });
  boards.paint(c, hex(0xf2f4f8));
  floor_mask(view, [](float u, float v) {
    const float d = rink_distance(u, v);
    return d >= 0 && d < 0.18f;
  }).paint(c, hex(0xf0c020));
  floor_mask(view, [](float u, float v) {
    const float d = rink_distance(u, v);
    return d >= 0.9f && d < 1.3f;
  }).paint(c, hex(0x1c2340));

  // For each column the far boundary of the ice, found by bisection down the column.
  auto far_boundary = [&](float x, float& y) {
    float lo = view.sy(-kHalfWidth - 0.5f);
    float hi = view.sy(0);
    float u = 0;
    float v = 0;
    view.floor(x, hi, u, v);
    if (rink_distance(u, v) >= 0) {
      return false;
    }
    for (int i = 0; i < 24; ++i) {
      const float mid = (lo + hi) / 2;
      view.floor(x, mid, u, v);
      (rink_distance(u, v) < 0 ? hi : lo) = mid;
    }
    y = hi;
    return true;
  };
  const float board_height = 1.6f;
  const float glass_height = 2.2f;
  Mask wall;
  Mask kick;
  Mask glass;
  Mask rail;
  for (int sxi = 0; sxi < kMW; ++sxi) {
    const float x = (sxi + 0.5f) / kSub;
    float yb = 0;
    if (!far_boundary(x, yb)) {
      continue;
    }
    float u = 0;
    float v = 0;
    view.floor(x, yb, u, v);
    const float ppm = view.f / view.depth(v);  // pixels per metre at that depth
    const float wall_top = yb - ppm * board_height;
    const float glass_top = wall_top - ppm * glass_height;
    for (int syi = static_cast<int>(glass_top * kSub); syi < yb * kSub; ++syi) {
      const float y = (syi + 0.5f) / kSub;
      if (y >= wall_top) {
        wall.set(sxi, syi);
        if (y > yb - ppm * 0.3f) {
          kick.set(sxi, syi);
        }
        if (y < wall_top + ppm * 0.25f) {
          rail.set(sxi, syi);
        }
      } else if (y >= glass_top) {
        glass.set(sxi, syi);
      }
    }
  }
  glass.paint(c, hex(0x9ad0ff), 0.22f);
  wall.paint(c, [](int x, int) {
    // Advertising panels along the boards, most of them white, some in strong colours.
    const int panel = (x / 24) % 6;
    const Rgb colours[] = {hex(0xeef1f6), hex(0x2a5cc0), hex(0xeef1f6),
                           hex(0xc0302a), hex(0xeef1f6), hex(0xe0b020)};
    return colours[panel];
  });
  kick.paint(c, hex(0xf0c020));
  rail.paint(c, hex(0x3a4468));

  // The goals at both ends: the net as a pale box behind the goal line, red posts in front.
  for (float side : {-1.0f, 1.0f}) {
    const float gu = side * kGoalLine;
    // Drawn larger than life so that they still show at a few pixels per metre.
    const float deep = 1.6f;
    const float back = side * (kGoalLine + deep);
    const float half = 1.4f;
    const float height = 1.9f;
    struct P {
      float x, y;
    };
    auto project = [&](float u, float v, float up) {
      return P{view.sx(u, v), view.sy(v) - up * view.f / view.depth(v)};
    };
    const P corners[] = {project(gu, -half, 0),
                         project(gu, half, 0),
                         project(back, -half, 0),
                         project(back, half, 0),
                         project(gu, -half, height),
                         project(gu, half, height),
                         project(back, -half, height * 0.6f),
                         project(back, half, height * 0.6f)};
    float x0 = 1e9f;
    float x1 = -1e9f;
    float y0 = 1e9f;
    float y1 = -1e9f;
    for (const P& p : corners) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    Mask net;
    net.fill(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1) + 2,
             static_cast<int>(y1) + 2, [&](float x, float y) {
               // The sample belongs to the net when some point of the net's body, at a
               // height between the ice and the sloping top, projects onto it: drop the
               // sample by each height in turn and test the floor point below it.
               for (float up = 0; up <= height; up += 0.05f) {
                 float u = 0;
                 float v = 0;
                 const float yy = y + up * view.f / view.depth(0);
                 if (!view.floor(x, yy, u, v)) {
                   continue;
                 }
                 const float du = (u - gu) * side;
                 const float lim = height - 0.4f * height * du / deep;
                 if (du >= 0 && du <= deep && std::fabs(v) <= half && up <= lim) {
                   return true;
                 }
               }
               return false;
             });
    net.grown(kSub / 2).paint(c, hex(0x2a3450));
    net.paint(c, [&](int x, int y) {
      // A mesh of darker threads.
      return (x + y) % 3 == 0 || (x - y + 300) % 3 == 0 ? hex(0x8a96b0) : hex(0xe4e8f0);
    });
    Mask posts;
    auto bar = [&](P a, P b, float w) {
      posts.fill(static_cast<int>(std::min(a.x, b.x)) - 2, static_cast<int>(std::min(a.y, b.y)) - 2,
                 static_cast<int>(std::max(a.x, b.x)) + 3, static_cast<int>(std::max(a.y, b.y)) + 3,
                 [&](float x, float y) {
                   const float vx = b.x - a.x;
                   const float vy = b.y - a.y;
                   const float t = clamp01(((x - a.x) * vx + (y - a.y) * vy) / (vx * vx + vy * vy));
                   return std::hypot(x - a.x - t * vx, y - a.y - t * vy) < w;
                 });
    };
    bar(corners[0], corners[4], 1.0f);
    bar(corners[1], corners[5], 1.0f);
    bar(corners[4], corners[5], 1.0f);
    posts.paint(c, red);
  }

  if (style.puck) {
    // A puck waiting at the centre spot, with its shadow.
    const float px = view.sx(0, 0);
    const float py = view.sy(0);
    Mask shadow;
    shadow.fill(
        [&](float x, float y) { return std::hypot((x - px - 1) / 6.0f, (y - py - 1) / 2.2f) < 1; });
    shadow.paint(c, hex(0x4a6a90), 0.5f);
    Mask puck;
    puck.fill([&](float x, float y) {
      const float top = py - 2.5f;
      const bool side = std::fabs(x - px) < 5 && y > top && y < py;
      const bool cap = std::hypot((x - px) / 5.0f, (y - top) / 1.6f) < 1;
      const bool bottom = std::hypot((x - px) / 5.0f, (y - py) / 1.6f) < 1;
      return side || cap || bottom;
    });
    puck.paint(c, hex(0x0c0c10));
    Mask shine;
    shine.fill(
        [&](float x, float y) { return std::hypot((x - px) / 4.0f, (y - py + 2.5f) / 1.0f) < 1; });
    shine.paint(c, hex(0x3a3f4a));
  }

  // The roof: a truss with its lamps, each with a halo.
  if (style.lights > 0) {
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < kW; ++x) {
        c.at(x, y) = (y == 1 || y == 2) ? hex(0x2a2e3a) : hex(0x12141c);
      }
    }
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        float glow = 0;
        for (const Lamp& l : lamps()) {
          const float d2 = ((x - l.x) * (x - l.x) + (y - l.y) * (y - l.y) * 2.0f) / 60.0f;
          glow += std::exp(-d2);
        }
        c.add(x, y, Rgb{0.9f, 0.85f, 0.6f} * (glow * 0.8f * style.lights));
      }
    }
    for (const Lamp& l : lamps()) {
      Mask lamp;
      lamp.fill(
          [&](float x, float y) { return std::hypot((x - l.x) / 4.0f, (y - l.y) / 2.2f) < 1; });
      lamp.paint(c, hex(0xfffbe8));
    }
  }
}

// ---------------------------------------------------------------------------------------
// The end picture's trophy: a silver cup on a dark pedestal, shaded like polished metal.

void draw_trophy(Canvas& c, float cx, float base_y) {
  const Rgb dark = hex(0x2a2f3e);
  const Rgb silver = hex(0xc8d0dc);
  const Rgb bright = hex(0xffffff);
  auto metal = [&](float x, float half_width) {
    // Lit from the upper left: a bright streak left of centre, darkening to the rims.
    const float t = std::clamp((x - cx) / std::max(half_width, 1.0f), -1.0f, 1.0f);
    const float shade = 0.3f + 0.7f * std::cos((t + 0.35f) * 1.35f);
    const float streak = std::exp(-std::pow((t + 0.38f) / 0.12f, 2.0f));
    return mix(dark, silver, clamp01(shade)) + (bright * 0.6f) * streak;
  };

  const float step1 = base_y - 7;   // top of the lower step of the pedestal
  const float step2 = base_y - 16;  // top of the upper step
  const float foot_top = step2 - 5;
  const float stem_top = foot_top - 14;
  const float rim_y = stem_top - 48;
  const float bowl_half = 30;
  auto bowl_width = [&](float y) {
    const float t = (y - rim_y) / (stem_top - rim_y);  // 0 at the rim, 1 at the stem
    return bowl_half * std::sqrt(std::max(0.0f, 1 - t * t * t)) + 4;
  };
  auto in_plinth = [&](float x, float y) {
    return (std::fabs(x - cx) < 30 && y >= step1 && y < base_y) ||
           (std::fabs(x - cx) < 22 && y >= step2 && y < step1);
  };
  auto in_stem = [&](float x, float y) {
    const bool foot = y >= foot_top && y < step2 && std::fabs(x - cx) < 13 + (y - foot_top) * 0.8f;
    const float t = (y - stem_top) / (foot_top - stem_top);
    const bool neck = y >= stem_top && y < foot_top &&
                      std::fabs(x - cx) < 4 + 5 * std::pow(std::fabs(t - 0.5f) * 2, 2.0f);
    const bool knob = std::hypot((x - cx) / 7.0f, (y - (stem_top + foot_top) / 2) / 2.5f) < 1;
    return foot || neck || knob;
  };
  auto in_bowl = [&](float x, float y) {
    return y >= rim_y && y <= stem_top + 1 && std::fabs(x - cx) < bowl_width(y);
  };
  auto in_handles = [&](float x, float y) {
    for (float side : {-1.0f, 1.0f}) {
      const float hx = cx + side * (bowl_half + 3);
      const float hy = rim_y + 17;
      const float d = std::hypot((x - hx) / 1.1f, y - hy);
      if (d > 7 && d < 12 && (x - cx) * side > bowl_half - 4) {
        return true;
      }
    }
    return false;
  };
  auto in_rim = [&](float x, float y) {
    return std::hypot((x - cx) / (bowl_half + 4), (y - rim_y) / 4.5f) < 1;
  };

  // A dark edge around the whole cup keeps it apart from the bright ice behind it.
  Mask whole;
  whole.fill([&](float x, float y) {
    return in_plinth(x, y) || in_stem(x, y) || in_bowl(x, y) || in_handles(x, y) || in_rim(x, y);
  });
  whole.grown(kSub).paint(c, hex(0x10121c));

  Mask plinth;
  plinth.fill(in_plinth);
  plinth.paint(c, [&](int x, int) {
    return mix(hex(0x15121a), hex(0x40344a), clamp01(1 - std::fabs(x - cx) / 30));
  });
  Mask plate;
  plate.fill([&](float x, float y) {
    return std::fabs(x - cx) < 13 && y >= step2 + 2.5f && y < step1 - 2.5f;
  });
  plate.paint(c, [&](int x, int) {
    return mix(hex(0x8a6010), hex(0xf8d860), clamp01(1 - std::fabs(x - cx + 4) / 13));
  });

  Mask handles;
  handles.fill(in_handles);
  handles.paint(c, [&](int x, int) { return metal(x + 0.5f, bowl_half + 15) * 0.9f; });
  Mask stem;
  stem.fill(in_stem);
  stem.paint(c, [&](int x, int) { return metal(x + 0.5f, 16); });
  Mask bowl;
  bowl.fill(in_bowl);
  bowl.paint(c, [&](int x, int) { return metal(x + 0.5f, bowl_half + 4); });
  // Engraved bands around the bowl.
  Mask bands;
  bands.fill([&](float x, float y) {
    return std::fabs(x - cx) < bowl_width(y) - 1 &&
           (std::fabs(y - (rim_y + 11)) < 1.2f || std::fabs(y - (rim_y + 32)) < 1.0f);
  });
  bands.paint(c, hex(0x4a5266), 0.7f);
  Mask rim;
  rim.fill(in_rim);
  rim.paint(c, hex(0xe8eef6));
  Mask inside;
  inside.fill(
      [&](float x, float y) { return std::hypot((x - cx) / bowl_half, (y - rim_y) / 3.2f) < 1; });
  inside.paint(c, [&](int x, int) {
    return mix(hex(0x3a4258), hex(0x8a94a8), clamp01((x - cx + bowl_half) / (2 * bowl_half)));
  });

  // Sparkles on the metal.
  for (const auto& s :
       {std::array<float, 3>{cx - 13, rim_y + 7, 7}, std::array<float, 3>{cx + 36, rim_y + 12, 5},
        std::array<float, 3>{cx - 5, stem_top + 7, 4}}) {
    Mask star;
    star.fill([&](float x, float y) {
      const float dx = std::fabs(x - s[0]);
      const float dy = std::fabs(y - s[1]);
      return (dx < 0.7f && dy < s[2]) || (dy < 0.7f && dx < s[2]) || (dx + dy < s[2] * 0.35f);
    });
    star.paint(c, bright);
  }
}

// ---------------------------------------------------------------------------------------
// Reduction to 256 colours of 6-bit intensities.

struct Indexed {
  std::vector<int> palette;           // 768 values 0..63
  std::vector<unsigned char> pixels;  // 64000 colour numbers
};

int to6(float v) {
  return static_cast<int>(std::lround(clamp01(v) * 63));
}

Indexed quantise(const Canvas& c) {
  // Histogram of the distinct 6-bit colours, in a fixed order.
  std::map<int, int> counts;
  std::vector<int> keys(kW * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const Rgb& p = c.at(x, y);
      const int key = (to6(p.r) << 12) | (to6(p.g) << 6) | to6(p.b);
      keys[y * kW + x] = key;
      ++counts[key];
    }
  }
  struct Entry {
    std::array<int, 3> rgb;
    int count;
  };
  std::vector<Entry> colours;
  for (const auto& [key, n] : counts) {
    colours.push_back({{(key >> 12) & 63, (key >> 6) & 63, key & 63}, n});
  }

  // Median cut: split the box whose widest channel range, weighted by its pixel count, is
  // largest, at the median pixel along that channel.
  struct Box {
    size_t begin, end;
  };
  std::vector<Box> boxes{{0, colours.size()}};
  auto extent = [&](const Box& b, int& axis) {
    int best = -1;
    for (int k = 0; k < 3; ++k) {
      int lo = 64;
      int hi = -1;
      for (size_t i = b.begin; i < b.end; ++i) {
        lo = std::min(lo, colours[i].rgb[k]);
        hi = std::max(hi, colours[i].rgb[k]);
      }
      if (hi - lo > best) {
        best = hi - lo;
        axis = k;
      }
    }
    return best;
  };
  while (boxes.size() < 256) {
    double best_score = 0;
    size_t best = boxes.size();
    int best_axis = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].end - boxes[i].begin < 2) {
        continue;
      }
      int axis = 0;
      const int range = extent(boxes[i], axis);
      long pixels = 0;
      for (size_t j = boxes[i].begin; j < boxes[i].end; ++j) {
        pixels += colours[j].count;
      }
      const double score = range * std::sqrt(static_cast<double>(pixels));
      if (range > 0 && score > best_score) {
        best_score = score;
        best = i;
        best_axis = axis;
      }
    }
    if (best == boxes.size()) {
      break;  // every colour has its own box
    }
    Box b = boxes[best];
    std::stable_sort(
        colours.begin() + static_cast<long>(b.begin), colours.begin() + static_cast<long>(b.end),
        [&](const Entry& x, const Entry& y) { return x.rgb[best_axis] < y.rgb[best_axis]; });
    long total = 0;
    for (size_t j = b.begin; j < b.end; ++j) {
      total += colours[j].count;
    }
    long acc = 0;
    size_t cut = b.begin + 1;
    for (size_t j = b.begin; j < b.end - 1; ++j) {
      acc += colours[j].count;
      cut = j + 1;
      if (acc * 2 >= total) {
        break;
      }
    }
    boxes[best] = {b.begin, cut};
    boxes.push_back({cut, b.end});
  }

  std::vector<std::array<int, 3>> pal;
  for (const Box& b : boxes) {
    double sum[3] = {0, 0, 0};
    long n = 0;
    for (size_t i = b.begin; i < b.end; ++i) {
      for (int k = 0; k < 3; ++k) {
        sum[k] += static_cast<double>(colours[i].rgb[k]) * colours[i].count;
      }
      n += colours[i].count;
    }
    std::array<int, 3> mean{};
    for (int k = 0; k < 3; ++k) {
      mean[k] = static_cast<int>(std::lround(sum[k] / static_cast<double>(n)));
    }
    pal.push_back(mean);
  }
  // Darkest first, so that colour 0 is the near-black of the hall.
  std::stable_sort(pal.begin(), pal.end(), [](const auto& a, const auto& b) {
    return a[0] * 30 + a[1] * 59 + a[2] * 11 < b[0] * 30 + b[1] * 59 + b[2] * 11;
  });
  while (pal.size() < 256) {
    pal.push_back({0, 0, 0});
  }

  std::map<int, int> nearest;
  for (const auto& [key, n] : counts) {
    const int r = (key >> 12) & 63;
    const int g = (key >> 6) & 63;
    const int b = key & 63;
    int best = 0;
    int best_d = 1 << 30;
    for (int i = 0; i < 256; ++i) {
      const int dr = r - pal[i][0];
      const int dg = g - pal[i][1];
      const int db = b - pal[i][2];
      const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (d < best_d) {
        best_d = d;
        best = i;
      }
    }
    nearest[key] = best;
  }
  Indexed out;
  for (const auto& p : pal) {
    out.palette.insert(out.palette.end(), p.begin(), p.end());
  }
  out.pixels.resize(kW * kH);
  for (size_t i = 0; i < keys.size(); ++i) {
    out.pixels[i] = static_cast<unsigned char>(nearest[keys[i]]);
  }
  return out;
}

bool write_pair(const std::string& folder, const std::string& base, const Indexed& picture) {
  std::ofstream pal(folder + "/" + base + ".pal", std::ios::binary);
  for (int v : picture.palette) {
    pal << v << "\r\n";
  }
  std::ofstream kuv(folder + "/" + base + ".kuv", std::ios::binary);
  const unsigned len = static_cast<unsigned>(picture.pixels.size());
  // Segment A000h (the 256-colour video memory), offset 0, then the length.
  const unsigned char header[7] = {0xFD,
                                   0x00,
                                   0xA0,
                                   0x00,
                                   0x00,
                                   static_cast<unsigned char>(len & 0xFF),
                                   static_cast<unsigned char>(len >> 8)};
  kuv.write(reinterpret_cast<const char*>(header), 7);
  kuv.write(reinterpret_cast<const char*>(picture.pixels.data()),
            static_cast<std::streamsize>(picture.pixels.size()));
  pal.close();
  kuv.close();
  return pal && kuv;
}

Canvas title_picture() {
  Canvas c;
  const View view;
  draw_arena(c, view, ArenaStyle{});
  draw_title_text(c, U"RAVOLIIGA'26", 12, 4, 5, 4, hex(0xfff2a0), hex(0xf08a10), hex(0x1a0c30));
  return c;
}

Canvas end_picture() {
  Canvas c;
  const View view;
  draw_arena(c, view, ArenaStyle{false, 0.45f, false});
  const float cx = view.sx(0, 0);
  const float base_y = view.sy(0) + 8;
  // A spotlight from the roof onto centre ice.
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const float t = clamp01(y / base_y);
      const float half = 12 + 50 * t;
      const float cone = (1 - smooth(half * 0.7f, half, std::fabs(x - cx))) * (0.05f + 0.12f * t);
      const float pool =
          std::exp(-(std::pow((x - cx) / 60.0f, 2.0f) + std::pow((y - base_y) / 14.0f, 2.0f)));
      c.add(x, y, Rgb{1, 0.95f, 0.8f} * (cone + 0.35f * pool));
    }
  }
  draw_trophy(c, cx, base_y);
  draw_title_text(c, U"KIITOS PELISTÄ!", 20, 4, 4, 4, hex(0xfff2a0), hex(0xf08a10), hex(0x1a0c30));
  draw_title_text(c, U"PELI PÄÄTTYI", 164, 4, 4, 4, hex(0xff5a5a), hex(0xa00c1c), hex(0x10142a));
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  if (!write_pair(folder, "ravo26", quantise(title_picture())) ||
      !write_pair(folder, "zadazu", quantise(end_picture()))) {
    std::fprintf(stderr, "make_pictures: cannot write the pictures into %s\n", folder.c_str());
    return 1;
  }
  return 0;
}
