#include "platform/screen.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "platform/short_copy.h"
#include "platform/text.h"

namespace rl {

namespace {
// Print zones: columns 1, 15, 29, 43, 57, 71.
constexpr int kZoneWidth = 14;
constexpr int kLastZone = 71;
constexpr char kBlanks[Screen::kCols + 1] =
    "                                                                                ";
// Printable ASCII only: no byte with the high bit set and no control byte, eight bytes at a
// time. In a word of ASCII bytes, adding 0x60 to each byte sets its high bit unless the byte
// is below 0x20, and adding 1 sets it for DEL alone; neither carries into the next byte (and
// a word with a byte past ASCII is refused whatever the sums give).
constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHigh = 0x80 * kOnes;
inline std::uint64_t not_printable(std::uint64_t word) {
  return (word | ~(word + 0x60 * kOnes) | (word + kOnes)) & kHigh;
}

constexpr bool kLittle = std::endian::native == std::endian::little;

inline std::uint64_t load_word(const void* p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}
inline void store_word(void* p, std::uint64_t word) {
  std::memcpy(p, &word, 8);
}
// The n bytes at p (1 to 8) in one word as they would lie in memory, blanks after: read in
// pieces that may overlap and put together in a register.
inline std::uint64_t word_of(const char* p, size_t n) {
  if (n == 8) {
    return load_word(p);
  }
  if constexpr (!kLittle) {
    char bytes[8];
    std::memset(bytes, ' ', 8);
    std::memcpy(bytes, p, n);
    return load_word(bytes);
  }
  std::uint64_t word;
  if (n >= 4) {
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, p, 4);
    std::memcpy(&last, p + n - 4, 4);
    word = first | std::uint64_t{last} << (8 * (n - 4));
  } else {
    auto byte = [p](size_t k) { return std::uint64_t{static_cast<unsigned char>(p[k])}; };
    word = byte(0) | byte(n / 2) << (8 * (n / 2)) | byte(n - 1) << (8 * (n - 1));
  }
  return word | (0x20 * kOnes) << (8 * n);
}

// The bits of a word that belong to the first n bytes in memory (1 to 8).
inline std::uint64_t own_bytes(size_t n) {
  const std::uint64_t all = ~std::uint64_t{0};
  if (n >= 8) {
    return all;
  }
  return kLittle ? (std::uint64_t{1} << (8 * n)) - 1 : ~(all >> (8 * n));
}
// The place in memory of the first byte of a word with its high bit set in marked (not 0).
inline size_t first_marked_byte(std::uint64_t marked) {
  return static_cast<size_t>((kLittle ? std::countr_zero(marked) : std::countl_zero(marked)) / 8);
}

[[gnu::always_inline]] inline bool is_printable_ascii(std::string_view text) {
  const char* p = text.data();
  const size_t n = text.size();
  std::uint64_t bad = 0;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    bad |= not_printable(word);
  }
  if (i < n) {
    // The rest: the last eight bytes again when the text has them.
    bad |= not_printable(n >= 8 ? word_of(p + n - 8, 8) : word_of(p, n));
  }
  return bad == 0;
}

// memset for the short runs most items are, without a call: two stores that may overlap
// cover any length from k to 2k, copied from 16 bytes of the value (no value to spread
// over a word first).
inline void fill_run(std::uint8_t* to, const std::array<std::uint8_t, 16>& value, size_t n) {
  auto fill = [&](auto word) {
    std::memcpy(&word, value.data(), sizeof word);
    std::memcpy(to, &word, sizeof word);
    std::memcpy(to + n - sizeof word, &word, sizeof word);
  };
  if (n >= 16) {
    for (size_t k = 0; k + 16 < n; k += 16) {
      std::memcpy(to + k, value.data(), 16);
    }
    std::memcpy(to + n - 16, value.data(), 16);
  } else if (n >= 8) {
    fill(std::uint64_t{});
  } else if (n >= 4) {
    fill(std::uint32_t{});
  } else if (n >= 2) {
    fill(std::uint16_t{});
  } else if (n == 1) {
    *to = value[0];
  }
}

