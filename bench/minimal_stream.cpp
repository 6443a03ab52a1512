// minimal_stream TERM FOLDER FIRST LAST: the bytes that a writer needs to take a terminal of
// kind TERM through the screens FOLDER/FIRST.screen .. FOLDER/LAST.screen, each as tmux's
// capture-pane -p -e gave it, with the cursor of FOLDER/N.cursor ("x y", 0-based), when it
// knows exactly what the terminal shows: every cell, the cursor and the colours in use.
//
// The writer starts from screen FIRST as it stands, with the colours in use unknown. For
// each next screen it sends, row by row, the cheapest of what the terminal kind offers,
// found by a search over each row (every way through it, cell by cell): the text of the
// cells that differ, a colour where the next character needs another one (foreground,
// attributes and, once, the background each only on change, in the shortest SGR form), the
// cursor moved between them by the shortest of absolute and relative moves, carriage return
// and line feed, or the cells between written again where they show the colour in use or
// nothing, and a row's blank end erased where that is shorter (on a terminal that erases
// with the background in use); a screen may also begin with a clear of the whole screen
// where that comes out shorter. Last the cursor goes to the screen's cursor. Rows are taken
// one after the other from the cheapest end of the row before (no search across rows).
// A blank and an erased cell are the same: blank on the black behind every cell.
//
// Prints the total and the counts by kind.
#include <curses.h>
#include <term.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr long kNever = std::numeric_limits<long>::max() / 4;

struct Pen {
  std::string fg;  // the SGR parameters of the foreground, "" for the terminal's default
  bool bold = false;
  bool dim = false;
  bool operator==(const Pen&) const = default;
  bool operator<(const Pen& o) const {
    return std::tie(fg, bold, dim) < std::tie(o.fg, o.bold, o.dim);
  }
};

struct Cell {
  char32_t ch = U' ';
  int pen = -1;  // index into the pens; -1 for a blank
  int bytes = 1;
  bool operator==(const Cell& o) const { return ch == o.ch && (ch == U' ' || pen == o.pen); }
};

using Screen = std::array<std::array<Cell, kCols>, kRows>;

std::vector<Pen> pens;
std::string background;  // the SGR parameters of the black behind the cells

int pen_index(const Pen& p) {
  for (size_t i = 0; i < pens.size(); ++i) {
    if (pens[i] == p) {
      return static_cast<int>(i);
    }
  }
  pens.push_back(p);
  return static_cast<int>(pens.size() - 1);
}

// A colour from SGR parameters p[i..], written back in its shortest form.
std::string colour(const std::vector<int>& p, size_t& i, bool bg) {
  const int v = p[i];
  if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
    i += 2;
    return std::string(bg ? "48;5;" : "38;5;") + std::to_string(p[i]);
  }
  if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
    const std::string s = std::string(bg ? "48;2;" : "38;2;") + std::to_string(p[i + 2]) + ';' +
                          std::to_string(p[i + 3]) + ';' + std::to_string(p[i + 4]);
    i += 4;
    return s;
  }
  return std::to_string(v);
}

void apply_sgr(Pen& pen, std::string& bg, const std::string& params) {
  std::vector<int> p;
  std::stringstream in(params);
  std::string item;
  while (std::getline(in, item, ';')) {
    p.push_back(item.empty() ? 0 : std::stoi(item));
  }
  if (p.empty()) {
    p.push_back(0);
  }
  for (size_t i = 0; i < p.size(); ++i) {
    const int v = p[i];
    if (v == 0) {
      pen = Pen{};
      bg.clear();
    } else if (v == 1) {
      pen.bold = true;
    } else if (v == 2) {
      pen.dim = true;
    } else if (v == 22) {
      pen.bold = pen.dim = false;
    } else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97) || v == 38) {
      pen.fg = colour(p, i, false);
    } else if (v == 39) {
      pen.fg.clear();
    } else if ((v >= 40 && v <= 47) || (v >= 100 && v <= 107) || v == 48) {
      bg = colour(p, i, true);
    } else if (v == 49) {
      bg.clear();
    }
  }
}

char32_t decode(const std::string& s, size_t& i, int& bytes) {
  const auto b = static_cast<unsigned char>(s[i]);
  const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  char32_t c = n == 1 ? b : b & (0x7F >> n);
  for (int k = 1; k < n && i + static_cast<size_t>(k) < s.size(); ++k) {
    c = c << 6 | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
  }
  i += static_cast<size_t>(n);
  bytes = n;
  return c;
}

