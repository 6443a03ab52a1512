#pragma once

#include <termios.h>

#include <string>

namespace rl::term {

// Gives the terminal back as it was found, also when the program is killed. Made before
// curses starts (it saves the terminal's modes) and armed before curses starts too, so that
// curses leaves the signals to it; set_undo() gives it the escape strings that undo what
// curses does once they are known. A signal restores the modes and the screen with
// async-signal-safe calls only, then kills the program with that signal's default action,
// so that the exit status still says what happened. Ctrl-Z gives the terminal back in the
// same way while the program is stopped, and takes it again when the program goes on; the
// front end then paints the screen anew (see take_continued). One guard at a time.
class TerminalGuard {
 public:
  explicit TerminalGuard(int tty_fd);
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  // Installs the handlers (signals that are ignored stay ignored).
  void arm();
  // Written to the terminal on a signal: leave the alternate screen, show the cursor, reset
  // the attributes.
  void set_undo(const std::string& undo);
  // Written when the program goes on after a stop: back to the alternate screen and keys.
  void set_redo(const std::string& redo);
  // True once after the program went on after a stop (Ctrl-Z, or SIGSTOP and SIGCONT sent
  // by another program); the terminal's screen may then show anything.
  static bool take_continued();
  // Readable after a continue, until take_continued(); -1 before the guard is armed.
  static int wake_fd();
  // The saved modes back (after endwin, which may not restore them all).
  void restore_modes() const;
  bool saved() const { return saved_; }

 private:
  int fd_;
  bool saved_ = false;
  bool armed_ = false;
  struct termios modes_ {};
};

}  // namespace rl::term
