#include "save/save_on_signal.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>

namespace rl {

namespace {

sigset_t ending_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

}  // namespace

SaveOnSignal::SaveOnSignal() {
  const sigset_t set = ending_signals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  signals_fd_ = ::signalfd(-1, &set, SFD_CLOEXEC);
  if (::pipe2(stop_fd_, O_CLOEXEC) != 0) {
    stop_fd_[0] = stop_fd_[1] = -1;
  }
  if (signals_fd_ < 0 || stop_fd_[0] < 0) {
    // No way to wait for them: they end the program at once, as without a save.
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  }
}

SaveOnSignal::~SaveOnSignal() {
  if (thread_.joinable()) {
    const char c = 's';
    [[maybe_unused]] const ssize_t w = ::write(stop_fd_[1], &c, 1);
    thread_.join();
  }
  for (const int fd : {signals_fd_, stop_fd_[0], stop_fd_[1]}) {
    if (fd >= 0) {
      ::close(fd);
    }
  }
  // A signal that came meanwhile is pending: delivered now, it ends the program as usual.
  const sigset_t set = ending_signals();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void SaveOnSignal::watch(SaveFile& file) {
  if (signals_fd_ < 0 || stop_fd_[0] < 0 || thread_.joinable()) {
    return;
  }
  thread_ = std::thread([this, &file] { run(file); });
  (void)pthread_setname_np(thread_.native_handle(), "ravoliiga-sig");
}

void SaveOnSignal::run(SaveFile& file) {
  pollfd fds[2] = {{signals_fd_, POLLIN, 0}, {stop_fd_[0], POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      return;
    }
    if (fds[1].revents != 0) {
      return;
    }
    signalfd_siginfo info{};
    if (::read(signals_fd_, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) {
      continue;
    }
    const int sig = static_cast<int>(info.ssi_signo);
    file.save_before_exit();
    // Delivered to this thread now that it is unblocked here: the handler in place (the
    // terminal's, which gives the terminal back and hands the signal on) or the default
    // action ends the program with the signal's status.
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(sig);
    ::_exit(128 + sig);  // a handler that returned: the program ends all the same
  }
}

}  // namespace rl
