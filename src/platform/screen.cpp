#include "platform/screen.h"

#include <algorithm>
#include <cstring>

#include "platform/text.h"

namespace rl {

namespace {
constexpr int kZones[] = {1, 15, 29, 43, 57, 71};
constexpr Screen::Cell kBlank{U' ', 0};
constexpr auto kBlankRow = [] {
  std::array<Screen::Cell, Screen::kCols> row;
  row.fill(kBlank);
  return row;
}();
constexpr char kBlanks[Screen::kCols + 1] =
    "                                                                                ";
// Cells are written and copied four at a time: cells right of a row's extent are blanks on
// black already, so rounding up to a whole group changes nothing.
constexpr size_t kGroup = 4;
static_assert(Screen::kCols % kGroup == 0);
size_t whole_groups(size_t n) { return (n + kGroup - 1) / kGroup * kGroup; }

void blank_cells(Screen::Cell* cells, size_t n) {
  for (size_t k = 0; k < whole_groups(n); k += kGroup) {
    std::memcpy(cells + k, kBlankRow.data(), kGroup * sizeof(Screen::Cell));
  }
}

void copy_cells(Screen::Cell* to, const Screen::Cell* from, size_t n) {
  for (size_t k = 0; k < whole_groups(n); k += kGroup) {
    std::memcpy(to + k, from + k, kGroup * sizeof(Screen::Cell));
  }
}

// Items up to this many bytes are decoded on the stack.
constexpr size_t kShortItem = 256;
}  // namespace

Screen::Screen() {
  extent_.fill(kCols);
  clear();
}

void Screen::clear() {
  if (observer_.p != nullptr) {
    observer_.p->cleared(*this);
    pending_.reset();
    printed_.fill(0);
  }
  for (size_t r = 0; r < kRows; ++r) {
    blank_cells(cells_[r].data(), extent_[r]);
  }
  extent_.fill(0);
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
  return std::all_of(r.begin(), r.begin() + extent_[static_cast<size_t>(row - 1)],
                     [](const Cell& c) { return c.ch == U' '; });
}

bool Screen::printed_from(int row, int col) const {
  return col <= kCols && (printed_[static_cast<size_t>(row - 1)] >> (col - 1)) != 0;
}

void Screen::settle_row(int row) {
  pending_.reset(static_cast<size_t>(row - 1));
  printed_[static_cast<size_t>(row - 1)] = 0;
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
      printed_[kRows - 1] = 0;
    }
    // Each row takes the one below it; only the cells left of either extent differ.
    for (size_t r = 0; r + 1 < kRows; ++r) {
      copy_cells(cells_[r].data(), cells_[r + 1].data(), std::max(extent_[r], extent_[r + 1]));
      extent_[r] = extent_[r + 1];
    }
    blank_cells(cells_[kRows - 1].data(), extent_[kRows - 1]);
    extent_[kRows - 1] = 0;
    ++scrolls_;
  }
  col_ = 1;
  ++version_;
}

void Screen::newline() {
  line_feed();
}

void Screen::put_char(char32_t c) {
  if (col_ > kCols) {
    line_feed();
  }
  const auto r = static_cast<size_t>(row_ - 1);
  const auto i = static_cast<size_t>(col_ - 1);
  if (observer_.p != nullptr) {
    if (((printed_[r] >> i) & 1) != 0) {
      // Blanks printed over were never worth a line of their own.
      if (row_blank(row_)) {
        settle_row(row_);
      } else {
        observer_.p->row_lost(*this, row_);
      }
    }
    printed_[r] |= Marks{1} << i;
    pending_.set(r);
  }
  cells_[r][i] = Cell{c, static_cast<std::uint8_t>(color_)};
  extent_[r] = std::max(extent_[r], static_cast<std::uint8_t>(col_));
  ++col_;
  ++version_;
}

template <typename Char>
void Screen::put_run(const Char* text, int n) {
  const auto r = static_cast<size_t>(row_ - 1);
  const auto first = static_cast<size_t>(col_ - 1);
  if (observer_.p != nullptr) {
    const Marks span = ((Marks{1} << n) - 1) << first;
    if ((printed_[r] & span) != 0) {
      // Printed over text the transcript has not written yet: character by character.
      for (int k = 0; k < n; ++k) {
        put_char(static_cast<char32_t>(text[k]));
      }
      return;
    }
    printed_[r] |= span;
    pending_.set(r);
  }
  const auto color = static_cast<std::uint8_t>(color_);
  Cell* cells = cells_[r].data() + first;
  for (int k = 0; k < n; ++k) {
    cells[k] = Cell{static_cast<char32_t>(text[k]), color};
  }
  col_ += n;
  extent_[r] = std::max(extent_[r], static_cast<std::uint8_t>(col_ - 1));
  ++version_;
}

template <typename Char>
void Screen::print_item(const Char* text, int n) {
  if (n == 0) {
    return;
  }
  if (col_ > 1 && col_ + n - 1 > kCols) {
    line_feed();
  }
  while (n > 0) {
    if (col_ > kCols) {
      line_feed();
    }
    const int k = std::min(n, kCols + 1 - col_);
    put_run(text, k);
    text += k;
    n -= k;
  }
}

void Screen::erase_back() {
  if (col_ > 1) {
    --col_;
    cells_[row_ - 1][col_ - 1] = Cell{U' ', static_cast<std::uint8_t>(color_)};
    extent_[row_ - 1] = std::max(extent_[row_ - 1], static_cast<std::uint8_t>(col_));
    ++version_;
  }
}

void Screen::print(std::u32string_view text) {
  print_item(text.data(), static_cast<int>(text.size()));
}

void Screen::print(std::string_view utf8) {
  // Most items are plain ASCII: no decoding, no copy.
  if (std::all_of(utf8.begin(), utf8.end(),
                  [](char b) { return static_cast<unsigned char>(b) < 0x80; })) {
    print_item(utf8.data(), static_cast<int>(utf8.size()));
  } else if (utf8.size() <= kShortItem) {
    char32_t text[kShortItem];
    print_item(text, static_cast<int>(decode_utf8_to(utf8, text)));
  } else {
    print(decode_utf8(utf8));
  }
}

void Screen::next_zone() {
  for (int z : kZones) {
    if (z > col_) {
      put_run(kBlanks, z - col_);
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
  const auto& cells = cells_[static_cast<size_t>(row - 1)];
  int end = extent_[static_cast<size_t>(row - 1)];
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
      n += put_utf8(text + n, ch);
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
