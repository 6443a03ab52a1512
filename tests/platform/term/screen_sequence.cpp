// Drives the curses front end on its own terminal through a fixed sequence of screens, for
// a test that compares what a terminal emulator shows with the screens themselves and with
// what curses alone makes it show. (The screens were first made to try the whole rows of
// an earlier writer; they are as hard on the own writer: every cell changed, ragged row
// ends, scrolls, the bottom right cell, a row put back as it was two screens before.)
//
//   term_screen_sequence [--curses-only] STEP_FILE
//     shows screen 0, writes "0 N" to STEP_FILE (N: updates the own writer drew so far),
//     waits for a key, shows screen 1, and so on; "done" after the last. Each screen is
//     presented once: what the pane shows is what that one update left.
//   term_screen_sequence --cells
//     reads a pane captured with its colours (tmux capture-pane -e -N) and writes one line
//     per cell of 80 x 25: row, column, character, and the foreground (not for a blank,
//     which shows none of it), background and attributes as the terminal holds them; a cell
//     erased and not written since as "[ ] - erased".
//   term_screen_sequence --expect N DEPTH COLORS
//     writes the cells of screen N as --cells gives them where the terminal shows the
//     screen as it should: each colour as style_for gives it with DEPTH (own, cube, direct
//     or none) on a terminal of COLORS colours, every cell on the black.
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "expected_cells.h"
#include "platform/screen.h"
#include "platform/term/colors.h"
#include "platform/term/curses_front_end.h"
#include "platform/term/screen_writer.h"
#include "platform/text.h"

namespace {

using rl::Screen;

void put(Screen& s, int row, int col, int color, char32_t ch) {
  s.locate(row, col);
  s.set_color(color);
  s.put_char(ch);
}

// Every cell a character, a colour of its own for each (the worst case), with letters past
// ASCII among them: Finnish ones, a euro sign and a box line (one cell each), and a wide
// letter and a combining mark (which show as "?").
Screen colour_per_cell(int shift) {
  static const char32_t kOdd[] = {U'ä', U'ö', U'Å', U'€', U'─', U'漢', U'\u0301', U'Ö'};
  Screen s;
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      const int n = r * 7 + c + shift;
      const char32_t ch = n % 11 == 0 ? kOdd[(n / 11) % 8] : static_cast<char32_t>(U'A' + n % 26);
      put(s, r, c, (r + c + shift) % 16, ch);
    }
  }
  return s;
}

// Rows of text in one colour each, ending at different columns (trailing blanks of every
// length, some rows blank, one gap inside a row), the bottom right cell blank.
Screen ragged(int shift) {
  Screen s;
  for (int r = 1; r <= Screen::kRows; ++r) {
    const int end = (r * 13 + shift) % 81;  // 0: a blank row
    for (int c = 1; c <= end; ++c) {
      const bool gap = c > 20 && c <= 24;
      put(s, r, c, (r + shift) % 15 + 1,
          gap ? U' ' : static_cast<char32_t>(c % 9 == 0 ? U'ä' : U'a' + (r + c) % 26));
    }
  }
  for (int c = 1; c < Screen::kCols; ++c) {
    put(s, Screen::kRows, c, 14, static_cast<char32_t>(U'0' + c % 10));
  }
  return s;
}

// Short lines, one on each row: the game's screens mostly look so.
Screen sparse(int first_line) {
  Screen s;
  for (int r = 1; r <= Screen::kRows; ++r) {
    s.locate(r, 1);
    s.set_color((r + first_line) % 7 + 9);
    s.print("Rivi " + std::to_string(r + first_line) + " äö");
  }
  return s;
}

