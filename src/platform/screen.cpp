#include "platform/screen.h"

#include <algorithm>

#include "platform/text.h"

namespace rl {

namespace {
constexpr int kZones[] = {1, 15, 29, 43, 57, 71};
}

Screen::Screen() { clear(); }

void Screen::clear() {
  for (auto& r : cells_) {
    r.fill(Cell{U' ', 0});
  }
  row_ = 1;
  col_ = 1;
  ++version_;
}

void Screen::set_color(int color) { color_ = std::clamp(color, 0, 15); }

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
}

void Screen::line_feed() {
  if (row_ < kRows) {
    ++row_;
  } else {
    scroll_history_.push_back(row_text(1));
    if (scroll_history_.size() > kScrollHistory) {
      scroll_history_.pop_front();
    }
    std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
    cells_[kRows - 1].fill(Cell{U' ', 0});
    ++scrolls_;
  }
  col_ = 1;
  ++version_;
}

void Screen::newline() { line_feed(); }

const std::string* Screen::scrolled_row(std::uint64_t n) const {
  const std::uint64_t first = scrolls_ - scroll_history_.size();
  if (n < first || n >= scrolls_) {
    return nullptr;
  }
  return &scroll_history_[static_cast<size_t>(n - first)];
}

void Screen::put_char(char32_t c) {
  // A control character in a cell would reach a plain transcript as it stands (an escape
  // sequence, a line end splitting a line); every front end shows it as "?".
  if (is_control_char(c) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    c = U'?';
  }
  if (col_ > kCols) {
    line_feed();
  }
  cells_[row_ - 1][col_ - 1] = Cell{c, static_cast<std::uint8_t>(color_)};
  ++col_;
  ++version_;
}

void Screen::erase_back() {
  if (col_ > 1) {
    --col_;
    cells_[row_ - 1][col_ - 1] = Cell{U' ', static_cast<std::uint8_t>(color_)};
    ++version_;
  }
}

void Screen::print(std::u32string_view text) {
  const int n = static_cast<int>(text.size());
  if (n == 0) {
    return;
  }
  if (col_ > 1 && col_ + n - 1 > kCols) {
    line_feed();
  }
  for (char32_t c : text) {
    put_char(c);
  }
}

void Screen::print(std::string_view utf8) { print(decode_utf8(utf8)); }

void Screen::next_zone() {
  for (int z : kZones) {
    if (z > col_) {
      while (col_ < z) {
        put_char(U' ');
      }
      return;
    }
  }
  line_feed();
}

std::string Screen::row_text(int row) const {
  std::u32string text;
  for (const Cell& c : cells_[row - 1]) {
    text += c.ch;
  }
  while (!text.empty() && text.back() == U' ') {
    text.pop_back();
  }
  return encode_utf8(text);
}

}  // namespace rl