// The item one byte a character, each byte its code point, when that is all it takes: ASCII
// and two-byte sequences of U+00A0..U+00FF (the Finnish letters), no control character.
// Else -1, and the item is decoded in full. letters is set when a byte from 0x80 on is
// written. out has room for a word past what the item gives: eight bytes at a time are
// written whole, and only as many of them counted as are the item's.
int decode_narrow(std::string_view utf8, char* out, bool& letters) {
  const char* p = utf8.data();
  const size_t size = utf8.size();
  int n = 0;
  size_t i = 0;
  while (i < size) {
    // Eight bytes, or the rest with blanks after, which count as printable.
    const size_t rest = size - i;
    const std::uint64_t word = rest >= 8 ? load_word(p + i) : word_of(p + i, rest);
    const std::uint64_t bad = not_printable(word);
    store_word(out + n, word);
    if (bad == 0) {
      const size_t k = rest >= 8 ? 8 : rest;
      n += static_cast<int>(k);
      i += k;
      continue;
    }
    if constexpr (kLittle) {
      // The lowest byte marked is the first that is no printable ASCII (a sum carries only
      // upwards, from a byte marked itself); the bytes before it are in place already.
      const auto good = static_cast<size_t>(std::countr_zero(bad) / 8);
      n += static_cast<int>(good);
      i += good;
    }
    const auto b = static_cast<unsigned char>(p[i]);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7F) {
        return -1;
      }
      out[n++] = static_cast<char>(b);
      ++i;
      continue;
    }
    if (i + 1 == size) {
      return -1;
    }
    const int letter = narrow_letter(b, static_cast<unsigned char>(p[i + 1]));
    if (letter < 0) {
      return -1;
    }
    out[n++] = static_cast<char>(letter);
    letters = true;
    i += 2;
  }
  return n;
}

// Items up to this many bytes are decoded on the stack.
constexpr size_t kShortItem = 256;
}  // namespace

Screen::Screen() {
  extent_.fill(kCols);
  clear();
}

void Screen::blank_row(size_t r) {
  std::memset(bytes_[r].data(), ' ', kCols);
  std::memset(colors_[r].data(), 0, kCols);
  wide_[r] = false;
  letters_[r] = false;
  extent_[r] = 0;
}

void Screen::widen(size_t r) {
  // Right of the extent every cell is a blank already.
  const size_t end = extent_[r];
  for (size_t c = 0; c < end; ++c) {
    chars_[r][c] = static_cast<unsigned char>(bytes_[r][c]);
  }
  std::fill(chars_[r].begin() + static_cast<std::ptrdiff_t>(end), chars_[r].end(), U' ');
  wide_[r] = true;
}

void Screen::clear() {
  if (observer_.p != nullptr) {
    observer_.p->cleared(*this);
    settle_all();
  }
  for (size_t r = 0; r < kRows; ++r) {
    if (extent_[r] != 0) {
      blank_row(r);
    }
  }
  row_ = 1;
  col_ = 1;
}

bool Screen::row_blank(int row) const {
  const size_t r = slot(row);
  const size_t end = extent_[r];
  if (!wide_[r]) {
    // A word at a time: from the extent on every cell is a blank already.
    std::uint64_t other = 0;
    for (size_t c = 0; c < end; c += 8) {
      other |= load_word(bytes_[r].data() + c) ^ (0x20 * kOnes);
    }
    return other == 0;
  }
  const auto& chars = chars_[r];
  char32_t other = 0;
  for (size_t c = 0; c < end; ++c) {
    other |= chars[c] ^ U' ';
  }
  return other == 0;
}

bool Screen::printed_from(int row, int col) const {
  const Marks& marks = printed_[static_cast<size_t>(row - 1)];
  if (col > kCols) {
    return false;
  }
  return col <= 64 ? (marks.low >> (col - 1)) != 0 || marks.high != 0
                   : (marks.high >> (col - 65)) != 0;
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
    scroll();
  }
  col_ = 1;
}

