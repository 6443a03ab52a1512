/*
 * Keeps a model of what the terminal shows and turns each new screen into the ANSI bytes that
 * change one into the other. for_terminal accepts a terminal by comparing its expanded terminfo
 * strings with the sequences sent here, and the constructor then tabulates the colour changes. An
 * update builds the wanted cells, walks each row for differences, and lets go_to, set_ink and
 * put_char append to one buffer while state_ follows the cursor, ink and cells. The bytes returned
 * must reach the terminal, in order, or the model no longer matches it. The returned view points
 * into that buffer, so the next update or hand_back overwrites it.
 */
#include "platform/term/screen_writer.h"

#include <curses.h>
#include <langinfo.h>

#include <algorithm>
#include <cstdio>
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

// A string capability of the current terminal expanded with its parameters, or "" where it
// is missing.
std::string expanded(const char* name, int a = 0, int b = 0) {
  // tigetstr gives null for a capability the terminal lacks and -1 for a name that is not a string
  // capability; neither may reach tiparm.
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) {
    return {};
  }
  const char* e = tiparm(s, a, b);
  return e != nullptr ? std::string(e) : std::string();
}

bool has_string(const char* name) {
  const char* s = tigetstr(name);
  return s != nullptr && s != reinterpret_cast<const char*>(-1);
}

// The SGR parameters of a foreground or background colour.
std::string colour_parameters(const CellStyle& style, bool background) {
  // A negative fg means no colour is sent at all, so this test comes before the direct one.
  if (style.fg < 0) {
    return {};
  }
  if (style.direct) {
    return std::string(background ? "48;2;" : "38;2;") + std::to_string(style.rgb >> 16 & 0xFF) +
           ';' + std::to_string(style.rgb >> 8 & 0xFF) + ';' + std::to_string(style.rgb & 0xFF);
  }
  // Colours 0 to 7 are 30-37 or 40-47, 8 to 15 are 90-97 or 100-107, and the rest take the indexed
  // form: 9 gives "91" as foreground and "101" as background, 100 gives "38;5;100".
  if (style.fg < 8) {
    return (background ? "4" : "3") + std::to_string(style.fg);
  }
  if (style.fg < 16) {
    return (background ? "10" : "9") + std::to_string(style.fg - 8);
  }
  return (background ? "48;5;" : "38;5;") + std::to_string(style.fg);
}

// No parameters must give no bytes: ESC [ m with an empty list would reset every attribute.
std::string sgr(const std::string& parameters) {
  return parameters.empty() ? std::string() : "\033[" + parameters + "m";
}

void add(std::string& list, const std::string& item) {
  if (item.empty()) {
    return;
  }
  if (!list.empty()) {
    list += ';';
  }
  list += item;
}

