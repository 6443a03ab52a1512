#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "platform/term/colors.h"

namespace rl::term {

// What a screen cell shows of its character: itself, or "?" where the character would not
// take exactly one cell (a control character, a combining mark, a wide letter), so that the
// rest of the row keeps its place.
char32_t shown_character(char32_t ch);

// What an ANSI terminal offers the writer beyond cursor addressing and colours.
struct AnsiTerminal {
  ColorCaps caps;
  bool erase_line = false;       // EL (ESC [ K)
  bool erase_screen = false;     // ED (ESC [ J) after a cursor home
  bool erases_black = false;     // an erase fills with the background in use (bce)
  bool absolute_column = false;  // CHA (ESC [ n G)
  bool absolute_row = false;     // VPA (ESC [ n d)
  // A line feed moves the cursor down and nothing else: no carriage return added by the
  // terminal driver (curses turns ONLCR off).
  bool line_feed = false;
  // The locale's characters are one byte each (ISO-8859-1 or -15), not UTF-8: a character
  // goes out as its byte there, "?" where the character set has none.
  bool single_byte = false;
};

// Draws the game's screen on an ANSI terminal (xterm, tmux, screen, the Linux console and
// the like) with the fewest bytes it can find, knowing what the terminal shows: every cell,
// the cursor and the colours in use. Only the cells that differ go out; the cursor goes
// by the shortest of the absolute and relative moves, or not at all where the text leaves
// it in place, or over a short gap by writing again the characters that are already there;
// a row's blank end is erased where that is shorter than its blanks; a colour is sent only
// when the next character needs another one, the background (black) only when it is not
// known to be in use; and a whole update begins with a clear of the screen where that comes
// out shorter. What is not known (after a picture, a resize, a stop) is drawn anew.
class ScreenWriter {
 public:
  // The writer for curses' current terminal, or nothing where its strings are not the ANSI
  // ones the writer sends, or the locale's characters are neither UTF-8 nor Latin-1
  // (ISO-8859-1 or -15), or writing the bottom right cell would scroll.
  static std::optional<ScreenWriter> for_terminal(const ColorCaps& caps);
  explicit ScreenWriter(const AnsiTerminal& terminal);

  // The bytes that bring the terminal from what it shows to the screen, the cursor at
  // (cursor_row, cursor_col), 0-based on the terminal. may_clear: a clear of the whole
  // screen may be among them (not after a resize, where it would flash a screen that has not
  // changed). A terminal of fewer rows than the screen shows `rows` of them from screen row
  // first_row + 1 on, at its rows 1 to `rows`.
  std::string_view update(const Screen& screen,
                          int cursor_row,
                          int cursor_col,
                          bool may_clear = true,
                          int first_row = 0,
                          int rows = Screen::kRows);
  // The terminal shows blanks on black everywhere, the cursor at (row, col), the colours in
  // use unknown (curses has just cleared it).
  void cleared(int row, int col);
  // Nothing of the terminal is known any more.
  void forget();
  // The bytes that put the cursor at (row, col) and the attributes back to none: for curses,
  // which is to draw next and believes the terminal so. Afterwards the colours in use are
  // unknown.
  std::string_view hand_back(int row, int col, std::string_view normal);

  const AnsiTerminal& terminal() const { return terminal_; }
  // Whether a line feed may move the cursor down (see AnsiTerminal::line_feed).
  void set_line_feed(bool usable) { terminal_.line_feed = usable; }

 private:
  static constexpr std::uint8_t kUnknown = 0xFF;
  // A cell as the terminal shows it: a blank shows its background only, so its ink does
  // not matter.
  struct Shown {
    char32_t ch = 0;  // 0: not known
    std::uint8_t ink = kUnknown;
  };
  using Row = std::array<Shown, Screen::kCols>;
  struct State {
    std::array<Row, Screen::kRows> cells{};
    int row = -1;  // the cursor; -1: not known
    int col = -1;
    int ink = -1;  // the palette colour whose attributes and foreground are in use; -1: not known
  };

  void write_update(const std::array<Row, Screen::kRows>& wanted,
                    int rows,
                    int cursor_row,
                    int cursor_col);
  void write_row(int r, const Row& want);
  // The cursor to (r, c), by a move or by writing again the cells in between.
  void go_to(int r, int c, const Row* want);
  // The shortest move of the cursor from where it stands, appended to out_.
  void move(int r, int c);
  size_t move_cost(int r, int c) const;
  void set_ink(int ink);
  void put_cell(const Shown& cell);
  // A character as the terminal's character set has it, appended to out_, and its length.
  void put_char(char32_t ch);
  size_t char_length(char32_t ch) const;

  AnsiTerminal terminal_;
  std::array<char, 256> single_bytes_{};      // where single_byte: each code point's byte
  std::array<std::uint8_t, 16> canonical_{};  // the first palette colour drawn the same
  // From ink a (16: not known) to ink b: the SGR sequence, black behind as part of it.
  std::array<std::array<std::string, 16>, 17> ink_change_;
  State state_;
  std::string out_;
};

}  // namespace rl::term
