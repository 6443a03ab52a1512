#include "platform/term/curses_front_end.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/picture.h"
#include "platform/term/erase.h"
#include "platform/term/terminal_guard.h"
#include "platform/text.h"

namespace rl::term {

static_assert(std::is_same_v<chtype, std::uint32_t>, "narrow_cells_ holds curses' chtype");

namespace {

constexpr auto kFrameInterval = std::chrono::milliseconds(16);
constexpr int kRestOfCharacter = 200;  // milliseconds
constexpr const char* kTooSmall = "Ikkuna on liian pieni: RAVOLIIGA tarvitsee 80 × 24 merkkiä.";
constexpr const char* kHowToQuit = "Lopeta painamalla Ctrl-C.";

// errno of the failed write, or 0.
int write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t n = bytes.size();
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0 && (errno == EINTR || errno == EAGAIN)) {
      continue;
    }
    if (w <= 0) {
      return w < 0 ? errno : EIO;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return 0;
}

// What a write to the terminal fails with when the terminal cannot take output any more.
bool is_output_failure(int error) {
  return error == EIO || error == ENOSPC || error == EPIPE || error == EBADF || error == ENXIO ||
         error == EFBIG || error == EDQUOT;
}

// A terminfo string without its padding marks ("$<5>"), which only tputs understands.
std::string capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) {
    return {};
  }
  std::string out;
  for (const char* p = s; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

// Words of text broken into lines of at most width cells.
std::vector<std::u32string> wrap(const std::u32string& text, int width) {
  std::vector<std::u32string> lines;
  std::u32string line;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(U' ', pos);
    if (end == std::u32string::npos) {
      end = text.size();
    }
    std::u32string word = text.substr(pos, end - pos);
    pos = end + 1;
    while (static_cast<int>(word.size()) > width) {
      if (!line.empty()) {
        lines.push_back(line);
        line.clear();
      }
      lines.push_back(word.substr(0, static_cast<size_t>(width)));
      word.erase(0, static_cast<size_t>(width));
    }
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) {
      line += U' ';
    }
    line += word;
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

attr_t cell_attrs(const CellStyle& style) {
  attr_t attrs = A_NORMAL;
  if (style.bold) {
    attrs |= A_BOLD;
  }
  if (style.dim) {
    attrs |= A_DIM;
  }
  return attrs;
}

bool is_printable_ascii(char32_t c) {
  return c >= 0x20 && c < 0x7F;
}

// Colour pair p + 1 is palette colour p on black.
cchar_t curses_cell(const Screen::Cell& cell, const ColorCaps& caps, bool use_pairs) {
  const int color = std::min<int>(cell.color, 15);
  const attr_t attrs = cell_attrs(style_for(color, caps));
  // A character that does not take exactly one cell would shift the rest of the row.
  wchar_t text[2] = {static_cast<wchar_t>(shown_character(cell.ch)), L'\0'};
  cchar_t cc;
  setcchar(&cc, text, attrs, use_pairs ? static_cast<short>(color + 1) : 0, nullptr);
  return cc;
}

// A boolean or numeric capability that is there (ncurses has RGB as either).
bool has_flag_or_number(const char* name) {
  return tigetflag(name) > 0 || tigetnum(name) > 0;
}

}  // namespace