bool read_screen(const std::string& path, Screen& screen) {
  std::ifstream in(path);
  if (!in) {
    return false;
  }
  screen = Screen{};
  std::string line;
  Pen pen;
  std::string bg;
  for (int r = 0; r < kRows && std::getline(in, line); ++r) {
    int c = 0;
    for (size_t i = 0; i < line.size();) {
      if (line[i] == '\033' && i + 1 < line.size() && line[i + 1] == '[') {
        size_t j = i + 2;
        while (j < line.size() && (line[j] == ';' || (line[j] >= '0' && line[j] <= '9'))) {
          ++j;
        }
        if (j < line.size() && line[j] == 'm') {
          apply_sgr(pen, bg, line.substr(i + 2, j - i - 2));
          if (!bg.empty() && background.empty()) {
            background = bg;
          }
        }
        i = j + 1;
        continue;
      }
      int bytes = 1;
      const char32_t ch = decode(line, i, bytes);
      if (c < kCols) {
        screen[static_cast<size_t>(r)][static_cast<size_t>(c)] =
            Cell{ch, ch == U' ' ? -1 : pen_index(pen), bytes};
      }
      ++c;
    }
  }
  return true;
}

struct Kind {
  bool erase = false;  // EL and ED fill with the background in use
  bool hpa = false;
  bool vpa = false;
};

long sequence(int n) {  // ESC [ n X, n left out where it is 1
  return n == 1 ? 3 : n < 10 ? 4 : n < 100 ? 5 : 6;
}

long digits(int n) {
  return n < 10 ? 1 : n < 100 ? 2 : 3;
}

// The shortest cursor move; from_row < 0: where the cursor is is not known.
long move_cost(const Kind& k, int fr, int fc, int r, int c) {
  long best = r == 0 && c == 0 ? 3 : 3 + digits(r + 1) + (c == 0 ? 0 : 1 + digits(c + 1));
  if (fr < 0 || fc < 0) {
    return best;
  }
  if (fr == r && fc == c) {
    return 0;
  }
  long vertical = 0;
  if (fr != r) {
    vertical = sequence(std::abs(fr - r));
    if (k.vpa) {
      vertical = std::min(vertical, sequence(r + 1));
    }
    if (r > fr && r - fr <= 2) {
      vertical = std::min<long>(vertical, r - fr);  // line feeds
    }
  }
  long horizontal = 0;
  if (fc != c) {
    horizontal = c == 0 ? 1 : 1 + sequence(c);  // carriage return, then right
    horizontal =
        std::min(horizontal, c > fc ? sequence(c - fc) : std::min<long>(fc - c, sequence(fc - c)));
    if (k.hpa) {
      horizontal = std::min(horizontal, sequence(c + 1));
    }
  }
  return std::min(best, vertical + horizontal);
}

// The bytes of the SGR sequence from pen a (-1: not known, background included) to pen b.
long sgr_cost(int a, int b) {
  if (a == b) {
    return 0;
  }
  const Pen& to = pens[static_cast<size_t>(b)];
  std::vector<std::string> params;
  if (a < 0) {
    params.push_back("0");
    if (to.bold)
      params.push_back("1");
    if (to.dim)
      params.push_back("2");
    if (!to.fg.empty())
      params.push_back(to.fg);
    if (!background.empty())
      params.push_back(background);
  } else {
    const Pen& from = pens[static_cast<size_t>(a)];
    const bool off = (from.bold && !to.bold) || (from.dim && !to.dim);
    if (off)
      params.push_back("22");
    if (to.bold && (off || !from.bold))
      params.push_back("1");
    if (to.dim && (off || !from.dim))
      params.push_back("2");
    if (from.fg != to.fg)
      params.push_back(to.fg.empty() ? "39" : to.fg);
  }
  if (params.empty()) {
    return 0;
  }
  long n = 3;
  for (const std::string& p : params) {
    n += static_cast<long>(p.size()) + 1;
  }
  return n - 1;
}

struct Where {
  int row = -1;
  int col = -1;
  int pen = -1;  // -1: not known
};

