#include "platform/term/terminal_guard.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace rl::term {

namespace {

// Everything the handler touches is set up before the handlers are installed.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);

struct HandlerState {
  int fd = -1;
  struct termios modes {};
  char undo[512] = {};
  struct sigaction previous[kSignalCount] {};
  bool installed[kSignalCount] = {};
};
HandlerState g_state;
volatile sig_atomic_t g_undo_len = 0;
volatile sig_atomic_t g_restoring = 0;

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
    action.sa_flags = 0;
    g_state.previous[i] = old;
    if (::sigaction(kSignals[i], &action, nullptr) == 0) {
      g_state.installed[i] = true;
    }
  }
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
  for (int i = 0; i < kSignalCount; ++i) {
    if (g_state.installed[i]) {
      ::sigaction(kSignals[i], &g_state.previous[i], nullptr);
      g_state.installed[i] = false;
    }
  }
}

}  // namespace rl::term