void Screen::scroll() {
  if (observer_.p != nullptr) {
    if (pending_[0]) {
      observer_.p->row_lost(*this, 1);
    }
    pending_ >>= 1;
    std::move(printed_.begin() + 1, printed_.end(), printed_.begin());
    printed_[kRows - 1] = {};
  }
  // The top row's cells become the new bottom row, blank.
  const size_t gone = top_;
  top_ = gone + 1 < kRows ? gone + 1 : 0;
  if (extent_[gone] != 0) {
    blank_row(gone);
  }
  ++scrolls_;
}

// A control character in a cell would reach a plain transcript as it stands (an escape
// sequence, a line end splitting a line); every front end shows it as "?", and so a code
// point that is no character.
inline char32_t shown(char32_t c) {
  return is_control_char(c) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? U'?' : c;
}

void Screen::put_char(char32_t c) {
  c = shown(c);
  if (col_ > kCols) {
    line_feed();
  }
  const auto line = static_cast<size_t>(row_ - 1);
  const auto r = slot(row_);
  const auto i = static_cast<size_t>(col_ - 1);
  if (observer_.p != nullptr) {
    std::uint64_t& marks = i < 64 ? printed_[line].low : printed_[line].high;
    const std::uint64_t mark = std::uint64_t{1} << (i % 64);
    if ((marks & mark) != 0) {
      // Blanks printed over were never worth a line of their own.
      if (row_blank(row_)) {
        settle_row(row_);
      } else {
        observer_.p->row_lost(*this, row_);
      }
    }
    marks |= mark;
    pending_.set(line);
  }
  if (c > kLastNarrow && !wide_[r]) {
    widen(r);
  }
  if (wide_[r]) {
    chars_[r][i] = c;
  } else {
    bytes_[r][i] = static_cast<char>(c);
    letters_[r] = letters_[r] || c > 0x7F;
  }
  colors_[r][i] = static_cast<std::uint8_t>(color_);
  extent_[r] = std::max(extent_[r], static_cast<std::uint8_t>(col_));
  ++col_;
}

template <typename Char>
void Screen::put_chars(const Char* text, int n) {
  for (int k = 0; k < n; ++k) {
    if constexpr (std::is_same_v<Char, char>) {
      put_char(static_cast<unsigned char>(text[k]));  // a byte is its code point
    } else {
      put_char(text[k]);
    }
  }
}

[[gnu::always_inline]] inline bool Screen::mark_run(size_t first, size_t n) {
  // The marks of the run's columns (n is at least 1): bits first to end - 1 of the two
  // words; most runs end by column 64, in the low word alone.
  const auto line = static_cast<size_t>(row_ - 1);
  Marks& marks = printed_[line];
  const size_t end = first + n;
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  if (end <= 64) {
    const std::uint64_t low = (kAll >> (64 - n)) << first;
    if ((marks.low & low) != 0) {
      return false;
    }
    marks.low |= low;
  } else {
    const std::uint64_t low = first < 64 ? kAll << first : 0;
    const std::uint64_t high = (kAll >> (128 - end)) & (first < 64 ? kAll : kAll << (first - 64));
    if ((marks.low & low) != 0 || (marks.high & high) != 0) {
      return false;
    }
    marks.low |= low;
    marks.high |= high;
  }
  pending_[line] = true;
  return true;
}