// The steps: each a screen and where its cursor stands.
std::vector<Screen> steps() {
  std::vector<Screen> out;
  const auto at = [&out](Screen s, int row, int col) {
    s.locate(row, col);
    out.push_back(s);
  };
  at(colour_per_cell(0), 10, 20);  // the first update, always through curses
  at(colour_per_cell(5), 25, 80);  // whole rows; the cursor on the bottom right cell
  // A few cells, through curses: one row as it was two screens before (which curses must
  // not take for what the terminal still shows), and cells at the bottom right.
  Screen few = colour_per_cell(5);
  const Screen before = colour_per_cell(0);
  for (int c = 1; c <= Screen::kCols; ++c) {
    put(few, 12, c, before.cell(12, c).color, before.cell(12, c).ch);
  }
  put(few, 25, 79, 3, U'x');
  put(few, 25, 80, 12, U'y');
  put(few, 1, 1, 15, U'Ä');
  at(few, 25, 1);
  at(ragged(0), 3, 41);  // whole rows, erased or written out at their ends
  at(ragged(13), 1, 1);  // the same scrolled up by a row
  at(Screen{}, 12, 40);  // everything blank
  at(colour_per_cell(2), 24, 80);
  at(sparse(0), 7, 9);    // most rows change, few cells: through curses
  at(sparse(1), 25, 12);  // scrolled up by a row
  at(sparse(0), 1, 1);    // and back
  at(colour_per_cell(9), 25, 80);
  // Whole rows with the bottom right cell as it was: with the cursor where it was too,
  // nothing is left for curses; then the cursor alone.
  const Screen::Cell corner = colour_per_cell(9).cell(Screen::kRows, Screen::kCols);
  Screen same_corner = colour_per_cell(20);
  put(same_corner, Screen::kRows, Screen::kCols, corner.color, corner.ch);
  at(same_corner, 25, 80);
  same_corner = colour_per_cell(27);
  put(same_corner, Screen::kRows, Screen::kCols, corner.color, corner.ch);
  at(same_corner, 13, 40);
  Screen typed = same_corner;  // a typed character
  put(typed, 13, 40, 7, U'k');
  at(typed, 13, 41);
  // Two screens of whole rows that leave nothing for curses to draw (the bottom right cell
  // and the cursor as they were), the second changing only the top 20 rows; then a few
  // cells through curses: a row that only the first of them changed put back as it was
  // before them, and a typed character.
  Screen whole = colour_per_cell(33);
  put(whole, Screen::kRows, Screen::kCols, corner.color, corner.ch);
  at(whole, 13, 41);
  const Screen top = colour_per_cell(40);
  for (int r = 1; r <= 20; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      put(whole, r, c, top.cell(r, c).color, top.cell(r, c).ch);
    }
  }
  at(whole, 13, 41);
  for (int c = 1; c <= Screen::kCols; ++c) {
    put(whole, 22, c, typed.cell(22, c).color, typed.cell(22, c).ch);
  }
  put(whole, 3, 1, 7, U'z');
  // Row 20 changed in its middle as well (through curses).
  const Screen before_middle = whole;
  for (int c = 31; c <= 35; ++c) {
    put(whole, 20, c, 11, U'=');
  }
  at(whole, 3, 2);
  // Two more screens of whole rows that leave nothing for curses to draw, each changing the
  // top 19 rows and one end of row 20: the start, then the end, so that the middle of row 20
  // lies between the two parts that wait for curses. Then, through curses, the middle of row
  // 20 put back as it was before the screen above.
  for (const int shift : {47, 54}) {
    const Screen next = colour_per_cell(shift);
    for (int r = 1; r <= 19; ++r) {
      for (int c = 1; c <= Screen::kCols; ++c) {
        put(whole, r, c, next.cell(r, c).color, next.cell(r, c).ch);
      }
    }
    for (int c = shift == 47 ? 1 : 71; c <= (shift == 47 ? 10 : 80); ++c) {
      put(whole, 20, c, next.cell(20, c).color, next.cell(20, c).ch);
    }
    at(whole, 3, 2);
  }
  for (int c = 31; c <= 35; ++c) {
    put(whole, 20, c, before_middle.cell(20, c).color, before_middle.cell(20, c).ch);
  }
  at(whole, 1, 1);
  return out;
}

// Colour attributes as a terminal keeps them, from SGR parameters.
struct Pen {
  std::string fg = "default";
  std::string bg = "default";
  bool bold = false;
  bool dim = false;
  bool reverse = false;
  bool underline = false;
};

