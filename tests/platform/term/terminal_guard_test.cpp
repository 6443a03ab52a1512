#include "platform/term/terminal_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace rl::term {
namespace {

// The game is killed by a second signal while the first one is still giving the terminal
// back (its write waits for a terminal that reads slowly). The terminal must still come back
// whole: all of the undo sequence and the saved modes.
TEST(TerminalGuard, SecondSignalWaitsUntilTheTerminalIsGivenBack) {
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const std::string slave_name = ttyname(slave);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const std::string undo = std::string(300, 'U') + "END";

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A program starts with the default actions. Earlier tests in this process made
    // terminals with ncurses, which leaves its own SIGINT and SIGTERM handlers behind (they
    // end the process with exit()); the guard would hand the signal on to them.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    TerminalGuard guard(slave);
    struct termios modes {};
    tcgetattr(slave, &modes);
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
    tcsetattr(slave, TCSANOW, &modes);
    guard.arm();
    guard.set_undo(undo);
    // Fill what the terminal buffers, so that the restoring write has to wait.
    const int fill = open(slave_name.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
    char junk[1024];
    std::memset(junk, 'j', sizeof junk);
    while (write(fill, junk, sizeof junk) > 0) {
    }
    if (write(ready[1], "r", 1) != 1) {
      _exit(3);
    }
    for (;;) {
      pause();
    }
  }
  close(ready[1]);
  char r = 0;
  ASSERT_EQ(read(ready[0], &r, 1), 1);
  kill(child, SIGINT);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(child, SIGTERM);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));

  std::string sent;
  // Whatever the terminal holds; false once nothing more comes for a while.
  auto drain = [&] {
    struct pollfd p {
      master, POLLIN, 0
    };
    char buf[4096];
    if (poll(&p, 1, 20) > 0 && (p.revents & POLLIN) != 0) {
      const ssize_t n = read(master, buf, sizeof buf);
      if (n > 0) {
        sent.append(buf, static_cast<size_t>(n));
        return true;
      }
    }
    return false;
  };
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    drain();
    if (waitpid(child, &status, WNOHANG) == child) {
      while (drain()) {
      }
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      FAIL() << "the guarded process did not end";
    }
  }
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_NE(sent.find(undo), std::string::npos) << "the undo sequence was cut short";
  struct termios after {};
  ASSERT_EQ(tcgetattr(slave, &after), 0);
  EXPECT_NE(after.c_lflag & ECHO, 0u) << "echo stays off";
  EXPECT_NE(after.c_lflag & ICANON, 0u) << "line mode stays off";
  close(ready[0]);
  close(slave);
  close(master);
}

}  // namespace
}  // namespace rl::term
