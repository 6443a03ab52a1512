#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace rl {

// The character of a narrow row for the two bytes of a UTF-8 letter U+00A0..U+00FF (the
// Finnish letters among them), or -1: 0xC2 0xA0..0xBF and 0xC3 0x80..0xBF; 0xC2 0x80..0x9F
// are the C1 controls.
constexpr int narrow_letter(unsigned char lead, unsigned char next) {
  if ((lead == 0xC2 && next >= 0xA0 && next <= 0xBF) || (lead == 0xC3 && (next & 0xC0) == 0x80)) {
    return ((lead & 0x1F) << 6) | (next & 0x3F);
  }
  return -1;
}

class NarrowText;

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

  // Told what is printed, for a transcript: a row "printed" since it was last settled
  // holds text that the transcript has not written yet. The screen calls row_lost before
  // such a row's text is lost (a character printed over one printed before, the row
  // scrolling off the top) and cleared before a clear; the observer writes what it must
  // and settles the row.
  class Observer {
   public:
    virtual void row_lost(Screen& screen, int row) = 0;
    virtual void cleared(Screen& screen) = 0;

   protected:
    ~Observer() = default;
  };

  Screen();

  // At most one observer; a copy of the screen has none.
  void set_observer(Observer* observer) { observer_.p = observer; }
  // Printed on since last settled (an end of line on a blank row counts as printed).
  bool row_printed(int row) const { return pending_[static_cast<size_t>(row - 1)]; }
  // Every row settled. (A row holds marks only while it is printed on.)
  void settle_all() {
    for (std::uint32_t rows = printed_rows(); rows != 0; rows &= rows - 1) {
      printed_[static_cast<size_t>(std::countr_zero(rows))] = {};
    }
    pending_.reset();
  }
  // Printed on since last settled, on any row.
  bool any_printed() const { return pending_.any(); }
  // The rows printed on since last settled: bit row - 1 for each.
  std::uint32_t printed_rows() const { return static_cast<std::uint32_t>(pending_.to_ulong()); }
  void settle_row(int row) {
    pending_.reset(static_cast<size_t>(row - 1));
    printed_[static_cast<size_t>(row - 1)] = {};
  }
  // Nothing but blanks on the row.
  bool row_blank(int row) const;
  // Printed on at column col or right of it since the row was last settled.
  bool printed_from(int row, int col) const;
  // The row's characters before column end (not included) as UTF-8, blanks kept.
  std::string row_prefix(int row, int end) const;
  // The same written at out, which has room for kRowTextBytes; returns how many bytes.
  size_t write_row_prefix(int row, int end, char* out) const;

  // Blanks on black everywhere, cursor to 1,1; the current colour stays.
  void clear();
  void set_color(int color) {
    color_ = std::clamp(color, 0, 15);
    // Two words of the colour's byte, without a call.
    const std::uint64_t word = static_cast<std::uint64_t>(color_) * 0x0101010101010101u;
    std::memcpy(color_run_.data(), &word, sizeof word);
    std::memcpy(color_run_.data() + sizeof word, &word, sizeof word);
  }
  int color() const { return color_; }
  void locate(int row, int col) {
    row_ = std::clamp(row, 1, kRows);
    col_ = std::clamp(col, 1, kCols);
  }
  int row() const { return row_; }
  // 81 means the cursor waits past the end of a full row.
  int col() const { return col_; }

  // One print item: moves to the next line first when it would run past column 80 and the
  // cursor is not in column 1; a longer item wraps character by character.
  void print(std::string_view utf8);
  void print(std::u32string_view text);
  // The same as print of the text it was made from, without looking at its bytes again.
  void print(const NarrowText& text);
  // print for a text of printable ASCII alone (a number's printed form), without looking.
  void print_ascii(std::string_view text);
  // Print items one after another, as print prints each of them.
  void print_items(std::span<const std::string_view> items);
  // print(before), print_ascii(ascii) and print(after) one after another (a fixed text, a
  // number's printed form and another fixed text, which may be empty).
  void print_around(const NarrowText& before, std::string_view ascii, const NarrowText& after);
  // Ends the print statement: the cursor goes to column 1 of the next line (scrolling at 25).
  void newline() {
    // Most lines end on a row printed on, above the last: the cursor just moves down.
    if (row_ < kRows && (observer_.p == nullptr || pending_[static_cast<size_t>(row_ - 1)])) {
      ++row_;
      col_ = 1;
    } else {
      line_feed();
    }
  }
  // Next print zone (columns 1, 15, 29, 43, 57, 71); from 71 on, the next line.
  void next_zone();
  // next_zone, then print_ascii(ascii), where the zone is on the cursor's row and the text
  // fits the row from it; else false, and nothing printed.
  bool print_ascii_in_next_zone(std::string_view ascii);
  // A single character at the cursor without the item rule (line editing).
  void put_char(char32_t c);
  // Removes the character left of the cursor on the same row (line editing).
  void erase_back();

  Cell cell(int row, int col) const {
    const size_t r = slot(row);
    const auto c = static_cast<size_t>(col - 1);
    return Cell{
        wide_[r] ? chars_[r][c] : static_cast<char32_t>(static_cast<unsigned char>(bytes_[r][c])),
        colors_[r][c]};
  }
  // The row's characters as UTF-8, trailing blanks removed.
  std::string row_text(int row) const;
  // Appends the row as row_text gives it.
  void append_row_text(std::string& out, int row) const;
  // Writes the row as row_text gives it at out, which has room for kRowTextBytes; returns how
  // many bytes.
  static constexpr size_t kRowTextBytes = 4 * kCols;
  size_t write_row_text(int row, char* out) const;
  // Counts the lines scrolled off the top since the screen was made.
  std::uint64_t scroll_count() const { return scrolls_; }

 private:
  void line_feed();
  // Every row one up, the top one lost, a blank one at the bottom.
  [[gnu::noinline]] void scroll();
  // Where screen row `row` (1..25) is kept: the rows turn round on a scroll, not copied.
  size_t slot(int row) const {
    const size_t r = top_ + static_cast<size_t>(row - 1);
    return r < kRows ? r : r - kRows;
  }
  // Blanks on black across row r (0-based); the row is narrow again.
  void blank_row(size_t r);
  // Row r (0-based) keeps its characters as code points from now on.
  void widen(size_t r);
  // Row r's first `end` characters as UTF-8 at text (room for 4 bytes a cell); returns how
  // many bytes.
  size_t encode_row(size_t r, size_t end, char* text) const;
  // print for an item that needs decoding or does not fit on the cursor's row.
  [[gnu::noinline]] void print_any(std::string_view utf8);
  // print for an item that is no printable ASCII.
  [[gnu::noinline]] void print_decoded(std::string_view utf8);
  // Prints one item of n characters with the item rule.
  template <typename Char>
  void print_item(const Char* text, int n, bool letters);
  // n characters from the cursor on, all on the cursor's row; a run of char is one byte a
  // character, each byte its code point (below U+0100), and holds no control character.
  // letters: the run may hold bytes from 0x80 on (a narrow row's Finnish letters).
  template <typename Char>
  void put_run(const Char* text, int n, bool letters);
  // put_run for any row.
  template <typename Char>
  [[gnu::noinline]] void put_run_any(const Char* text, int n, bool letters);
  // Marks the n columns from first on (0-based) on the cursor's row as printed; false (and
  // nothing marked) when one of them is printed already.
  bool mark_run(size_t first, size_t n);
  // put_char for each of n characters.
  template <typename Char>
  [[gnu::noinline]] void put_chars(const Char* text, int n);
  // The pointer is not copied with the screen.
  struct ObserverRef {
    Observer* p = nullptr;
    ObserverRef() = default;
    ObserverRef(const ObserverRef&) {}
    ObserverRef& operator=(const ObserverRef&) { return *this; }
  };

  // The cells as characters and colours apart, so that a row's text is read in one sweep;
  // screen row 1 is kept at top_. A row is narrow while every character on it is below
  // U+0100 (ASCII and the Finnish letters): its characters are the bytes of bytes_, one byte
  // a cell, each byte its code point (a row of ASCII holds its text as it stands). The first
  // character from U+0100 on widens it: from then on until it is blank again its characters
  // are the code points of chars_, and its bytes mean nothing.
  static constexpr char32_t kLastNarrow = 0xFF;
  // A row of bytes has room for 16 bytes past its last cell, so that it can be read 16
  // bytes at a time to its end from any cell, and 32 at a time from its first.
  static constexpr size_t kRowRoom = kCols + 16;
  std::array<std::array<char, kRowRoom>, kRows> bytes_{};
  std::array<std::array<std::uint8_t, kCols>, kRows> colors_{};
  std::array<bool, kRows> wide_{};
  // A narrow row that may hold a byte from 0x80 on; one that does not holds its text as UTF-8
  // already.
  std::array<bool, kRows> letters_{};
  std::array<std::array<char32_t, kCols>, kRows> chars_{};
  // Per row, the column from which on every cell is a blank on black: a clear and a scroll
  // skip the rows where it is 0, a row's text ends there.
  std::array<std::uint8_t, kRows> extent_;
  size_t top_ = 0;
  int row_ = 1;
  int col_ = 1;
  int color_ = 7;
  // The colour in 16 bytes, for the colours of a run to be copied from.
  std::array<std::uint8_t, 16> color_run_ = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
  std::uint64_t scrolls_ = 0;
  ObserverRef observer_;
  std::bitset<kRows> pending_;
  // Per row, bit c - 1 for each column c printed on since the row was settled: columns 1 to
  // 64 in the low word, the rest in the high one.
  struct Marks {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
  };
  static_assert(2 * 64 >= kCols);
  std::array<Marks, kRows> printed_{};
};