// One row from `have` to `want`: the cheapest way, from `at`; returns its cost and leaves
// `at` where it ends.
long row_cost(const Kind& kind,
              int r,
              const std::array<Cell, kCols>& have,
              const std::array<Cell, kCols>& want,
              Where& at) {
  std::array<bool, kCols> changed{};
  int last = -1;
  for (int c = 0; c < kCols; ++c) {
    changed[static_cast<size_t>(c)] =
        !(have[static_cast<size_t>(c)] == want[static_cast<size_t>(c)]);
    if (changed[static_cast<size_t>(c)])
      last = c;
  }
  if (last < 0) {
    return 0;
  }
  int tail = kCols;
  while (tail > 0 && want[static_cast<size_t>(tail - 1)].ch == U' ')
    --tail;
  const int npens = static_cast<int>(pens.size()) + 1;  // slot 0: not known
  // cost[c][p]: the cells left of c done, the cursor at c (kCols: lost past the margin).
  std::vector<long> cost(static_cast<size_t>((kCols + 1) * npens), kNever);
  const auto at_cost = [&](int c, int p) -> long& {
    return cost[static_cast<size_t>(c * npens + p + 1)];
  };
  long best = kNever;
  Where best_end;
  const auto finish = [&](long value, int c, int p) {
    if (value < best) {
      best = value;
      best_end = Where{c >= kCols ? -1 : r, c >= kCols ? -1 : c, p};
    }
  };
  // Entering the row: at any column up to the first change.
  int first = 0;
  while (!changed[static_cast<size_t>(first)])
    ++first;
  for (int c = 0; c <= first; ++c) {
    at_cost(c, at.pen) = std::min(at_cost(c, at.pen), move_cost(kind, at.row, at.col, r, c));
  }
  for (int c = 0; c <= kCols; ++c) {
    for (int p = -1; p < npens - 1; ++p) {
      const long here = at_cost(c, p);
      if (here >= kNever)
        continue;
      if (c >= kCols) {
        finish(here, c, p);
        continue;
      }
      if (c > last) {
        finish(here, c, p);
        continue;
      }
      const Cell& w = want[static_cast<size_t>(c)];
      // Write the cell.
      if (w.ch == U' ') {
        // A blank needs the background known.
        if (p >= 0) {
          at_cost(c + 1, p) = std::min(at_cost(c + 1, p), here + 1);
        } else {
          for (int q = 0; q < npens - 1; ++q) {
            at_cost(c + 1, q) = std::min(at_cost(c + 1, q), here + sgr_cost(-1, q) + 1);
          }
        }
      } else {
        at_cost(c + 1, w.pen) =
            std::min(at_cost(c + 1, w.pen), here + sgr_cost(p, w.pen) + w.bytes);
      }
      // Erase the rest.
      if (kind.erase && c >= tail && p >= 0) {
        finish(here + 3, c, p);
      }
      // Move on over cells that are right (c..k-1), to the next change or to the blank end.
      for (int k = c + 1; k <= last && !changed[static_cast<size_t>(k - 1)]; ++k) {
        if (changed[static_cast<size_t>(k)] || k == tail) {
          at_cost(k, p) = std::min(at_cost(k, p), here + move_cost(kind, r, c, r, k));
        }
      }
    }
  }
  at = best_end;
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: minimal_stream TERM FOLDER FIRST LAST\n");
    return 2;
  }
  int err = 0;
  if (setupterm(argv[1], 1, &err) != OK) {
    std::fprintf(stderr, "minimal_stream: no terminal description for %s\n", argv[1]);
    return 2;
  }
  Kind kind;
  kind.erase =
      tigetflag(const_cast<char*>("bce")) > 0 || std::strcmp(argv[1], "tmux-256color") == 0;
  kind.hpa = tigetstr(const_cast<char*>("hpa")) != nullptr;
  kind.vpa = tigetstr(const_cast<char*>("vpa")) != nullptr;
  const std::string folder = argv[2];
  const int first = std::atoi(argv[3]);
  const int last = std::atoi(argv[4]);
  Screen have;
  if (!read_screen(folder + "/" + std::to_string(first) + ".screen", have)) {
    std::fprintf(stderr, "minimal_stream: no screen %d\n", first);
    return 1;
  }
  Where at;
  {
    std::ifstream cur(folder + "/" + std::to_string(first) + ".cursor");
    cur >> at.col >> at.row;
  }
  long total = 0;
  long clears = 0;
  for (int n = first + 1; n <= last; ++n) {
    Screen want;
    if (!read_screen(folder + "/" + std::to_string(n) + ".screen", want)) {
      std::fprintf(stderr, "minimal_stream: no screen %d\n", n);
      return 1;
    }
    int cx = 0, cy = 0;
    std::ifstream cur(folder + "/" + std::to_string(n) + ".cursor");
    cur >> cx >> cy;
    // Without a clear.
    Where a = at;
    long plain = 0;
    for (int r = 0; r < kRows; ++r) {
      plain += row_cost(kind, r, have[static_cast<size_t>(r)], want[static_cast<size_t>(r)], a);
    }
    plain += move_cost(kind, a.row, a.col, cy, cx);
    // With a clear first: the background known, then everything from blank.
    long cleared = kNever;
    Where b = at;
    if (kind.erase) {
      cleared = 0;
      if (b.pen < 0) {
        // the cheapest pen with the background
        long cheapest = kNever;
        for (int q = 0; q < static_cast<int>(pens.size()); ++q) {
          if (sgr_cost(-1, q) < cheapest) {
            cheapest = sgr_cost(-1, q);
            b.pen = q;
          }
        }
        cleared += cheapest;
      }
      cleared += b.row >= 0 ? 4 : 7;
      if (b.row < 0)
        b.row = b.col = 0;
      const std::array<Cell, kCols> blank{};
      for (int r = 0; r < kRows; ++r) {
        cleared += row_cost(kind, r, blank, want[static_cast<size_t>(r)], b);
      }
      cleared += move_cost(kind, b.row, b.col, cy, cx);
    }
    if (cleared < plain) {
      total += cleared;
      at = b;
      ++clears;
    } else {
      total += plain;
      at = a;
    }
    at.row = cy;
    at.col = cx;
    have = want;
  }
  std::printf("%ld bytes for %d screens (%ld begun with a clear), %zu colours\n", total,
              last - first, clears, pens.size());
  return 0;
}