CursesFrontEnd::CursesFrontEnd(const Options& options)
    : out_(options.out),
      out_fd_(fileno(options.out)),
      in_fd_(fileno(options.in)),
      pictures_(options.pictures),
      prerendered_(options.prerendered) {
  if (options.handle_signals) {
    // Before curses starts, so that curses leaves SIGINT and SIGTERM to the guard. On the
    // output, as curses: standard input may be open for reading only (< /dev/tty).
    guard_ = std::make_unique<TerminalGuard>(out_fd_);
    guard_->arm();
  }
  // curses installs its own resize handler; a terminal it gives up on must not keep it, or
  // a resize would interrupt the plain front end's reads from then on.
  struct sigaction winch_before {};
  ::sigaction(SIGWINCH, nullptr, &winch_before);
  const char* name = options.term != nullptr ? options.term : std::getenv("TERM");
  if (name != nullptr && terminal_entry(name) != name) {
    curses_ = newterm(std::string(terminal_entry(name)).c_str(), options.out, options.in);
  }
  if (curses_ == nullptr) {
    curses_ = newterm(options.term, options.out, options.in);
  }
  if (curses_ == nullptr) {
    ::sigaction(SIGWINCH, &winch_before, nullptr);
    throw std::runtime_error("curses cannot use this terminal");
  }
  set_term(curses_);
  // ncurses flushes its output after every cursor move until endwin() has been called once:
  // an update then goes out in dozens of small writes. Called now, while curses' start-up
  // (the switch to the alternate screen) still waits in its buffer, endwin() sends that
  // switch and its undoing in one write, which a terminal shows as nothing; the first
  // refresh takes the terminal back.
  endwin();
  if (capability("cup").empty()) {
    endwin();
    delscreen(curses_);
    curses_ = nullptr;
    ::sigaction(SIGWINCH, &winch_before, nullptr);
    throw std::runtime_error("the terminal cannot place the cursor");
  }
  if (guard_) {
    std::string undo =
        capability("sgr0") + capability("cnorm") + capability("rmkx") + capability("rmcup");
    if (pictures_.mode == PictureMode::kitty) {
      undo = kKittyDeleteAll + undo;
    }
    // Until the first update the terminal is not on the alternate screen: nothing to leave.
    undo_ = undo;
    guard_->set_undo(capability("sgr0") + capability("cnorm") + capability("rmkx"));
    guard_->set_redo(capability("smcup") + capability("smkx"));
  }
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  idlok(stdscr, TRUE);
  set_escdelay(25);

  caps_.has_dim = !capability("dim").empty();
  caps_.colors = 0;
  const char* no_color = std::getenv("NO_COLOR");
  const bool colours_wanted = no_color == nullptr || *no_color == '\0';
  if (colours_wanted && has_colors() && start_color() == OK) {
    if (COLORS >= 16 && COLOR_PAIRS > 16) {
      caps_.colors = COLORS;
    } else if (COLORS >= 8 && COLOR_PAIRS > 8) {
      caps_.colors = 8;
    }
  }
  const char* colorterm = std::getenv("COLORTERM");
  caps_.depth = choose_depth(caps_.colors, no_color, colorterm,
                             has_flag_or_number("RGB") || has_flag_or_number("Tc"));
  // curses itself has no 24-bit colours: where it draws, the cube stands in for them.
  curses_caps_ = caps_;
  if (caps_.depth == ColorDepth::direct) {
    curses_caps_.depth = caps_.colors >= 256 ? ColorDepth::cube : ColorDepth::own;
  }
  // Symbols in no more colours than the terminal says it has, whatever chafa guesses from
  // the terminal's name; a terminal that announces true colour itself is believed.
  const int colors = has_colors() ? COLORS : 0;
  const bool says_truecolor = colorterm != nullptr && (std::strcmp(colorterm, "truecolor") == 0 ||
                                                       std::strcmp(colorterm, "24bit") == 0);
  if (caps_.depth == ColorDepth::none) {
    pictures_.colors = SymbolColors::none;
  } else if (says_truecolor && pictures_.colors == SymbolColors::truecolor) {
    // keep it
  } else if (colors < 8) {
    pictures_.colors = SymbolColors::none;
  } else if (colors < 16) {
    pictures_.colors = SymbolColors::indexed8;
  } else if (colors < 256 && pictures_.colors != SymbolColors::indexed8) {
    pictures_.colors = SymbolColors::indexed16;
  }
  use_pairs_ = caps_.colors >= 8 && caps_.depth != ColorDepth::none;
  const short black = background_for(curses_caps_).fg;
  for (int color = 0; color < 16; ++color) {
    const CellStyle style = style_for(color, curses_caps_);
    narrow_cells_[static_cast<size_t>(color)] =
        static_cast<chtype>(cell_attrs(style)) |
        (use_pairs_ ? COLOR_PAIR(color + 1) : static_cast<chtype>(0));
    if (use_pairs_) {
      init_pair(static_cast<short>(color + 1), style.fg, black);
    }
  }
  if (use_pairs_) {
    // Blank cells in light grey on an explicit black, whatever the terminal's own colours.
    wbkgdset(stdscr, static_cast<chtype>(' ') | COLOR_PAIR(8));
  }
  // Keys are read through a pad, which curses never draws on its own: it draws nothing but
  // what the front end asks for.
  keys_ = newpad(1, 1);
  if (keys_ == nullptr) {
    endwin();
    delscreen(curses_);
    curses_ = nullptr;
    ::sigaction(SIGWINCH, &winch_before, nullptr);
    throw std::runtime_error("curses cannot read keys");
  }
  keypad(keys_, TRUE);
  if (options.own_writer) {
    writer_ = ScreenWriter::for_terminal(caps_);
  }
  const char* codeset = ::nl_langinfo(CODESET);
  single_byte_ =
      std::strcmp(codeset, "ISO-8859-1") == 0 || std::strcmp(codeset, "ISO-8859-15") == 0;
  // What curses takes for normal after every update, as it gets there from a colour pair of
  // its own: attributes off, the terminal's original colours, then the colours of curses'
  // pair 0 where they are not the terminal's defaults.
  short fg0 = -1;
  short bg0 = -1;
  pair_content(0, &fg0, &bg0);
  normal_ = capability("sgr0");
  if (use_pairs_ && (fg0 >= 0 || bg0 >= 0)) {
    normal_ += capability("op");
    if (fg0 >= 0) {
      normal_ += tiparm(capability("setaf").c_str(), fg0);
    }
    if (bg0 >= 0) {
      normal_ += tiparm(capability("setab").c_str(), bg0);
    }
  }
  // The first update takes the terminal back (a later endwin() restores it): it is made
  // together with the first thing shown, so that no empty screen stands before it.
  erase();
}

