#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/front_end.h"
#include "platform/screen.h"
#include "platform/term/colors.h"
#include "platform/term/picture_output.h"
#include "platform/term/row_writer.h"

// ncurses' SCREEN, kept out of this header.
struct screen;
struct _win_st;

namespace rl::term {

class TerminalGuard;

// The front end of a real terminal: curses draws the game's 80 x 25 screen at the top left,
// sending only the cells that changed (an update that changes most of the screen goes out
// as whole rows of the terminal's own strings, and curses is told what they drew); chafa
// draws the pictures.
class CursesFrontEnd : public FrontEnd {
 public:
  struct Options {
    std::FILE* in = stdin;
    std::FILE* out = stdout;
    const char* term = nullptr;  // nullptr: $TERM
    bool handle_signals = true;  // the program's own terminal; off for benchmarks and tests
    // Whole screens sent as rows of the terminal's own strings where that is sure to be
    // right; off: curses draws every update (for tests that compare the two).
    bool write_rows = true;
    PictureSetup pictures;
  };

  // Throws std::runtime_error when curses cannot use the terminal.
  explicit CursesFrontEnd(const Options& options);
  ~CursesFrontEnd() override;
  CursesFrontEnd(const CursesFrontEnd&) = delete;
  CursesFrontEnd& operator=(const CursesFrontEnd&) = delete;

  std::optional<std::string> read_line(Screen& screen, int max_chars) override;
  bool wait_key(Screen& screen) override;
  void frame(const Screen& screen) override;
  void show_picture(const Picture& picture) override;
  void text_mode(const Screen& screen) override;
  void finish(const Screen& screen) override;
  std::string output_error() const override { return error_; }

  // Brings the terminal up to date with the screen (changed cells only) and puts the cursor
  // at the screen's cursor.
  void present(const Screen& screen);
  const ColorCaps& caps() const { return caps_; }
  // How many updates went out as whole rows rather than through curses.
  long row_updates() const { return row_updates_; }
  bool too_small() const;

 private:
  enum class Key { none, resize, end_of_input };
  struct Input {
    Key special = Key::none;
    bool is_function_key = false;
    wint_t code = 0;
  };
  // One key as wgetch gives it: a byte, a function key, or one of the special cases.
  struct RawKey {
    Key special = Key::none;
    int code = 0;
  };
  // timeout_ms >= 0: code -1 when no key comes in that time.
  RawKey next_key(int timeout_ms = -1);
  RawKey after_continue();
  Input next_input();
  void on_resize();
  void draw_too_small();
  void draw_picture();
  void leave_picture();
  void forget_terminal_contents();
  // wrefresh, and a failed write to the terminal ends the game (OutputFailed).
  void refresh_terminal();
  // Around every update: the first takes the terminal; after it, whether curses is in step,
  // and the end of the game if the write failed (errno of the update, or 0).
  void begin_output();
  void end_output(int error);
  // Per row, the first and last column (0-based) that an update changes; last < first: none.
  using RowParts = std::array<std::pair<int, int>, Screen::kRows>;
  // Row r's columns first to last of shown_ into curses windows, into each up to its last
  // column (none into a window whose last column is left of first).
  struct PartIn {
    _win_st* window;
    int last = Screen::kCols - 1;
  };
  using Row = std::array<Screen::Cell, Screen::kCols>;
  void put_part(std::initializer_list<PartIn> windows, const Row& row, int r, int first, int last);
  // Tells curses what the rows sent whole since it last drew put on the terminal, before
  // curses draws again.
  void tell_curses();
  // Puts the parts of rows (the cells of each row from rows) into curses' picture of the
  // terminal and the screen it is to show, as drawn.
  void tell_parts(const RowParts& parts, const std::array<Row, Screen::kRows>& rows);
  // Nothing left to tell: everything is drawn anew.
  void forget_untold();
  // Whole rows can go straight to the terminal now.
  bool rows_usable() const;
  // Sends the rows that changed straight to the terminal and tells curses what the terminal
  // shows now, at once where it has the bottom right cell or the cursor to draw, else
  // before it next draws; the cursor then goes to target_row, target_col.
  void write_rows(const RowParts& parts, int target_row, int target_col);
  void check_output(int error);

  std::FILE* out_;
  int out_fd_;
  int in_fd_;
  ::screen* curses_ = nullptr;
  std::unique_ptr<TerminalGuard> guard_;
  ColorCaps caps_;
  bool use_pairs_ = false;
  // The attributes and colour pair of an ASCII character in each colour of the palette, as
  // curses' narrow characters carry them.
  std::array<std::uint32_t, 16> narrow_cells_{};
  PictureSetup pictures_;

  const Screen* last_screen_ = nullptr;  // for redraws after a resize
  // What curses holds now: the screen's cells, each blank in the colour of the text left
  // of it on its row.
  std::array<Row, Screen::kRows> shown_{};
  bool shown_valid_ = false;
  bool showing_too_small_ = false;
  std::unique_ptr<Picture> picture_;  // shown until the text screen comes back
  bool kitty_used_ = false;
  bool kitty_delete_due_ = false;  // the next update first deletes the pixel picture
  bool taken_ = false;             // the first update has taken the terminal (the alternate screen)
  std::string undo_;               // what gives the terminal back once it has been taken
  std::optional<RowWriter> rows_;  // where whole rows can be sent without curses
  // The parts of rows sent whole that curses has not been told of yet (last < first: none)
  // and what the terminal shows there; any_untold_: at least one.
  RowParts untold_parts_{};
  std::array<Row, Screen::kRows> untold_{};
  bool any_untold_ = false;
  // curses' picture of the terminal is right, and it has drawn since the last picture,
  // resize, continue or clear: the terminal shows what curses believes, its cursor stands
  // where curses believes, and nothing of curses' waits to be sent.
  bool curses_in_step_ = false;
  long row_updates_ = 0;
  std::optional<RawKey> held_key_;  // read past a broken UTF-8 sequence, not yet used
  std::chrono::steady_clock::time_point last_frame_{};
  std::string error_;
};

}  // namespace rl::term
