#include "platform/term/row_writer.h"

#include <curses.h>
#include <langinfo.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "platform/text.h"

// Last: it defines a macro for every capability's long name.
#include <term.h>

namespace rl::term {

namespace {

bool is_printable_ascii(char32_t c) {
  return c >= 0x20 && c < 0x7F;
}

// A string capability of the current terminal, or nothing where it is missing.
std::optional<std::string> string_capability(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) {
    return std::nullopt;
  }
  return std::string(s);
}

// A padding delay ("$<5>") is honoured only by tputs; a string that asks for one is not
// sent here.
bool has_padding(const std::string& s) {
  return s.find("$<") != std::string::npos;
}

}  // namespace

char32_t shown_character(char32_t ch) {
  if (is_printable_ascii(ch)) {
    return ch;
  }
  if (ch > 0x10FFFF || is_control_char(ch) || ::wcwidth(static_cast<wchar_t>(ch)) != 1) {
    return U'?';
  }
  return ch;
}

std::optional<RowWriter> RowWriter::for_terminal(const ColorCaps& caps) {
  if (caps.colors < 16) {
    return std::nullopt;
  }
  // curses sends its wide characters in the character set of the locale.
  if (std::strcmp(::nl_langinfo(CODESET), "UTF-8") != 0) {
    return std::nullopt;
  }
  if (tigetflag("hz") > 0) {
    return std::nullopt;
  }
  if (string_capability("scp")) {
    return std::nullopt;
  }
  const auto cup = string_capability("cup");
  const auto setaf = string_capability("setaf");
  const auto setab = string_capability("setab");
  const auto sgr0 = string_capability("sgr0");
  if (!cup || !setaf || !setab || !sgr0) {
    return std::nullopt;
  }
  const auto expand = [](const std::string& format, int a, int b = 0) {
    const char* s = tiparm(format.c_str(), a, b);
    return s != nullptr ? std::string(s) : std::string();
  };
  RowWriter w;
  w.cursor_address_ = *cup;
  for (int colour = 0; colour < 16; ++colour) {
    w.foreground_[static_cast<size_t>(colour)] = expand(*setaf, style_for(colour, caps).fg);
  }
  w.black_background_ = expand(*setab, COLOR_BLACK);
  for (int r = 0; r < Screen::kRows; ++r) {
    w.row_start_[static_cast<size_t>(r)] = expand(*cup, r, 0);
  }
  for (const std::string& set : w.foreground_) {
    w.longest_foreground_ = std::max(w.longest_foreground_, set.size());
  }
  if (tigetflag("bce") > 0) {
    w.erase_line_ = string_capability("el").value_or("");
  }
  // Back to what curses takes for normal after every update, as it gets there from a colour
  // pair of its own: attributes off, the terminal's original colours, then the colours of
  // curses' pair 0 where they are not the terminal's defaults.
  short fg0 = -1;
  short bg0 = -1;
  pair_content(0, &fg0, &bg0);
  w.normal_ = *sgr0;
  if (fg0 >= 0 || bg0 >= 0) {
    w.normal_ += string_capability("op").value_or("");
  }
  if (fg0 >= 0) {
    w.normal_ += expand(*setaf, fg0);
  }
  if (bg0 >= 0) {
    w.normal_ += expand(*setab, bg0);
  }
  const auto unusable = [](const std::string& s) { return s.empty() || has_padding(s); };
  if (has_padding(*cup) || unusable(w.black_background_) || has_padding(w.erase_line_) ||
      has_padding(w.normal_) || std::any_of(w.foreground_.begin(), w.foreground_.end(), unusable) ||
      std::any_of(w.row_start_.begin(), w.row_start_.end(), unusable)) {
    return std::nullopt;
  }
  return w;
}

void RowWriter::begin() {
  if (buffer_.empty()) {
    // The most a screen can take: a cursor address, a colour change and four bytes for
    // every cell, and an erase, on every row; then the cursor's move.
    size_t row_start = 0;
    for (const std::string& start : row_start_) {
      row_start = std::max(row_start, start.size());
    }
    const size_t row_bound =
        row_start + Screen::kCols * (longest_foreground_ + 4) + erase_line_.size();
    buffer_.resize(black_background_.size() + Screen::kRows * row_bound + kMoveRoom +
                   normal_.size());
  }
  used_ = 0;
  append(black_background_);
  colour_ = -1;
}

void RowWriter::end() {
  append(normal_);
}

void RowWriter::append(std::string_view bytes) {
  std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void RowWriter::row(int r, const Screen::Cell* cells, int count) {
  int end = count;  // past the last text
  while (end > 0 && cells[end - 1].ch == U' ') {
    --end;
  }
  append(row_start_[static_cast<size_t>(r)]);
  // Locals, which the stores of bytes cannot change behind the compiler's back.
  char* p = buffer_.data() + used_;
  int colour_in_use = colour_;
  unsigned last_colour = colour_in_use < 0 ? 0x100u : static_cast<unsigned>(colour_in_use);
  const std::string* const foreground = foreground_.data();
  for (const Screen::Cell* cell = cells; cell != cells + end; ++cell) {
    const char32_t ch = cell->ch;
    if (ch == U' ') {
      // A blank shows only the black behind it, in whatever foreground.
      *p++ = ' ';
      continue;
    }
    if (cell->color != last_colour) {
      last_colour = cell->color;
      const int colour = cell->color < 16 ? cell->color : 15;
      if (colour != colour_in_use) {
        colour_in_use = colour;
        const std::string& set = foreground[colour];
        std::memcpy(p, set.data(), set.size());
        p += set.size();
      }
    }
    if (is_printable_ascii(ch)) {
      *p++ = static_cast<char>(ch);
    } else {
      p += put_utf8(p, shown_character(ch));
    }
  }
  colour_ = colour_in_use;
  used_ = static_cast<size_t>(p - buffer_.data());
  if (end < count) {
    // An erase would take the cells past count too.
    if (!erase_line_.empty() && count == Screen::kCols) {
      append(erase_line_);
    } else {
      std::memset(buffer_.data() + used_, ' ', static_cast<size_t>(count - end));
      used_ += static_cast<size_t>(count - end);
    }
  }
}

void RowWriter::move(int row, int col) {
  if (row >= 0 && row < Screen::kRows && col == 0) {
    append(row_start_[static_cast<size_t>(row)]);
    return;
  }
  // The cursor mostly goes back to where it went last (the same prompt).
  if (row != moved_row_ || col != moved_col_) {
    const char* s = tiparm(cursor_address_.c_str(), row, col);
    move_ = s != nullptr ? s : "";
    moved_row_ = row;
    moved_col_ = col;
  }
  if (move_.size() < kMoveRoom) {
    append(move_);
  }
}

}  // namespace rl::term
