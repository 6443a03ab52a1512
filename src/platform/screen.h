#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace rl {

// The 80 x 25 text screen that all game code draws on. Rows and columns count from 1.
// Colours are the 16 text-palette numbers 0..15, always on black.
class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  struct Cell {
    char32_t ch = U' ';
    std::uint8_t color = 7;
    bool operator==(const Cell&) const = default;
  };

  Screen();

  // Blanks on black everywhere, cursor to 1,1; the current colour stays.
  void clear();
  void set_color(int color);
  int color() const { return color_; }
  void locate(int row, int col);
  int row() const { return row_; }
  // 81 means the cursor waits past the end of a full row.
  int col() const { return col_; }

  // One print item: moves to the next line first when it would run past column 80 and the
  // cursor is not in column 1; a longer item wraps character by character.
  void print(std::string_view utf8);
  void print(std::u32string_view text);
  // Ends the print statement: the cursor goes to column 1 of the next line (scrolling at 25).
  void newline();
  // Next print zone (columns 1, 15, 29, 43, 57, 71); from 71 on, the next line.
  void next_zone();
  // A single character at the cursor without the item rule (line editing).
  void put_char(char32_t c);
  // Removes the character left of the cursor on the same row (line editing).
  void erase_back();

  const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
  // The row's characters as UTF-8, trailing blanks removed.
  std::string row_text(int row) const;
  // Counts the lines scrolled off the top since the screen was made.
  std::uint64_t scroll_count() const { return scrolls_; }
  // The text of the n-th row that scrolled off the top (counting from 0), while it is still
  // among the last kScrollHistory; nullptr otherwise.
  const std::string* scrolled_row(std::uint64_t n) const;
  static constexpr std::uint64_t kScrollHistory = 512;
  // Bumped on every change; front ends use it to skip work.
  std::uint64_t version() const { return version_; }

 private:
  void line_feed();

  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int row_ = 1;
  int col_ = 1;
  int color_ = 7;
  std::uint64_t scrolls_ = 0;
  std::deque<std::string> scroll_history_;
  std::uint64_t version_ = 0;
};

}  // namespace rl