template <typename Char>
void Screen::put_run_any(const Char* text, int n, bool letters) {
  const auto first = static_cast<size_t>(col_ - 1);
  if (observer_.p != nullptr && !mark_run(first, static_cast<size_t>(n))) {
    // Printed over text the transcript has not written yet: character by character.
    put_chars(text, n);
    return;
  }
  const auto r = slot(row_);
  fill_run(colors_[r].data() + first, color_run_, static_cast<size_t>(n));
  char* bytes = bytes_[r].data() + first;
  char32_t* chars = chars_[r].data() + first;
  if constexpr (std::is_same_v<Char, char>) {
    if (!wide_[r]) {
      copy_run(bytes, text, static_cast<size_t>(n));
      letters_[r] |= letters;
    } else {
      for (int k = 0; k < n; ++k) {
        chars[k] = static_cast<unsigned char>(text[k]);
      }
    }
  } else {
    int k = 0;
    if (!wide_[r]) {
      char32_t any = 0;
      for (; k < n; ++k) {
        const char32_t c = shown(text[k]);
        if (c > kLastNarrow) {
          break;
        }
        any |= c;
        bytes[k] = static_cast<char>(c);
      }
      letters_[r] = letters_[r] || any > 0x7F;
      if (k < n) {
        // The first character past U+00FF: the row keeps code points from here on, the k
        // characters just put on it too.
        extent_[r] =
            std::max(extent_[r], static_cast<std::uint8_t>(first + static_cast<size_t>(k)));
        widen(r);
      }
    }
    for (; k < n; ++k) {
      chars[k] = shown(text[k]);
    }
  }
  col_ += n;
  extent_[r] = std::max(extent_[r], static_cast<std::uint8_t>(col_ - 1));
}

template <typename Char>
[[gnu::always_inline]] inline void Screen::put_run(const Char* text, int n, bool letters) {
  if constexpr (std::is_same_v<Char, char>) {
    // Bytes onto a narrow row, the common case, in a few steps; a wide row in put_run_any.
    const auto first = static_cast<size_t>(col_ - 1);
    const auto r = slot(row_);
    if (wide_[r]) {
      put_run_any(text, n, letters);
      return;
    }
    if (observer_.p != nullptr && !mark_run(first, static_cast<size_t>(n))) {
      // Printed over text the transcript has not written yet: character by character.
      put_chars(text, n);
      return;
    }
    fill_run(colors_[r].data() + first, color_run_, static_cast<size_t>(n));
    copy_run(bytes_[r].data() + first, text, static_cast<size_t>(n));
    letters_[r] |= letters;
    const int col = col_ + n;
    col_ = col;
    extent_[r] = std::max(extent_[r], static_cast<std::uint8_t>(col - 1));
  } else {
    put_run_any(text, n, letters);
  }
}

template <typename Char>
[[gnu::noinline]] void Screen::print_item(const Char* text, int n, bool letters) {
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
    put_run(text, k, letters);
    text += k;
    n -= k;
  }
}

void Screen::erase_back() {
  if (col_ > 1) {
    --col_;
    const auto r = slot(row_);
    if (wide_[r]) {
      chars_[r][static_cast<size_t>(col_ - 1)] = U' ';
    } else {
      bytes_[r][static_cast<size_t>(col_ - 1)] = ' ';
    }
    colors_[r][static_cast<size_t>(col_ - 1)] = static_cast<std::uint8_t>(color_);
    extent_[r] = std::max(extent_[r], static_cast<std::uint8_t>(col_));
  }
}

void Screen::print(std::u32string_view text) {
  print_item(text.data(), static_cast<int>(text.size()), true);
}

void Screen::print(std::string_view utf8) {
  // Most items are short printable ASCII that fits on the cursor's row: no decoding, no
  // copy, no wrap.
  if (!utf8.empty() && utf8.size() <= static_cast<size_t>(kCols + 1 - col_)) {
    if (is_printable_ascii(utf8)) {
      put_run(utf8.data(), static_cast<int>(utf8.size()), false);
    } else {
      print_decoded(utf8);
    }
  } else {
    print_any(utf8);
  }
}

void Screen::print(const NarrowText& text) {
  // What print does with the text's UTF-8 once it has its bytes: a run where it fits the
  // cursor's row, else the item rule on the same bytes.
  if (!text.narrow_) {
    print(text.utf8_);
  } else if (text.size_ != 0 && text.size_ <= kCols + 1 - col_) {
    put_run(text.bytes_.data(), text.size_, text.letters_);
  } else {
    print_item(text.bytes_.data(), text.size_, text.letters_);
  }
}

