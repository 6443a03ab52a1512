#pragma once

// A terminal of 80 x 25 cells (or fewer rows) for the tests, which keeps what the bytes sent to it
// make it show, as an ANSI terminal (xterm, tmux, the Linux console) does: text in UTF-8 with the
// cursor waiting at the right margin, carriage return, line feed (down only, scrolling at
// the bottom of the scrolling region), backspace, cursor addressing and relative moves,
// erases of the line and of the screen with the background in use, the scrolling region with
// its scrolls, index and reverse index, lines inserted and deleted, and SGR colours and
// attributes. Other sequences
// (modes, character sets, kitty and sixel pictures) are passed over.

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace rl::term::testing {

struct Pen {
  std::string fg = "default";  // "3", "12", "240", "rgb85,85,85"
  std::string bg = "default";
  bool bold = false;
  bool dim = false;
  bool operator==(const Pen&) const = default;
};

struct TermCell {
  char32_t ch = U' ';
  Pen pen;
};

class VirtualTerminal {
 public:
  static constexpr int kMaxRows = 25;
  static constexpr int kCols = 80;

  explicit VirtualTerminal(int rows = kMaxRows)
      : rows_(std::min(std::max(rows, 1), kMaxRows)), bottom_(rows_ - 1) {}
  int rows() const { return rows_; }

  void feed(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1b) {
        i = escape(bytes, i);
        continue;
      }
      if (b < 0x20) {
        control(b);
        ++i;
        continue;
      }
      const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      const std::u32string text = decode_utf8(std::string(bytes.substr(i, static_cast<size_t>(n))));
      put(text.empty() ? U'?' : text[0]);
      i += static_cast<size_t>(n);
    }
  }

  const TermCell& cell(int row, int col) const {  // 0-based
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
  }
  int row() const { return row_; }
  int col() const { return col_; }
  // Row r's characters (0-based), trailing blanks kept.
  std::u32string text(int r) const {
    std::u32string out;
    for (const TermCell& c : cells_[static_cast<size_t>(r)]) {
      out += c.ch;
    }
    return out;
  }

 private:
  void control(unsigned char b) {
    if (b == '\r') {
      col_ = 0;
      wrap_ = false;
    } else if (b == '\n') {
      wrap_ = false;
      if (row_ == bottom_) {
        scroll_up(top_, bottom_);
      } else if (row_ < rows_ - 1) {
        ++row_;
      }
    } else if (b == '\b') {
      wrap_ = false;
      col_ = col_ > 0 ? col_ - 1 : 0;
    }
  }

  // Rows first..last (0-based) one up, a blank row at last.
  void scroll_up(int first, int last) {
    for (int r = first; r < last; ++r) {
      cells_[static_cast<size_t>(r)] = cells_[static_cast<size_t>(r + 1)];
    }
    blank_cells(last, 0, kCols);
  }
  // Rows first..last one down, a blank row at first.
  void scroll_down(int first, int last) {
    for (int r = last; r > first; --r) {
      cells_[static_cast<size_t>(r)] = cells_[static_cast<size_t>(r - 1)];
    }
    blank_cells(first, 0, kCols);
  }

  void blank_cells(int r, int from, int to) {
    for (int c = from; c < to; ++c) {
      cells_[static_cast<size_t>(r)][static_cast<size_t>(c)] = TermCell{U' ', pen_};
    }
  }

  void put(char32_t ch) {
    if (wrap_) {
      wrap_ = false;
      col_ = 0;
      control('\n');
    }
    cells_[static_cast<size_t>(row_)][static_cast<size_t>(col_)] = TermCell{ch, pen_};
    if (col_ == kCols - 1) {
      wrap_ = true;
    } else {
      ++col_;
    }
  }

  size_t escape(std::string_view s, size_t i) {
    if (i + 1 >= s.size()) {
      return s.size();
    }
    const char kind = s[i + 1];
    if (kind == '[') {
      size_t j = i + 2;
      std::string params;
      while (j < s.size() && (s[j] < 0x40 || s[j] > 0x7E)) {
        params += s[j++];
      }
      if (j < s.size()) {
        csi(params, s[j]);
      }
      return j + 1;
    }
    if (kind == ']' && i + 2 < s.size() && s[i + 2] == 'R') {
      return i + 3;  // the Linux console's palette reset
    }
    if (kind == '_' || kind == ']' || kind == 'P') {
      // A string up to ST (ESC \) or BEL.
      size_t j = i + 2;
      while (j < s.size() && s[j] != '\a' &&
             !(s[j] == 0x1b && j + 1 < s.size() && s[j + 1] == '\\')) {
        ++j;
      }
      return j < s.size() && s[j] == '\a' ? j + 1 : j + 2;
    }
    if (kind == '(' || kind == ')') {
      return i + 3;
    }
    if (kind == 'M' || kind == 'D') {  // reverse index, index
      wrap_ = false;
      if (kind == 'D') {
        control('\n');
      } else if (row_ == top_) {
        scroll_down(top_, bottom_);
      } else if (row_ > 0) {
        --row_;
      }
    }
    return i + 2;
  }

  static std::vector<int> numbers(const std::string& params) {
    std::vector<int> p;
    std::stringstream in(params);
    std::string item;
    while (std::getline(in, item, ';')) {
      p.push_back(item.empty() ? 0 : std::stoi(item));
    }
    return p;
  }

  void csi(const std::string& params, char final) {
    if (!params.empty() && (params[0] == '?' || params[0] == '>' || params[0] == '=')) {
      return;
    }
    const std::vector<int> p = numbers(params);
    const auto arg = [&p](size_t k, int fallback) {
      return k < p.size() && p[k] != 0 ? p[k] : fallback;
    };
    const auto clamp_cursor = [this] {
      row_ = std::min(std::max(row_, 0), rows_ - 1);
      col_ = std::min(std::max(col_, 0), kCols - 1);
      wrap_ = false;
    };
    switch (final) {
      case 'H':
      case 'f':
        row_ = arg(0, 1) - 1;
        col_ = arg(1, 1) - 1;
        clamp_cursor();
        break;
      case 'A':
        row_ -= arg(0, 1);
        clamp_cursor();
        break;
      case 'B':
        row_ += arg(0, 1);
        clamp_cursor();
        break;
      case 'C':
        col_ += arg(0, 1);
        clamp_cursor();
        break;
      case 'D':
        col_ -= arg(0, 1);
        clamp_cursor();
        break;
      case 'G':
        col_ = arg(0, 1) - 1;
        clamp_cursor();
        break;
      case 'd':
        row_ = arg(0, 1) - 1;
        clamp_cursor();
        break;
      case 'K':
        blank_cells(row_, arg(0, 0) == 0 ? col_ : 0, arg(0, 0) == 1 ? col_ + 1 : kCols);
        break;
      case 'J':
        if (arg(0, 0) == 0) {
          blank_cells(row_, col_, kCols);
          for (int r = row_ + 1; r < rows_; ++r) {
            blank_cells(r, 0, kCols);
          }
        } else if (arg(0, 0) == 2) {
          for (int r = 0; r < rows_; ++r) {
            blank_cells(r, 0, kCols);
          }
        }
        break;
      case 'm':
        sgr(p);
        break;
      case 'r':  // the scrolling region; the cursor goes home
        top_ = arg(0, 1) - 1;
        bottom_ = arg(1, rows_) - 1;
        if (top_ < 0 || bottom_ >= rows_ || top_ >= bottom_) {
          top_ = 0;
          bottom_ = rows_ - 1;
        }
        row_ = col_ = 0;
        wrap_ = false;
        break;
      case 'S':
      case 'T':
        for (int k = 0; k < arg(0, 1); ++k) {
          final == 'S' ? scroll_up(top_, bottom_) : scroll_down(top_, bottom_);
        }
        break;
      case 'L':
      case 'M':
        if (row_ >= top_ && row_ <= bottom_) {
          for (int k = 0; k < arg(0, 1); ++k) {
            final == 'M' ? scroll_up(row_, bottom_) : scroll_down(row_, bottom_);
          }
          col_ = 0;
          wrap_ = false;
        }
        break;
      default:
        break;
    }
  }

  void sgr(std::vector<int> p) {
    if (p.empty()) {
      p.push_back(0);
    }
    for (size_t i = 0; i < p.size(); ++i) {
      const int v = p[i];
      if (v == 0) {
        pen_ = Pen{};
      } else if (v == 1) {
        pen_.bold = true;
      } else if (v == 2) {
        pen_.dim = true;
      } else if (v == 22) {
        pen_.bold = pen_.dim = false;
      } else if (v >= 30 && v <= 37) {
        pen_.fg = std::to_string(v - 30);
      } else if (v >= 90 && v <= 97) {
        pen_.fg = std::to_string(v - 90 + 8);
      } else if (v >= 40 && v <= 47) {
        pen_.bg = std::to_string(v - 40);
      } else if (v >= 100 && v <= 107) {
        pen_.bg = std::to_string(v - 100 + 8);
      } else if (v == 39) {
        pen_.fg = "default";
      } else if (v == 49) {
        pen_.bg = "default";
      } else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
        (v == 38 ? pen_.fg : pen_.bg) = std::to_string(p[i + 2]);
        i += 2;
      } else if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
        (v == 38 ? pen_.fg : pen_.bg) = "rgb" + std::to_string(p[i + 2]) + "," +
                                        std::to_string(p[i + 3]) + "," + std::to_string(p[i + 4]);
        i += 4;
      }
    }
  }

  std::array<std::array<TermCell, kCols>, kMaxRows> cells_{};
  int rows_;
  int top_ = 0;  // the scrolling region, 0-based
  int bottom_;
  Pen pen_;
  int row_ = 0;
  int col_ = 0;
  bool wrap_ = false;
};

}  // namespace rl::term::testing