CursesFrontEnd::~CursesFrontEnd() {
  if (guard_) {
    guard_->set_redo("");  // a stop from here on must not take the terminal back
  }
  if (curses_ != nullptr) {
    if (kitty_used_) {
      (void)write_all(out_fd_, kKittyDeleteAll);
    }
    // endwin() moves the cursor to the bottom row from where curses believes it to be, and
    // resets the attributes it believes in use.
    if (writer_ && writer_wrote_ && error_.empty()) {
      (void)write_all(out_fd_, writer_->hand_back(curses_row_, curses_col_, normal_));
    }
    delwin(keys_);
    endwin();
    delscreen(curses_);
  }
  if (guard_) {
    guard_->restore_modes();
  }
}

bool CursesFrontEnd::too_small() const {
  return LINES < Screen::kRows - 1 || COLS < Screen::kCols;
}

int CursesFrontEnd::shown_rows() const {
  return std::min(LINES, Screen::kRows);
}

int CursesFrontEnd::first_shown_row(const Screen& screen) const {
  // One row short: the top one goes where the bottom one holds text or the cursor (a list
  // scrolling up under its question), else the bottom one, which is blank.
  if (shown_rows() == Screen::kRows) {
    return 0;
  }
  return screen.row() == Screen::kRows || !screen.row_blank(Screen::kRows) ? 1 : 0;
}

void CursesFrontEnd::present(const Screen& screen) {
  last_screen_ = &screen;
  if (too_small()) {
    if (!showing_too_small_) {
      draw_too_small();
    }
    return;
  }
  if (showing_too_small_) {
    showing_too_small_ = false;
    shown_valid_ = false;
    erase();
  }
  curs_set(1);
  const int rows = shown_rows();
  const int top = first_shown_row(screen);
  const int cursor_row = screen.row() - 1 - top;
  const int cursor_col = std::min(screen.col(), Screen::kCols) - 1;
  if (writer_) {
    write_screen(screen, cursor_row, cursor_col, top, rows);
    return;
  }
  // curses alone: what each row is to show, and the part of it that changed, into stdscr;
  // curses sends only the cells that differ. Terminal row t shows screen row top + t + 1.
  for (int t = 0; t < rows; ++t) {
    const int r = top + t + 1;
    // A blank shows only the black behind it: between two texts it is drawn in the colour of
    // the text left of it, so that a gap needs no colour change. Blanks before the first
    // and after the last text keep their own colour (the end of a row is then one run of
    // blanks, most often as a clear left it, that curses erases in one go).
    auto& row = shown_[static_cast<size_t>(t)];
    int end = Screen::kCols;  // past the row's last text
    while (end > 0 && screen.cell(r, end).ch == U' ') {
      --end;
    }
    int first = Screen::kCols;
    int last = -1;
    int text_color = -1;
    for (int c = 0; c < Screen::kCols; ++c) {
      Screen::Cell cell = screen.cell(r, c + 1);
      if (cell.ch != U' ') {
        text_color = cell.color;
      } else if (text_color >= 0 && c < end) {
        cell.color = static_cast<std::uint8_t>(text_color);
      }
      Screen::Cell& held = row[static_cast<size_t>(c)];
      if (!shown_valid_ || !(cell == held)) {
        held = cell;
        first = std::min(first, c);
        last = c;
      }
    }
    if (last >= first) {
      put_part(row, t, first, last);
    }
  }
  shown_valid_ = true;
  wmove(stdscr, cursor_row, cursor_col);
  refresh_terminal();
}