void Screen::print_ascii(std::string_view text) {
  // What print does with an item of printable ASCII.
  const auto n = static_cast<int>(text.size());
  if (n != 0 && n <= kCols + 1 - col_) {
    put_run(text.data(), n, false);
  } else {
    print_item(text.data(), n, false);
  }
}

void Screen::print_any(std::string_view utf8) {
  if (is_printable_ascii(utf8)) {
    print_item(utf8.data(), static_cast<int>(utf8.size()), false);
  } else {
    print_decoded(utf8);
  }
}

void Screen::print_decoded(std::string_view utf8) {
  if (utf8.size() <= kShortItem) {
    char narrow[kShortItem + 8];
    bool letters = false;
    if (const int n = decode_narrow(utf8, narrow, letters); n >= 0) {
      print_item(narrow, n, letters);
      return;
    }
    char32_t text[kShortItem];
    print_item(text, static_cast<int>(decode_utf8_to(utf8, text)), true);
  } else {
    print(decode_utf8(utf8));
  }
}

void Screen::print_items(std::span<const std::string_view> items) {
  // Items that fit on the cursor's row together, one byte a character, go on as one run:
  // nothing wraps, so that is what printing them one by one gives.
  // An item counts by its bytes here (a character takes one at least), so that what fits
  // also fits the run's room; one that fits only by its characters goes one by one, which
  // shows the same.
  char run[kCols + 8];
  const int room = kCols + 1 - col_;  // 0 past the last column
  int n = 0;
  bool letters = false;
  bool together = true;
  for (std::string_view item : items) {
    if (item.size() > static_cast<size_t>(room - n)) {
      together = false;
      break;
    }
    int k;
    if (const size_t size = item.size();
        size - 1 < 8 && not_printable(word_of(item.data(), size)) == 0) {
      // A short item of printable ASCII.
      store_word(run + n, word_of(item.data(), size));
      k = static_cast<int>(size);
    } else {
      k = decode_narrow(item, run + n, letters);
    }
    if (k < 0) {
      together = false;
      break;
    }
    n += k;
  }
  if (!together) {
    for (std::string_view item : items) {
      print(item);
    }
  } else if (n > 0) {
    put_run(run, n, letters);
  }
}

void Screen::print_around(const NarrowText& before,
                          std::string_view ascii,
                          const NarrowText& after) {
  // Where the three fit the cursor's row together, one byte a character, they go on as one
  // run: nothing wraps, so that is what the three prints one by one give (a print over
  // text not yet in the transcript goes character by character either way).
  const size_t size = before.size_ + ascii.size() + after.size_;
  if (before.narrow_ && after.narrow_ && size != 0 &&
      size <= static_cast<size_t>(kCols + 1 - col_)) {
    char run[kCols + 8];
    copy_run(run, before.bytes_.data(), before.size_);
    copy_run(run + before.size_, ascii.data(), ascii.size());
    copy_run(run + before.size_ + ascii.size(), after.bytes_.data(), after.size_);
    put_run(run, static_cast<int>(size), before.letters_ || after.letters_);
    return;
  }
  print(before);
  print_ascii(ascii);
  print(after);
}

bool Screen::print_ascii_in_next_zone(std::string_view ascii) {
  // The zone's blanks and the text as one run: nothing wraps, so that is what the two give
  // one after another (a print over text not yet in the transcript goes character by
  // character either way).
  const int zone = (col_ - 1) / kZoneWidth * kZoneWidth + kZoneWidth + 1;
  if (zone > kLastZone || ascii.empty() || ascii.size() > static_cast<size_t>(kCols + 1 - zone)) {
    return false;
  }
  char run[kCols + 8];
  const auto blanks = static_cast<size_t>(zone - col_);
  copy_run(run, kBlanks, blanks);
  copy_run(run + blanks, ascii.data(), ascii.size());
  put_run(run, static_cast<int>(blanks + ascii.size()), false);
  return true;
}

void Screen::next_zone() {
  // The zones start every kZoneWidth columns from column 1; past the last one's start the
  // next line is the next zone.
  const int zone = (col_ - 1) / kZoneWidth * kZoneWidth + kZoneWidth + 1;
  if (zone <= kLastZone) {
    put_run(kBlanks, zone - col_, false);
  } else {
    line_feed();
  }
}

