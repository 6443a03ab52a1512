#include "platform/term/terminal_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rl::term {

namespace {

// Everything the handler touches is set up before the handlers are installed.
constexpr int kSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                            SIGABRT, SIGBUS,  SIGFPE, SIGILL};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);

struct HandlerState {
  int fd = -1;
  struct termios modes {};
  char undo[512] = {};
  char redo[256] = {};
  struct sigaction stop_previous {};
  bool stop_installed = false;
  struct sigaction continue_previous {};
  bool continue_installed = false;
  struct sigaction previous[kSignalCount] {};
  bool installed[kSignalCount] = {};
};
HandlerState g_state;
volatile sig_atomic_t g_undo_len = 0;
volatile sig_atomic_t g_restoring = 0;
volatile sig_atomic_t g_redo_len = 0;
volatile sig_atomic_t g_continued = 0;
// Written on every continue, so that a wait in poll() wakes up; read end first.
int g_wake[2] = {-1, -1};

void write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w <= 0) {
      return;  // a hung-up terminal takes nothing; nothing more can be done
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
}

void on_stop(int);

// Going on after any stop, also one that no handler saw (SIGSTOP from another shell).
void on_continue(int) {
  const int saved_errno = errno;
  g_continued = 1;
  if (g_wake[1] >= 0) {
    const char c = 'c';
    [[maybe_unused]] const ssize_t w =
        ::write(g_wake[1], &c, 1);  // full: a wake-up is pending anyway
  }
  errno = saved_errno;
}

void on_signal(int sig) {
  if (g_restoring == 0) {
    g_restoring = 1;
    write_all(g_state.fd, g_state.undo, static_cast<size_t>(g_undo_len));
    // TCSANOW: waiting for output to drain could hang on a terminal that went away.
    ::tcsetattr(g_state.fd, TCSANOW, &g_state.modes);
  }
  for (int i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == sig && g_state.installed[i]) {
      // The handler that was there before (the default action, or a sanitizer's report).
      ::sigaction(sig, &g_state.previous[i], nullptr);
    }
  }
  // Blocked while this handler runs, the signal is delivered again as soon as it returns;
  // a fault that raised it also happens again on return.
  ::raise(sig);
}

struct sigaction stop_action() {
  struct sigaction action {};
  action.sa_handler = on_stop;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) {
    sigaddset(&action.sa_mask, s);
  }
  // No SA_RESTART: the key wait returns, so that the front end sees the stop and repaints.
  action.sa_flags = 0;
  return action;
}

void on_stop(int) {
  const int saved_errno = errno;
  struct termios program {};
  const bool have_program = ::tcgetattr(g_state.fd, &program) == 0;
  write_all(g_state.fd, g_state.undo, static_cast<size_t>(g_undo_len));
  ::tcsetattr(g_state.fd, TCSANOW, &g_state.modes);

  // Stop as the default action would: it happens as soon as the signal is unblocked.
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  ::sigaction(SIGTSTP, &stop, nullptr);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  ::raise(SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);

  // Going on.
  ::sigprocmask(SIG_BLOCK, &tstp, nullptr);
  const struct sigaction again = stop_action();
  ::sigaction(SIGTSTP, &again, nullptr);
  if (have_program) {
    ::tcsetattr(g_state.fd, TCSANOW, &program);
  }
  write_all(g_state.fd, g_state.redo, static_cast<size_t>(g_redo_len));
  g_continued = 1;
  errno = saved_errno;
}

}  // namespace

TerminalGuard::TerminalGuard(int tty_fd) : fd_(tty_fd) {
  saved_ = ::tcgetattr(fd_, &modes_) == 0;
}

void TerminalGuard::set_undo(const std::string& undo) {
  g_undo_len = 0;
  const size_t n = std::min(undo.size(), sizeof(g_state.undo));
  std::memcpy(g_state.undo, undo.data(), n);
  g_undo_len = static_cast<sig_atomic_t>(n);
}

void TerminalGuard::set_redo(const std::string& redo) {
  g_redo_len = 0;
  const size_t n = std::min(redo.size(), sizeof(g_state.redo));
  std::memcpy(g_state.redo, redo.data(), n);
  g_redo_len = static_cast<sig_atomic_t>(n);
}

bool TerminalGuard::take_continued() {
  if (g_continued == 0) {
    return false;
  }
  g_continued = 0;
  char drain[64];
  while (g_wake[0] >= 0 && ::read(g_wake[0], drain, sizeof drain) > 0) {
  }
  return true;
}

int TerminalGuard::wake_fd() {
  return g_wake[0];
}

void TerminalGuard::arm() {
  if (!saved_ || armed_) {
    return;
  }
  g_state.fd = fd_;
  g_state.modes = modes_;
  g_undo_len = 0;
  for (int i = 0; i < kSignalCount; ++i) {
    struct sigaction old {};
    if (::sigaction(kSignals[i], nullptr, &old) != 0) {
      continue;
    }
    // An ignored signal stays ignored (nohup, background jobs).
    if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction action {};
    action.sa_handler = on_signal;
    // A second signal waits until the terminal is given back: run at once, it would skip
    // the restoring that the first one started and end the program halfway through it.
    sigemptyset(&action.sa_mask);
    for (int s : kSignals) {
      sigaddset(&action.sa_mask, s);
    }
    sigaddset(&action.sa_mask, SIGTSTP);  // a stop would take the terminal again on going on
    action.sa_flags = 0;
    g_state.previous[i] = old;
    if (::sigaction(kSignals[i], &action, nullptr) == 0) {
      g_state.installed[i] = true;
    }
  }
  // Ctrl-Z, unless stops are ignored (no job control) or the program's own business.
  g_redo_len = 0;
  g_continued = 0;
  struct sigaction old_stop {};
  if (::sigaction(SIGTSTP, nullptr, &old_stop) == 0 && !(old_stop.sa_flags & SA_SIGINFO) &&
      old_stop.sa_handler == SIG_DFL) {
    const struct sigaction action = stop_action();
    g_state.stop_previous = old_stop;
    g_state.stop_installed = ::sigaction(SIGTSTP, &action, nullptr) == 0;
  }
  if (g_wake[0] < 0 && ::pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
    g_wake[0] = g_wake[1] = -1;
  }
  // No SA_RESTART: the key wait returns, so that the front end repaints.
  struct sigaction on_cont {};
  on_cont.sa_handler = on_continue;
  sigemptyset(&on_cont.sa_mask);
  on_cont.sa_flags = 0;
  g_state.continue_installed = ::sigaction(SIGCONT, &on_cont, &g_state.continue_previous) == 0;
  armed_ = true;
}

void TerminalGuard::restore_modes() const {
  if (saved_) {
    ::tcsetattr(fd_, TCSAFLUSH, &modes_);
  }
}

TerminalGuard::~TerminalGuard() {
  if (!armed_) {
    return;
  }
  g_undo_len = 0;
  if (g_state.stop_installed) {
    ::sigaction(SIGTSTP, &g_state.stop_previous, nullptr);
    g_state.stop_installed = false;
  }
  if (g_state.continue_installed) {
    ::sigaction(SIGCONT, &g_state.continue_previous, nullptr);
    g_state.continue_installed = false;
  }
  g_redo_len = 0;
  for (int i = 0; i < kSignalCount; ++i) {
    if (g_state.installed[i]) {
      ::sigaction(kSignals[i], &g_state.previous[i], nullptr);
      g_state.installed[i] = false;
    }
  }
}

}  // namespace rl::term