// A text decoded once for printing, as print decodes an item: one byte a character, each
// byte its code point, for a fixed text that is printed often (a menu line). A
// text that is no such bytes (a control character, a character past U+00FF, bytes that are
// no UTF-8) or that is longer than a row is not narrow: it keeps its UTF-8 and is printed
// from it, so the text it was made from must then outlive it, as a literal does.
class NarrowText {
 public:
  constexpr explicit NarrowText(std::string_view utf8) : utf8_(utf8) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
      const auto b = static_cast<unsigned char>(utf8[i]);
      int c = b;
      if (b >= 0x80) {
        c = i + 1 < utf8.size() ? narrow_letter(b, static_cast<unsigned char>(utf8[++i])) : -1;
        letters_ = true;
      }
      if (c < 0x20 || c == 0x7F || n == Screen::kCols) {
        return;
      }
      bytes_[n++] = static_cast<char>(c);
    }
    size_ = static_cast<std::uint8_t>(n);
    narrow_ = true;
  }

 public:
  // The text it was made from.
  constexpr std::string_view utf8() const { return utf8_; }

 private:
  friend class Screen;
  std::string_view utf8_;
  std::array<char, Screen::kCols> bytes_{};
  std::uint8_t size_ = 0;
  bool letters_ = false;
  bool narrow_ = false;
};

// No text at all, as a NarrowText.
inline constexpr NarrowText kNoText("");

}  // namespace rl