void CursesFrontEnd::write_screen(const Screen& screen,
                                  int cursor_row,
                                  int cursor_col,
                                  int top,
                                  int rows) {
  if (!curses_took_) {
    // The first update: curses takes the terminal (the alternate screen, the keypad) and
    // clears it.
    werase(stdscr);
    wmove(stdscr, 0, 0);
    refresh_terminal();
    // The blanks curses cleared are the writer's black unless the writer's black is a 24-bit
    // colour (curses' is the cube's): then the writer clears again.
    if (background_for(curses_caps_) == background_for(caps_)) {
      writer_->cleared(curses_row_, curses_col_);
    }
  }
  begin_output();
  const std::string_view bytes =
      writer_->update(screen, cursor_row, cursor_col, writer_may_clear_, top, rows);
  writer_may_clear_ = true;
  writer_wrote_ = true;
  check_output(write_all(out_fd_, bytes));
  ++writer_updates_;
}

void CursesFrontEnd::hand_to_curses() {
  if (writer_ && writer_wrote_) {
    check_output(write_all(out_fd_, writer_->hand_back(curses_row_, curses_col_, normal_)));
    writer_wrote_ = false;
  }
  if (writer_) {
    // curses' picture of the terminal is not what the writer left there.
    clearok(curscr, TRUE);
  }
}

void CursesFrontEnd::curses_drew() {
  curses_took_ = true;
  getyx(curscr, curses_row_, curses_col_);
  if (writer_) {
    writer_->forget();
    // The terminal's modes are curses' own now.
    struct termios modes {};
    writer_->set_line_feed(::tcgetattr(out_fd_, &modes) == 0 &&
                           ((modes.c_oflag & OPOST) == 0 || (modes.c_oflag & ONLCR) == 0));
  }
}

void CursesFrontEnd::put_part(const Row& row, int r, int first, int last) {
  // The part of the row in one call. A part in ASCII goes in as narrow characters, which
  // curses copies as they are; a part with any other letter goes in as wide characters.
  const auto begin = row.begin() + first;
  const auto end_of_part = row.begin() + last + 1;
  if (std::all_of(begin, end_of_part,
                  [](const Screen::Cell& cell) { return is_printable_ascii(cell.ch); })) {
    chtype cells[Screen::kCols];
    for (int c = first; c <= last; ++c) {
      cells[c] = narrow_cells_[std::min<size_t>(row[static_cast<size_t>(c)].color, 15)] |
                 static_cast<chtype>(row[static_cast<size_t>(c)].ch);
    }
    mvwaddchnstr(stdscr, r, first, cells + first, last - first + 1);
  } else {
    cchar_t cells[Screen::kCols];
    for (int c = first; c <= last; ++c) {
      cells[c] = curses_cell(row[static_cast<size_t>(c)], curses_caps_, use_pairs_);
    }
    mvwadd_wchnstr(stdscr, r, first, cells + first, last - first + 1);
  }
}

void CursesFrontEnd::begin_output() {
  if (!taken_) {
    taken_ = true;
    if (guard_) {
      guard_->set_undo(undo_);
    }
  }
  if (kitty_delete_due_) {
    kitty_delete_due_ = false;
    check_output(write_all(out_fd_, kKittyDeleteAll));
  }
}

void CursesFrontEnd::end_output(int error) {
  // ncurses says nothing when its write fails, but leaves errno set; a terminal that hung up
  // also shows in poll.
  struct pollfd p {
    out_fd_, POLLOUT, 0
  };
  const bool gone = ::poll(&p, 1, 0) > 0 && (p.revents & (POLLERR | POLLHUP)) != 0;
  check_output(is_output_failure(error) ? error : gone ? EIO : 0);
}

