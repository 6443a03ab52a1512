#include "platform/screen.h"

#include <algorithm>

#include "platform/text.h"

namespace rl {

namespace {
constexpr int kZones[] = {1, 15, 29, 43, 57, 71};
}

Screen::Screen() {
  clear();
}

void Screen::clear() {
  if (observer_.p != nullptr) {
    observer_.p->cleared(*this);
    pending_.reset();
    for (auto& marks : printed_) {
      marks.reset();
    }
  }
  for (auto& r : cells_) {
    r.fill(Cell{U' ', 0});
  }
  row_ = 1;
  col_ = 1;
  ++version_;
}

void Screen::set_color(int color) {
  color_ = std::clamp(color, 0, 15);
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
}

bool Screen::row_blank(int row) const {
  const auto& r = cells_[static_cast<size_t>(row - 1)];
  return std::all_of(r.begin(), r.end(), [](const Cell& c) { return c.ch == U' '; });
}

bool Screen::printed_from(int row, int col) const {
  return col <= kCols &&
         (printed_[static_cast<size_t>(row - 1)] >> static_cast<size_t>(col - 1)).any();
}

void Screen::settle_row(int row) {
  pending_.reset(static_cast<size_t>(row - 1));
  printed_[static_cast<size_t>(row - 1)].reset();
}

void Screen::line_feed() {
  if (observer_.p != nullptr && !pending_[static_cast<size_t>(row_ - 1)]) {
    // An empty line printed on a blank row is a line of the transcript too.
    if (row_blank(row_)) {
      pending_.set(static_cast<size_t>(row_ - 1));
    }
  }
  if (row_ < kRows) {
    ++row_;
  } else {
    if (observer_.p != nullptr) {
      if (pending_[0]) {
        observer_.p->row_lost(*this, 1);
      }
      pending_ >>= 1;
      std::move(printed_.begin() + 1, printed_.end(), printed_.begin());
      printed_[kRows - 1].reset();
    }
    std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
    cells_[kRows - 1].fill(Cell{U' ', 0});
    ++scrolls_;
  }
  col_ = 1;
  ++version_;
}

void Screen::newline() {
  line_feed();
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
  if (observer_.p != nullptr) {
    if (printed_[static_cast<size_t>(row_ - 1)][static_cast<size_t>(col_ - 1)]) {
      // Blanks printed over were never worth a line of their own.
      if (row_blank(row_)) {
        settle_row(row_);
      } else {
        observer_.p->row_lost(*this, row_);
      }
    }
    printed_[static_cast<size_t>(row_ - 1)].set(static_cast<size_t>(col_ - 1));
    pending_.set(static_cast<size_t>(row_ - 1));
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

void Screen::print(std::string_view utf8) {
  // Most items are plain ASCII: no decoding, no copy.
  if (std::all_of(utf8.begin(), utf8.end(),
                  [](char b) { return static_cast<unsigned char>(b) < 0x80; })) {
    if (utf8.empty()) {
      return;
    }
    if (col_ > 1 && col_ + static_cast<int>(utf8.size()) - 1 > kCols) {
      line_feed();
    }
    for (char b : utf8) {
      put_char(static_cast<char32_t>(b));
    }
    return;
  }
  print(decode_utf8(utf8));
}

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

std::string Screen::row_prefix(int row, int end) const {
  std::string out;
  for (int c = 1; c < end && c <= kCols; ++c) {
    append_utf8(out, cells_[row - 1][c - 1].ch);
  }
  return out;
}

void Screen::append_row_text(std::string& out, int row) const {
  const auto& cells = cells_[row - 1];
  int end = kCols;
  while (end > 0 && cells[end - 1].ch == U' ') {
    --end;
  }
  char text[kCols * 4];
  size_t n = 0;
  for (int c = 0; c < end; ++c) {
    const char32_t ch = cells[c].ch;
    if (ch < 0x80) {
      text[n++] = static_cast<char>(ch);
    } else {
      std::string wide;
      append_utf8(wide, ch);
      for (char b : wide) {
        text[n++] = b;
      }
    }
  }
  out.append(text, n);
}

std::string Screen::row_text(int row) const {
  std::string out;
  append_row_text(out, row);
  return out;
}

}  // namespace rl