// Has to agree with the bytes append_utf8 writes, since go_to weighs text against a move by this
// length: U+00E9 counts 2, U+2500 counts 3.
size_t utf8_length(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// A move written into a small buffer, for its length or to be sent.
struct MoveText {
  // put does not check the bound, so what is composed here has to stay within 48 bytes; the line
  // feeds and backspaces, which grow with distance, are capped at 2 and 3.
  char text[48];
  size_t size = 0;
  void put(char c) { text[size++] = c; }
  void number(int n) {
    char digits[8];
    int k = 0;
    // The digits come out lowest first and are put in reverse; testing at the end of the loop
    // makes 0 come out as "0". n must not be negative or longer than 8 digits.
    do {
      digits[k++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    while (k > 0) {
      put(digits[--k]);
    }
  }
  // ESC [ n final, n left out where it is 1 (the default of every such sequence).
  void sequence(int n, char final) {
    put('\033');
    put('[');
    if (n != 1) {
      number(n);
    }
    put(final);
  }
};

// The horizontal part of a move on one row, from column `from` to `to` (0-based).
void horizontal(MoveText& m, int from, int to, bool absolute_column) {
  // from must be a known column; plan_move returns before calling this when the cursor is lost.
  // The result is appended to m, after any vertical part.
  if (from == to) {
    return;
  }
  MoveText best;
  const auto consider = [&best](const MoveText& candidate) {
    // On a tie the earlier candidate stays. From column 10 to 8, carriage return and ESC [ 8 C
    // take 5 bytes, two backspaces 2, and ESC [ 9 G 4, so the backspaces win.
    if (best.size == 0 || candidate.size < best.size) {
      best = candidate;
    }
  };
  if (to == 0) {
    MoveText cr;
    cr.put('\r');
    consider(cr);
  } else {
    MoveText cr_right;
    cr_right.put('\r');
    cr_right.sequence(to, 'C');
    consider(cr_right);
  }
  MoveText relative;
  if (to > from) {
    // Beyond three columns ESC [ 4 D is 4 bytes, no longer than four backspaces.
    relative.sequence(to - from, 'C');
  } else if (from - to <= 3) {
    for (int i = 0; i < from - to; ++i) {
      relative.put('\b');
    }
  } else {
    relative.sequence(from - to, 'D');
  }
  consider(relative);
  if (absolute_column) {
    MoveText absolute;
    absolute.sequence(to + 1, 'G');
    consider(absolute);
  }
  std::memcpy(m.text + m.size, best.text, best.size);
  m.size += best.size;
}

}  // namespace

char32_t shown_character(char32_t ch) {
  if (is_printable_ascii(ch)) {
    return ch;
  }
  // The range is checked before the cast to wchar_t. wcwidth answers by the current locale, with
  // -1 for what it cannot print, 0 for combining marks and 2 for wide letters.
  if (ch > 0x10FFFF || is_control_char(ch) || ::wcwidth(static_cast<wchar_t>(ch)) != 1) {
    return U'?';
  }
  return ch;
}

std::optional<ScreenWriter> ScreenWriter::for_terminal(const ColorCaps& caps) {
  const char* codeset = ::nl_langinfo(CODESET);
  const bool single_byte =
      std::strcmp(codeset, "ISO-8859-1") == 0 || std::strcmp(codeset, "ISO-8859-15") == 0;
  if (std::strcmp(codeset, "UTF-8") != 0 && !single_byte) {
    return std::nullopt;
  }
  // Writing the bottom right cell would scroll a terminal that wraps at once.
  if (tigetflag("am") > 0 && tigetflag("xenl") <= 0) {
    return std::nullopt;
  }
  if (tigetflag("hz") > 0 || has_string("scp")) {
    return std::nullopt;
  }
  // Sample values prove the form of each string: cup with 4, 9 must give 5;10, which shows that it
  // counts from 1. A string with a padding delay fails the comparison too.
  if (expanded("cup", 4, 9) != "\033[5;10H" || expanded("cuf", 5) != "\033[5C" ||
      expanded("cub", 5) != "\033[5D" || expanded("cuu", 5) != "\033[5A" ||
      expanded("cud", 5) != "\033[5B" || expanded("cr") != "\r" || expanded("cub1") != "\b") {
    return std::nullopt;
  }
  const std::string sgr0 = expanded("sgr0");
  // Searched for rather than compared, because sgr0 often carries more than the reset, such as a
  // character set switch.
  if (sgr0.find("\033[m") == std::string::npos && sgr0.find("\033[0m") == std::string::npos) {
    return std::nullopt;
  }
  if (caps.depth != ColorDepth::none) {
    // The terminal's colours must be the ANSI ones, up to as many as are used.
    if (caps.colors < 8 || expanded("setaf", 1) != "\033[31m" ||
        expanded("setab", 0) != "\033[40m") {
      return std::nullopt;
    }
    if (caps.colors >= 16 && caps.depth == ColorDepth::own && expanded("setaf", 9) != "\033[91m") {
      return std::nullopt;
    }
    if (caps.depth == ColorDepth::cube &&
        (expanded("setaf", 100) != "\033[38;5;100m" || expanded("setab", 16) != "\033[48;5;16m")) {
      return std::nullopt;
    }
    // Bold and dim are required only if some palette colour is drawn with them.
    for (int p = 0; p < 16; ++p) {
      const CellStyle style = style_for(p, caps);
      if ((style.bold && expanded("bold") != "\033[1m") ||
          (style.dim && expanded("dim") != "\033[2m")) {
        return std::nullopt;
      }
    }
  }
  AnsiTerminal t;
  t.caps = caps;
  t.erase_line = expanded("el") == "\033[K";
  const std::string clear = expanded("clear");
  // Either form shows that the terminal has cursor home and erase in display; update sends ESC [ 2
  // J itself.
  t.erase_screen = clear == "\033[H\033[2J" || clear == "\033[H\033[J";
  t.erases_black = tigetflag("bce") > 0;
  t.absolute_column = expanded("hpa", 9) == "\033[10G";
  t.absolute_row = expanded("vpa", 9) == "\033[10d";
  t.single_byte = single_byte;
  return ScreenWriter(t);
}

ScreenWriter::ScreenWriter(const AnsiTerminal& terminal) : terminal_(terminal) {
  if (terminal_.single_byte) {
    // The locale's own byte for each code point below U+0100 (ISO-8859-15 has the euro
    // sign where Latin-1 has the currency sign).
    for (int c = 0; c < 256; ++c) {
      const int b = c < 0x80 ? c : ::wctob(static_cast<wint_t>(c));
      single_bytes_[static_cast<size_t>(c)] = b == EOF ? '?' : static_cast<char>(b);
    }
  }
  const ColorCaps& caps = terminal_.caps;
  std::array<CellStyle, 16> styles;
  for (int p = 0; p < 16; ++p) {
    styles[static_cast<size_t>(p)] = style_for(p, caps);
    int first = p;
    // Palette colours with equal styles share the lowest index, so passing between them counts as
    // no change of ink and sends nothing.
    for (int q = 0; q < p; ++q) {
      if (styles[static_cast<size_t>(q)] == styles[static_cast<size_t>(p)]) {
        first = q;
        break;
      }
    }
    canonical_[static_cast<size_t>(p)] = static_cast<std::uint8_t>(first);
  }
  const std::string black = colour_parameters(background_for(caps), true);
  for (size_t to = 0; to < 16; ++to) {
    const CellStyle& b = styles[to];
    // From the unknown: everything off, then the ink and the black.
    std::string all = "0";
    add(all, b.bold ? "1" : "");
    add(all, b.dim ? "2" : "");
    add(all, colour_parameters(b, false));
    add(all, black);
    // Only this row, for an unknown ink, sets the background. The other rows leave it alone, so a
    // known ink must always imply that black is in use too.
    ink_change_[16][to] = sgr(all);
    for (size_t from = 0; from < 16; ++from) {
      const CellStyle& a = styles[from];
      std::string change;
      // SGR 22 turns off bold and dim together, so whichever the new style keeps is sent again:
      // from bold and dim to dim alone gives "22;2".
      const bool off = (a.bold && !b.bold) || (a.dim && !b.dim);
      add(change, off ? "22" : "");
      add(change, b.bold && (off || !a.bold) ? "1" : "");
      add(change, b.dim && (off || !a.dim) ? "2" : "");
      if (a.fg != b.fg || a.direct != b.direct || a.rgb != b.rgb) {
        add(change, colour_parameters(b, false));
      }
      ink_change_[from][to] = sgr(change);
    }
  }
  out_.reserve(32 * 1024);
}

void ScreenWriter::cleared(int row, int col) {
  for (Row& r : state_.cells) {
    r.fill(Shown{U' ', kUnknown});
  }
  state_.row = row;
  state_.col = col;
  // With the ink unknown, the next colour goes out through row 16 of ink_change_, which starts
  // with a full reset.
  state_.ink = -1;
}

void ScreenWriter::forget() {
  // A fresh state holds character 0 everywhere, which shown_character does not return, so every
  // cell of the next update differs, blanks included.
  state_ = State{};
}

std::string_view ScreenWriter::hand_back(int row, int col, std::string_view normal) {
  out_.clear();
  if (state_.row != row || state_.col != col) {
    move(row, col);
  }
  out_ += normal;
  // The cells stay known, but if anything else is drawn on the terminal before the next update,
  // forget or cleared has to be called.
  state_.ink = -1;
  return out_;
}

std::string_view ScreenWriter::update(const Screen& screen,
                                      int cursor_row,
                                      int cursor_col,
                                      bool may_clear,
                                      int first_row,
                                      int rows) {
  rows = std::clamp(rows, 1, Screen::kRows);
  // Clamped after rows, because the range depends on it: with all rows shown, first_row can only
  // be 0.
  first_row = std::clamp(first_row, 0, Screen::kRows - rows);
  std::array<Row, Screen::kRows> wanted;
  int rows_changed = 0;
  for (int r = 0; r < rows; ++r) {
    Row& want = wanted[static_cast<size_t>(r)];
    const Row& have = state_.cells[static_cast<size_t>(r)];
    bool changed = false;
    for (int c = 0; c < Screen::kCols; ++c) {
      const Screen::Cell cell = screen.cell(first_row + r + 1, c + 1);
      const char32_t ch = shown_character(cell.ch);
      Shown& w = want[static_cast<size_t>(c)];
      w.ch = ch;
      // A blank carries no ink, so a change of colour under a space is not a difference. Colours
      // past 15 are drawn as 15.
      w.ink = ch == U' ' ? kUnknown : canonical_[cell.color < 16 ? cell.color : 15];
      const Shown& h = have[static_cast<size_t>(c)];
      changed = changed || h.ch != ch || (ch != U' ' && h.ink != w.ink);
    }
    rows_changed += changed ? 1 : 0;
  }
  out_.clear();
  // An erase is of use only if it leaves the background the cells are meant to have: the terminal
  // fills with the one in use, or no colours are used.
  const bool clear_black = terminal_.erase_screen &&
                           (terminal_.erases_black || terminal_.caps.depth == ColorDepth::none);
  // A clear pays where most rows change; otherwise it is not even tried.
  if (!may_clear || !clear_black || rows_changed < 4) {
    write_update(wanted, rows, cursor_row, cursor_col);
    return out_;
  }
  // Both ways are written out in full from the same starting state and the shorter is kept; on a
  // tie, the one without the clear. The state has to be swapped along with the bytes, or it would
  // describe a screen that was not sent.
  const State before = state_;
  write_update(wanted, rows, cursor_row, cursor_col);
  std::string without_clear = out_;
  State after = state_;
  state_ = before;
  out_.clear();
  // The erase fills with the background in use, so black has to be set before it.
  set_ink(state_.ink >= 0 ? state_.ink : canonical_[7]);
  // ESC [ 2 J leaves the cursor where it is, so a known position stays good; an unknown one is
  // fixed by going home first.
  if (state_.row >= 0 && state_.col >= 0) {
    out_ += "\033[2J";
  } else {
    out_ += "\033[H\033[2J";
    state_.row = state_.col = 0;
  }
  for (Row& r : state_.cells) {
    r.fill(Shown{U' ', kUnknown});
  }
  write_update(wanted, rows, cursor_row, cursor_col);
  if (out_.size() >= without_clear.size()) {
    out_ = std::move(without_clear);
    state_ = after;
  }
  return out_;
}

void ScreenWriter::write_update(const std::array<Row, Screen::kRows>& wanted,
                                int rows,
                                int cursor_row,
                                int cursor_col) {
  for (int r = 0; r < rows; ++r) {
    write_row(r, wanted[static_cast<size_t>(r)]);
  }
  // Last, since drawing moves the cursor. cursor_row is used as an index here and must lie within
  // the screen's rows.
  go_to(cursor_row, cursor_col, &wanted[static_cast<size_t>(cursor_row)]);
}

void ScreenWriter::write_row(int r, const Row& want) {
  Row& have = state_.cells[static_cast<size_t>(r)];
  const auto differs = [&](int c) {
    const Shown& h = have[static_cast<size_t>(c)];
    const Shown& w = want[static_cast<size_t>(c)];
    return h.ch != w.ch || (w.ch != U' ' && h.ink != w.ink);
  };
  int last_changed = -1;
  for (int c = Screen::kCols - 1; c >= 0; --c) {
    if (differs(c)) {
      last_changed = c;
      break;
    }
  }
  if (last_changed < 0) {
    return;
  }
  int tail = Screen::kCols;  // from here on the row is to be blank
  while (tail > 0 && want[static_cast<size_t>(tail - 1)].ch == U' ') {
    --tail;
  }
  const bool can_erase =
      terminal_.erase_line && (terminal_.erases_black || terminal_.caps.depth == ColorDepth::none);
  for (int c = 0; c <= last_changed; ++c) {
    if (!differs(c)) {
      continue;
    }
    if (can_erase && c >= tail) {
      // Blanks written from here to the last change, against an erase (3 bytes); writing the
      // last column loses the cursor, which then costs an absolute move.
      const int blanks = last_changed - c + 1 + (last_changed == Screen::kCols - 1 ? 4 : 0);
      // With three blanks left to write the spaces go out, as the erase is no shorter; if the
      // third is in the last column the count is 3 + 4 = 7 and the erase is taken.
      if (blanks > 3) {
        go_to(r, c, &want);
        // An unknown ink means an unknown background, which the erase would spread over the rest
        // of the row.
        if (state_.ink < 0) {
          set_ink(canonical_[7]);
        }
        out_ += "\033[K";
        for (int k = c; k < Screen::kCols; ++k) {
          have[static_cast<size_t>(k)] = Shown{U' ', kUnknown};
        }
        // From tail on the row is wanted blank, and the erase reached the margin, so nothing is
        // left to compare.
        return;
      }
    }
    go_to(r, c, &want);
    const Shown& w = want[static_cast<size_t>(c)];
    put_cell(w);
    have[static_cast<size_t>(c)] = w;
  }
}

// Expects the cursor to be at the cell already, and leaves it one column on.
void ScreenWriter::put_cell(const Shown& cell) {
  if (cell.ch == U' ') {
    // A blank shows only the black behind it, whatever the ink.
    if (state_.ink < 0) {
      set_ink(canonical_[7]);
    }
  } else if (state_.ink != cell.ink) {
    set_ink(cell.ink);
  }
  put_char(cell.ch);
  if (++state_.col >= Screen::kCols) {
    // At the margin the cursor waits to wrap; where it stands then is best not relied on.
    state_.row = state_.col = -1;
  }
}

// Leaves state_.col alone; put_cell and go_to advance it themselves.
void ScreenWriter::put_char(char32_t ch) {
  if (is_printable_ascii(ch)) {
    out_ += static_cast<char>(ch);
  } else if (terminal_.single_byte) {
    out_ += ch < 0x100 ? single_bytes_[ch] : '?';
  } else {
    append_utf8(out_, ch);
  }
}

size_t ScreenWriter::char_length(char32_t ch) const {
  return terminal_.single_byte ? 1 : utf8_length(ch);
}

void ScreenWriter::set_ink(int ink) {
  if (state_.ink == ink) {
    return;
  }
  out_ +=
      ink_change_[state_.ink < 0 ? 16 : static_cast<size_t>(state_.ink)][static_cast<size_t>(ink)];
  state_.ink = ink;
}

void ScreenWriter::go_to(int r, int c, const Row* want) {
  if (state_.row == r && state_.col == c) {
    return;
  }
  // The ink must be known because even a blank needs black behind it. The cells up to c hold their
  // wanted content by now, since write_row goes from left to right.
  if (want != nullptr && state_.row == r && state_.col >= 0 && state_.col < c && state_.ink >= 0) {
    // The cells on the way are right already: written again, where they are in the ink in
    // use or blank, they may cost less than a move.
    const size_t limit = move_cost(r, c);
    size_t cost = 0;
    bool possible = true;
    for (int k = state_.col; k < c && possible; ++k) {
      const Shown& w = (*want)[static_cast<size_t>(k)];
      // One cell in another ink rules the rewrite out, as a colour change would cost more than the
      // move saves.
      possible = w.ch == U' ' || w.ink == state_.ink;
      cost += char_length(w.ch);
      // Equal cost still counts as possible. Over a gap of two ASCII letters, 2 bytes beat the 4
      // of ESC [ 2 C.
      possible = possible && cost <= limit;
    }
    if (possible) {
      for (int k = state_.col; k < c; ++k) {
        put_char((*want)[static_cast<size_t>(k)].ch);
      }
      state_.col = c;
      return;
    }
  }
  move(r, c);
}

namespace {

void plan_move(MoveText& best, int from_row, int from_col, int r, int c, const AnsiTerminal& t) {
  // Absolute: ESC [ row ; col H, the column left out where it is the first.
  best.size = 0;
  best.put('\033');
  best.put('[');
  // Row and column count from 1 in the sequence: (0, 0) gives ESC [ H, (4, 0) gives ESC [ 5 H, (0,
  // 9) gives ESC [ 1 ; 10 H.
  if (r != 0 || c != 0) {
    best.number(r + 1);
  }
  if (c != 0) {
    best.put(';');
    best.number(c + 1);
  }
  best.put('H');
  // Relative moves need a known start; without one the absolute form stands.
  if (from_row < 0 || from_col < 0) {
    return;
  }
  MoveText relative;
  if (from_row != r) {
    MoveText up_down;
    up_down.sequence(from_row > r ? from_row - r : r - from_row, from_row > r ? 'A' : 'B');
    // One or two line feeds are shorter than ESC [ B or ESC [ 2 B, but only if they keep the
    // column, as the horizontal part is planned from from_col.
    if (t.line_feed && r > from_row && r - from_row <= 2) {
      up_down.size = 0;
      for (int i = from_row; i < r; ++i) {
        up_down.put('\n');
      }
    }
    if (t.absolute_row) {
      MoveText row;
      row.sequence(r + 1, 'd');
      // From row 20 to 4, ESC [ 16 A is 5 bytes and ESC [ 5 d is 4, so the absolute row is taken.
      if (row.size < up_down.size) {
        up_down = row;
      }
    }
    relative = up_down;
  }
  horizontal(relative, from_col, c, t.absolute_column);
  if (relative.size < best.size) {
    best = relative;
  }
}

}  // namespace

size_t ScreenWriter::move_cost(int r, int c) const {
  MoveText m;
  plan_move(m, state_.row, state_.col, r, c, terminal_);
  return m.size;
}

void ScreenWriter::move(int r, int c) {
  MoveText m;
  // Planned from the old position, so state_ may change only afterwards. move_cost makes the same
  // plan, which keeps its answer equal to the bytes sent here.
  plan_move(m, state_.row, state_.col, r, c, terminal_);
  out_.append(m.text, m.size);
  state_.row = r;
  state_.col = c;
}

}  // namespace rl::term