void CursesFrontEnd::refresh_terminal() {
  hand_to_curses();
  begin_output();
  errno = 0;
  wnoutrefresh(stdscr);
  doupdate();
  curses_drew();
  end_output(errno);
}

void CursesFrontEnd::check_output(int error) {
  if (error != 0 && error_.empty()) {
    error_ = std::string("write error: ") + std::strerror(error);
    throw OutputFailed(error_);
  }
}

void CursesFrontEnd::draw_too_small() {
  showing_too_small_ = true;
  shown_valid_ = false;
  werase(stdscr);
  const int width = std::max(COLS, 1);
  std::u32string message = decode_utf8(kTooSmall);
  std::vector<std::u32string> lines = wrap(message, width);
  for (const auto& l : wrap(decode_utf8(kHowToQuit), width)) {
    lines.push_back(l);
  }
  lines.push_back(U"");
  for (const auto& l :
       wrap(decode_utf8("Nyt: " + std::to_string(COLS) + " × " + std::to_string(LINES) + "."),
            width)) {
    lines.push_back(l);
  }
  const int first = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  const attr_t white = cell_attrs(style_for(15, curses_caps_));
  for (size_t i = 0; i < lines.size() && first + static_cast<int>(i) < LINES; ++i) {
    const std::wstring wide(lines[i].begin(), lines[i].end());
    const int left = std::max(0, (width - static_cast<int>(wide.size())) / 2);
    wattr_set(stdscr, white, use_pairs_ ? 16 : 0, nullptr);
    mvwaddnwstr(stdscr, first + static_cast<int>(i), left, wide.c_str(), width);
  }
  wattr_set(stdscr, A_NORMAL, use_pairs_ ? 8 : 0, nullptr);
  curs_set(0);
  refresh_terminal();
}

void CursesFrontEnd::draw_picture() {
  if (too_small()) {
    draw_too_small();
    return;
  }
  showing_too_small_ = false;
  shown_valid_ = false;
  int cell_w = 8;
  int cell_h = 16;
  struct winsize ws {};
  if (pictures_.mode != PictureMode::symbols && ::ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 &&
      ws.ws_col > 0 && ws.ws_row > 0 && ws.ws_xpixel > 0 && ws.ws_ypixel > 0) {
    cell_w = ws.ws_xpixel / ws.ws_col;
    cell_h = ws.ws_ypixel / ws.ws_row;
  }
  // A pixel picture moves the cursor below itself; one row less keeps the terminal from
  // scrolling it away.
  const int rows = pictures_.mode == PictureMode::symbols ? LINES : LINES - 1;
  const PictureArea area = fit_picture(COLS, rows, cell_w, cell_h);
  // Rendered before the screen is cleared, so that the picture follows the clear at once:
  // the terminal shows no empty screen while the picture is being made.
  bool prerendered = false;
  const std::string picture =
      render_or_take(*picture_, pictures_, area, prerendered_, &prerendered);
  prerendered_shown_ += prerendered ? 1 : 0;
  curs_set(0);
  werase(stdscr);
  kitty_delete_due_ = kitty_used_;  // a pixel picture shown before goes with the clear
  refresh_terminal();
  check_output(write_all(out_fd_, picture));
  // The picture moved the cursor and set colours: curses draws everything anew next time.
  clearok(curscr, TRUE);
  kitty_used_ = kitty_used_ || pictures_.mode == PictureMode::kitty;
}

void CursesFrontEnd::leave_picture() {
  if (!picture_) {
    return;
  }
  picture_.reset();
  // Keys typed at the picture (past the one that ended its key wait) are no answer to the
  // question after it.
  drop_typed_ahead_ = true;
  // A pixel picture goes with the next update, just before the text that replaces it.
  kitty_delete_due_ = kitty_used_;
  // The terminal holds the picture, not what curses believes: paint everything anew.
  forget_terminal_contents();
}

void CursesFrontEnd::forget_terminal_contents() {
  // Everything is drawn anew.
  clearok(curscr, TRUE);
  werase(stdscr);
  shown_valid_ = false;
  if (writer_) {
    writer_->forget();
  }
}

