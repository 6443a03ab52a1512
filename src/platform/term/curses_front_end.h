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
#include "platform/term/screen_writer.h"

// ncurses' SCREEN, kept out of this header.
struct screen;
struct _win_st;

namespace rl::term {

class TerminalGuard;

// The front end of a real terminal: the game's 80 x 25 screen at the top left (in a window of
// 24 rows, the 24 of them that hold the cursor and the newest text), drawn by the
// project's own writer (ScreenWriter) where the terminal speaks ANSI, which sends only what
// changed in the fewest bytes it finds, else by curses; curses sets the terminal up, gives it
// back and reads the keys; chafa draws the pictures.
class CursesFrontEnd : public FrontEnd {
 public:
  struct Options {
    std::FILE* in = stdin;
    std::FILE* out = stdout;
    const char* term = nullptr;  // nullptr: $TERM
    bool handle_signals = true;  // the program's own terminal; off for benchmarks and tests
    // The text screen drawn by ScreenWriter where that is sure to be right; off: curses
    // draws every update (for tests that compare the two).
    bool own_writer = true;
    PictureSetup pictures;
    // Pictures drawn at build time, taken instead of drawing them where one fits.
    std::span<const PrerenderedPicture> prerendered;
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
  // How many updates the own writer drew rather than curses.
  long writer_updates() const { return writer_updates_; }
  // The pictures as this terminal gets them, and how many were taken ready-drawn.
  const PictureSetup& picture_setup() const { return pictures_; }
  long prerendered_shown() const { return prerendered_shown_; }
  // Below 80 x 24: a message instead of the screen.
  bool too_small() const;
  // How many of the screen's rows the terminal shows (24 in a window of 24 rows), and the
  // first of them (0-based) for this screen.
  int shown_rows() const;
  int first_shown_row(const Screen& screen) const;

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
  // flushinp where drop_typed_ahead_ says so.
  void drop_keys_typed_during_show();
  // wrefresh, and a failed write to the terminal ends the game (OutputFailed).
  void refresh_terminal();
  // Around every update: the first takes the terminal; after it, the end of the game if the
  // write failed (errno of the update, or 0).
  void begin_output();
  void end_output(int error);
  using Row = std::array<Screen::Cell, Screen::kCols>;
  // Row r's columns first to last (0-based) of row into stdscr.
  void put_part(const Row& row, int r, int first, int last);
  // present by the own writer.
  void write_screen(const Screen& screen, int cursor_row, int cursor_col, int top, int rows);
  // Before curses draws (or ends): the cursor where curses believes it and the attributes
  // as it left them, and a clear for curses to start from.
  void hand_to_curses();
  // After curses has drawn: where it left the cursor.
  void curses_drew();
  void check_output(int error);

  std::FILE* out_;
  int out_fd_;
  int in_fd_;
  ::screen* curses_ = nullptr;
  std::unique_ptr<TerminalGuard> guard_;
  ColorCaps caps_;
  ColorCaps curses_caps_;  // as curses draws them, where it draws (it has no 24-bit colours)
  bool use_pairs_ = false;
  // The attributes and colour pair of an ASCII character in each colour of the palette, as
  // curses' narrow characters carry them.
  std::array<std::uint32_t, 16> narrow_cells_{};
  PictureSetup pictures_;
  std::span<const PrerenderedPicture> prerendered_;
  long prerendered_shown_ = 0;

  const Screen* last_screen_ = nullptr;  // for redraws after a resize
  // What curses holds now (curses drawing alone): the screen's cells, each blank in the
  // colour of the text left of it on its row.
  std::array<Row, Screen::kRows> shown_{};
  bool shown_valid_ = false;
  bool showing_too_small_ = false;
  std::unique_ptr<Picture> picture_;  // shown until the text screen comes back
  bool kitty_used_ = false;
  bool kitty_delete_due_ = false;  // the next update first deletes the pixel picture
  bool taken_ = false;             // the first update has taken the terminal (the alternate screen)
  std::string undo_;               // what gives the terminal back once it has been taken
  _win_st* keys_ = nullptr;        // a pad that keys are read through: curses never draws it
  std::optional<ScreenWriter> writer_;  // where the own writer draws the text screen
  std::string normal_;         // the attributes and colours curses believes in use between updates
  bool curses_took_ = false;   // curses has drawn once (taken the terminal)
  bool writer_wrote_ = false;  // the writer has sent something since curses last drew
  bool writer_may_clear_ = true;  // false after a resize or a continue
  int curses_row_ = 0;            // where curses believes the cursor to stand
  int curses_col_ = 0;
  long writer_updates_ = 0;
  std::optional<RawKey> held_key_;  // read past a broken UTF-8 sequence, not yet used
  bool single_byte_ = false;        // the locale's characters are bytes (ISO-8859-1 or -15)
  // An animation has run or a picture stood since the last read: the keys typed meanwhile
  // are dropped before the next question.
  bool drop_typed_ahead_ = false;
  std::chrono::steady_clock::time_point last_frame_{};
  std::string error_;
};

}  // namespace rl::term
