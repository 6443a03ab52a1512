#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "platform/term/colors.h"

namespace rl::term {

// What a screen cell shows of its character: itself, or "?" where the character would not
// take exactly one cell (a control character, a combining mark, a wide letter), so that the
// rest of the row keeps its place.
char32_t shown_character(char32_t ch);

// Draws whole rows of the game's screen on the terminal that curses has set up, with the
// strings of the terminal's own description (its terminfo entry): a cursor address at the
// start of each row, a foreground colour where the text changes colour, each character in
// UTF-8, the blanks after a row's last text erased (on a terminal that erases with the
// background colour) or written out. Every cell is on black, set once at the start. The
// strings are expanded once, when the writer is made, so a row costs about a copy of its
// bytes.
class RowWriter {
 public:
  // The writer for curses' current terminal, or nothing where drawing it so is not sure to
  // give what curses gives: fewer than 16 colours, a character set other than UTF-8, a
  // string missing or with padding delays, a terminal with colour pairs of its own (scp)
  // or one that cannot show a tilde.
  static std::optional<RowWriter> for_terminal(const ColorCaps& caps);

  // Starts the bytes of an update: black behind every cell.
  void begin();
  // Row r (0-based) of the game's screen, its first `count` cells (the rest is left as
  // the terminal shows it: a row's blank end is erased only when it runs to the margin).
  // At most one call per row between two begin().
  void row(int r, const Screen::Cell* cells, int count);
  // The cursor to (row, col), 0-based.
  void move(int row, int col);
  // The attributes and colours back to what curses believes them to be between updates.
  void end();
  // The bytes since begin().
  std::string_view bytes() const { return {buffer_.data(), used_}; }

 private:
  RowWriter() = default;
  void append(std::string_view bytes);

  std::array<std::string, 16> foreground_;  // by palette colour
  size_t longest_foreground_ = 0;
  std::string black_background_;
  std::string erase_line_;  // empty where the terminal erases to its own default colour
  std::string normal_;
  std::array<std::string, Screen::kRows> row_start_;
  std::string cursor_address_;  // cup, unexpanded
  static constexpr size_t kMoveRoom = 64;
  std::string move_;  // cup expanded for the last move
  int moved_row_ = -1;
  int moved_col_ = -1;
  int colour_ = -1;           // the foreground in use, -1 before the first
  std::vector<char> buffer_;  // room for a whole screen, made at the first begin()
  size_t used_ = 0;
};

}  // namespace rl::term