void CursesFrontEnd::on_resize() {
  // The terminal may now show anything where the screen was: every cell goes out again,
  // over what stands there. A clear first (curses asks for one on every resize) would flash
  // an unchanged screen.
  clearok(curscr, FALSE);
  redrawwin(stdscr);
  shown_valid_ = false;
  showing_too_small_ = false;
  if (writer_) {
    writer_->forget();
    writer_may_clear_ = false;
  }
  if (too_small()) {
    draw_too_small();
  } else if (picture_) {
    draw_picture();
  } else if (last_screen_ != nullptr) {
    present(*last_screen_);
  } else {
    refresh_terminal();
  }
}

// Back from a stop (Ctrl-Z, or SIGSTOP and SIGCONT from elsewhere): the terminal may show
// anything, whatever curses believes. Painting everything anew is what a resize does too. A
// resize while stopped sent its signal to the shell, not here: ask the terminal.
CursesFrontEnd::RawKey CursesFrontEnd::after_continue() {
  curs_set(1);
  struct winsize ws {};
  if (::ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
      (ws.ws_row != LINES || ws.ws_col != COLS)) {
    // resize_term, which queues no KEY_RESIZE of its own: the one returned here redraws.
    resize_term(ws.ws_row, ws.ws_col);
  }
  return RawKey{Key::resize, KEY_RESIZE};
}

CursesFrontEnd::RawKey CursesFrontEnd::next_key(int timeout_ms) {
  if (held_key_) {
    return *std::exchange(held_key_, std::nullopt);
  }
  int empty_reads = 0;
  // With the signals handled, a wait without end is a poll on the input and on the guard's
  // wake-up, with curses asked only when input is there: a continue after SIGSTOP does not
  // always interrupt a read that curses is blocked in.
  const bool wait_here = timeout_ms < 0 && guard_ != nullptr;
  for (;;) {
    // Back from a stop: repaint before waiting.
    if (guard_ && TerminalGuard::take_continued()) {
      return after_continue();
    }
    // A resize that came before the wait: curses notices one only when a read is
    // interrupted or when it draws, and the own writer does not draw through it. (resize_term,
    // not resizeterm: that one would queue a second KEY_RESIZE, and a second redraw.)
    if (struct winsize ws{}; writer_ && ::ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 &&
                             ws.ws_col > 0 && (ws.ws_row != LINES || ws.ws_col != COLS)) {
      resize_term(ws.ws_row, ws.ws_col);
      return RawKey{Key::resize, KEY_RESIZE};
    }
    wtimeout(keys_, wait_here ? 0 : timeout_ms);
    const int ch = wgetch(keys_);
    wtimeout(keys_, -1);
    if (ch == KEY_RESIZE) {
      return RawKey{Key::resize, ch};
    }
    if (ch != ERR) {
      return RawKey{Key::none, ch};
    }
    // Nothing yet, a signal interrupted the wait, or the terminal is gone.
    if (guard_ && TerminalGuard::take_continued()) {
      return after_continue();
    }
    struct pollfd p {
      in_fd_, POLLIN, 0
    };
    if (::poll(&p, 1, 0) < 0) {
      continue;
    }
    if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      return RawKey{Key::end_of_input, 0};
    }
    if (timeout_ms >= 0) {
      return RawKey{Key::none, -1};
    }
    if (wait_here && (p.revents & POLLIN) == 0) {
      // Blocks until a key, a hang-up, or a signal (a resize, a continue).
      before_wait();
      struct pollfd w[2] = {{in_fd_, POLLIN, 0}, {TerminalGuard::wake_fd(), POLLIN, 0}};
      ::poll(w, 2, -1);
      continue;
    }
    // Readable, yet nothing came: the end of the input.
    if ((p.revents & POLLIN) != 0 && ++empty_reads >= 3) {
      return RawKey{Key::end_of_input, 0};
    }
  }
}