void apply_sgr(Pen& pen, const std::string& params) {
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
    } else if (v == 1) {
      pen.bold = true;
    } else if (v == 2) {
      pen.dim = true;
    } else if (v == 4) {
      pen.underline = true;
    } else if (v == 7) {
      pen.reverse = true;
    } else if (v == 22) {
      pen.bold = pen.dim = false;
    } else if (v == 24) {
      pen.underline = false;
    } else if (v == 27) {
      pen.reverse = false;
    } else if (v >= 30 && v <= 37) {
      pen.fg = std::to_string(v - 30);
    } else if (v >= 90 && v <= 97) {
      pen.fg = std::to_string(v - 90 + 8);
    } else if (v >= 40 && v <= 47) {
      pen.bg = std::to_string(v - 40);
    } else if (v >= 100 && v <= 107) {
      pen.bg = std::to_string(v - 100 + 8);
    } else if (v == 39) {
      pen.fg = "default";
    } else if (v == 49) {
      pen.bg = "default";
    } else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (v == 38 ? pen.fg : pen.bg) = std::to_string(p[i + 2]);
      i += 2;
    } else if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
      (v == 38 ? pen.fg : pen.bg) = "rgb" + std::to_string(p[i + 2]) + "," +
                                    std::to_string(p[i + 3]) + "," + std::to_string(p[i + 4]);
      i += 4;
    }
  }
}

int print_cells() {
  std::string line;
  int row = 0;
  // capture-pane sets attributes only where they change, also from one line to the next.
  Pen pen;
  while (std::getline(std::cin, line)) {
    ++row;
    const std::u32string text = rl::decode_utf8(line);
    int col = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == U'\x1b' && i + 1 < text.size() && text[i + 1] == U'[') {
        size_t j = i + 2;
        std::string params;
        while (j < text.size() && (text[j] == U';' || (text[j] >= U'0' && text[j] <= U'9'))) {
          params += static_cast<char>(text[j]);
          ++j;
        }
        if (j < text.size() && text[j] == U'm') {
          apply_sgr(pen, params);
        }
        i = j;
        continue;
      }
      ++col;
      std::string ch;
      rl::append_utf8(ch, text[i]);
      // A blank shows neither its foreground nor bold or dim.
      const bool blank = text[i] == U' ';
      std::cout << row << ' ' << col << " [" << ch << "] " << (blank ? std::string("-") : pen.fg)
                << ' ' << pen.bg << (pen.bold && !blank ? " bold" : "")
                << (pen.dim && !blank ? " dim" : "") << (pen.reverse ? " reverse" : "")
                << (pen.underline ? " underline" : "") << '\n';
    }
    // tmux leaves out the cells that were erased and not written since, whatever their
    // background: erased cells are told apart from written blanks, not by colour.
    for (++col; col <= rl::Screen::kCols; ++col) {
      std::cout << row << ' ' << col << " [ ] - erased\n";
    }
  }
  return 0;
}

int print_expected(int step, const char* depth_name, int colors) {
  const std::vector<Screen> screens = steps();
  if (step < 0 || static_cast<size_t>(step) >= screens.size()) {
    return 2;
  }
  rl::term::testing::print_expected_cells(std::cout, screens[static_cast<size_t>(step)],
                                          rl::term::testing::caps_named(depth_name, colors));
  return 0;
}

// The file is replaced whole, so that a reader never sees half of it.
void tell(const std::string& file, const std::string& text) {
  const std::string part = file + ".part";
  std::ofstream(part) << text << '\n';
  std::rename(part.c_str(), file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  if (argc == 2 && std::strcmp(argv[1], "--cells") == 0) {
    return print_cells();
  }
  if (argc == 5 && std::strcmp(argv[1], "--expect") == 0) {
    return print_expected(std::atoi(argv[2]), argv[3], std::atoi(argv[4]));
  }
  const bool curses_only = argc == 3 && std::strcmp(argv[1], "--curses-only") == 0;
  if (argc != 2 && !curses_only) {
    std::fprintf(stderr,
                 "usage: %s [--curses-only] STEP_FILE | --cells | --expect N DEPTH COLORS\n",
                 argv[0]);
    return 2;
  }
  const char* step_file = argv[argc - 1];
  rl::term::CursesFrontEnd::Options options;
  options.handle_signals = false;
  options.own_writer = !curses_only;
  rl::term::CursesFrontEnd fe(options);
  std::vector<Screen> screens = steps();
  for (size_t i = 0; i < screens.size(); ++i) {
    fe.present(screens[i]);
    tell(step_file, std::to_string(i) + ' ' + std::to_string(fe.writer_updates()));
    // A key read past curses, which would bring the terminal up to date once more.
    char key = 0;
    if (::read(STDIN_FILENO, &key, 1) != 1) {
      return 1;
    }
  }
  tell(step_file, "done " + std::to_string(fe.writer_updates()));
  return 0;
}