size_t Screen::encode_row(size_t r, size_t end, char* text) const {
  size_t n = 0;
  if (!wide_[r]) {
    if (!letters_[r]) {
      // ASCII: the bytes are the text.
      std::memcpy(text, bytes_[r].data(), end);
      return end;
    }
    // Sixteen cells at a time, as two words (the row has room for them past its last cell,
    // and text for them past the row's text): the ASCII before the first letter past it as
    // it stands, the letter (U+0080..U+00FF) as two bytes.
    const char* bytes = bytes_[r].data();
    size_t c = 0;
    while (c < end) {
      const std::uint64_t first = load_word(bytes + c);
      const std::uint64_t second = load_word(bytes + c + 8);
      store_word(text + n, first);
      store_word(text + n + 8, second);
      const size_t cells = std::min<size_t>(end - c, 16);
      // Only the row's own cells count.
      std::uint64_t high_first = first & kHigh & own_bytes(std::min<size_t>(cells, 8));
      std::uint64_t high_second = cells > 8 ? second & kHigh & own_bytes(cells - 8) : 0;
      if ((high_first | high_second) == 0) {
        n += cells;
        c += cells;
        continue;
      }
      const size_t ascii =
          high_first != 0 ? first_marked_byte(high_first) : 8 + first_marked_byte(high_second);
      n += ascii;
      c += ascii;
      const auto b = static_cast<unsigned char>(bytes[c++]);
      text[n] = static_cast<char>(0xC0 | (b >> 6));
      text[n + 1] = static_cast<char>(0x80 | (b & 0x3F));
      n += 2;
    }
    return n;
  }
  const auto& chars = chars_[r];
  for (size_t c = 0; c < end; ++c) {
    n += put_utf8(text + n, chars[c]);
  }
  return n;
}

std::string Screen::row_prefix(int row, int end) const {
  char text[kRowTextBytes];
  return std::string(text, write_row_prefix(row, end, text));
}

size_t Screen::write_row_prefix(int row, int end, char* out) const {
  return encode_row(slot(row), static_cast<size_t>(std::clamp(end - 1, 0, kCols)), out);
}

void Screen::append_row_text(std::string& out, int row) const {
  char text[kRowTextBytes];
  out.append(text, write_row_text(row, text));
}

size_t Screen::write_row_text(int row, char* out) const {
  const auto r = slot(row);
  size_t end = extent_[r];
  if (!wide_[r]) {
    // A blank is a blank byte on a narrow row: the trailing ones are found a word at a
    // time from the extent back (every cell from the extent on is a blank, and the row has
    // room for a word past its last cell).
    const char* bytes = bytes_[r].data();
    while (end > 0) {
      const size_t from = end >= 8 ? end - 8 : 0;
      if (const std::uint64_t other = load_word(bytes + from) ^ (0x20 * kOnes); other != 0) {
        // The last byte in memory that is no blank.
        const int last =
            kLittle ? (63 - std::countl_zero(other)) / 8 : 7 - std::countr_zero(other) / 8;
        end = from + static_cast<size_t>(last) + 1;
        break;
      }
      end = from;
    }
    if (!letters_[r]) {
      // ASCII: the bytes are the text, copied 32 at a time (out has room for them, and the
      // row for the ones past its last cell).
      for (size_t c = 0; c < end; c += 32) {
        std::memcpy(out + c, bytes + c, 16);
        std::memcpy(out + c + 16, bytes + c + 16, 16);
      }
      return end;
    }
    return encode_row(r, end, out);
  }
  while (end > 0 && chars_[r][end - 1] == U' ') {
    --end;
  }
  return encode_row(r, end, out);
}

std::string Screen::row_text(int row) const {
  // Made whole from the row's bytes: no string is alive (to be destroyed) while it is filled.
  char text[kRowTextBytes];
  return std::string(text, write_row_text(row, text));
}

}  // namespace rl