// The bytes are decoded here rather than by wget_wch, which after one byte that is not
// UTF-8 (a Latin-1 terminal's ä) swallows every later key. Such a byte is taken as Latin-1;
// in a Latin-1 locale every byte is a character of its own.
CursesFrontEnd::Input CursesFrontEnd::next_input() {
  const RawKey first = next_key();
  if (first.special != Key::none) {
    return Input{first.special, first.special == Key::resize, static_cast<wint_t>(first.code)};
  }
  if (first.code >= KEY_MIN) {
    return Input{Key::none, true, static_cast<wint_t>(first.code)};
  }
  const int lead = first.code & 0xFF;
  if (single_byte_) {
    // A Latin-1 terminal: each byte is a character of the locale's set (0xE4 is ä).
    const wint_t wide = lead < 0x80 ? static_cast<wint_t>(lead) : ::btowc(lead);
    return Input{Key::none, false, wide == WEOF ? 0 : wide};
  }
  const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                    : 1;
  if (length == 1) {
    return Input{Key::none, false, static_cast<wint_t>(lead)};
  }
  wint_t code = static_cast<wint_t>(lead & (0x7F >> length));
  for (int i = 1; i < length; ++i) {
    // A terminal sends a character's bytes together; a lone Latin-1 byte waits for nothing.
    const RawKey next = next_key(kRestOfCharacter);
    if (next.special == Key::none && next.code < 0) {
      return Input{Key::none, false, static_cast<wint_t>(lead)};
    }
    if (next.special != Key::none || next.code >= KEY_MIN || (next.code & 0xC0) != 0x80) {
      held_key_ = next;
      return Input{Key::none, false, static_cast<wint_t>(lead)};
    }
    code = (code << 6) | static_cast<wint_t>(next.code & 0x3F);
  }
  // An overlong form could hide a control character; a NUL is ignored everywhere.
  if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF))) {
    code = 0;
  }
  return Input{Key::none, false, code};
}

void CursesFrontEnd::drop_keys_typed_during_show() {
  if (std::exchange(drop_typed_ahead_, false)) {
    flushinp();
    held_key_.reset();
  }
}

std::optional<std::string> CursesFrontEnd::read_line(Screen& screen, int max_chars) {
  leave_picture();
  // Keys typed while an animation ran or a picture stood are no answer to this question;
  // from here on, while the question waits, every key counts.
  drop_keys_typed_during_show();
  present(screen);
  std::u32string typed;
  for (;;) {
    const Input in = next_input();
    if (in.special == Key::end_of_input) {
      return std::nullopt;
    }
    if (in.special == Key::resize) {
      on_resize();
      continue;
    }
    const bool erase =
        in.is_function_key ? in.code == KEY_BACKSPACE : (in.code == 127 || in.code == 8);
    const bool enter =
        in.is_function_key ? in.code == KEY_ENTER : (in.code == '\n' || in.code == '\r');
    if (enter) {
      return encode_utf8(typed);
    }
    if (erase) {
      if (!typed.empty()) {
        typed.pop_back();
        screen.erase_back();
      }
    } else if (!in.is_function_key && !is_control_char(static_cast<char32_t>(in.code)) &&
               in.code <= 0x10FFFF && !(in.code >= 0xD800 && in.code <= 0xDFFF) &&
               static_cast<int>(typed.size()) < max_chars) {
      typed += static_cast<char32_t>(in.code);
      screen.put_char(static_cast<char32_t>(in.code));
    }
    present(screen);
  }
}

bool CursesFrontEnd::wait_key(Screen& screen) {
  if (!picture_) {
    present(screen);
  }
  // Keys typed ahead (and terminal replies) are no answer to this wait.
  drop_typed_ahead_ = false;
  flushinp();
  held_key_.reset();
  for (;;) {
    const Input in = next_input();
    if (in.special == Key::end_of_input) {
      return false;
    }
    if (in.special == Key::resize) {
      on_resize();
      continue;
    }
    return true;
  }
}

void CursesFrontEnd::frame(const Screen& screen) {
  // Animations are drawn as fast as the game can; the terminal sees at most one frame per
  // display refresh, and each frame takes about a millisecond so that the animation lasts.
  drop_typed_ahead_ = true;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_frame_ >= kFrameInterval) {
    present(screen);
    last_frame_ = now;
  }
  struct timespec pause {
    0, 1000000
  };
  ::nanosleep(&pause, nullptr);
}

void CursesFrontEnd::show_picture(const Picture& picture) {
  picture_ = std::make_unique<Picture>(picture);
  draw_picture();
}

void CursesFrontEnd::text_mode(const Screen&) {
  // The terminal keeps the picture until the text screen is next shown (at the next
  // question, key wait or frame): the clear and the text printed meanwhile then go out
  // together, and the terminal shows no empty screen in between.
  leave_picture();
}

void CursesFrontEnd::finish(const Screen& screen) {
  if (!picture_ && error_.empty()) {
    try {
      present(screen);
    } catch (const OutputFailed&) {
      // error_ tells the caller
    }
  }
}

}  // namespace rl::term
