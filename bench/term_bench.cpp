// How long the terminal front end takes to bring a terminal up to date, and how many bytes
// it sends for it. The terminal is a pseudo-terminal with TERM=xterm-256color whose other
// side is read and thrown away by a second thread.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "platform/picture.h"
#include "platform/screen.h"
#include "platform/term/curses_front_end.h"
#include "platform/term/picture_output.h"

// Every write() of the process, ncurses' included, is counted here.
std::atomic<long> g_writes{0};

extern "C" ssize_t write(int fd, const void* buf, size_t n) {
  ++g_writes;
  return syscall(SYS_write, fd, buf, n);
}

namespace {

class Pty {
 public:
  Pty() {
    std::setlocale(LC_ALL, "C.UTF-8");
    struct winsize ws {};
    ws.ws_row = 25;
    ws.ws_col = 80;
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) {
      std::perror("openpty");
      std::abort();
    }
    in_ = fdopen(dup(slave_), "r");
    out_ = fdopen(dup(slave_), "w");
    reader_ = std::thread([this] {
      char buf[65536];
      while (!stop_) {
        struct pollfd p {
          master_, POLLIN, 0
        };
        if (::poll(&p, 1, 10) > 0) {
          const ssize_t n = ::read(master_, buf, sizeof buf);
          if (n > 0) {
            bytes_ += static_cast<size_t>(n);
            if (capture_) {
              captured_.append(buf, static_cast<size_t>(n));
            }
          }
        }
      }
    });
    rl::term::CursesFrontEnd::Options options;
    options.in = in_;
    options.out = out_;
    options.term = "xterm-256color";
    options.handle_signals = false;
    fe_ = std::make_unique<rl::term::CursesFrontEnd>(options);
  }
  ~Pty() {
    fe_.reset();
    stop_ = true;
    reader_.join();
    std::fclose(in_);
    std::fclose(out_);
    ::close(slave_);
    ::close(master_);
  }
  rl::term::CursesFrontEnd& fe() { return *fe_; }
  size_t bytes() const { return bytes_; }
  int slave() const { return slave_; }
  // What the terminal receives while f runs.
  template <typename F>
  std::string capture(F f) {
    usleep(50000);
    capture_ = true;
    f();
    usleep(50000);
    capture_ = false;
    return captured_;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::atomic<size_t> bytes_{0};
  std::atomic<bool> capture_{false};
  std::string captured_;
  std::unique_ptr<rl::term::CursesFrontEnd> fe_;
};

// Every cell a letter; with by_cell, each cell in another colour than its neighbours (the
// worst case: a colour sequence for every cell), else each row in one colour (as the game's
// screens are).
rl::Screen filled(int shift, bool by_cell = true) {
  rl::Screen s;
  for (int r = 1; r <= rl::Screen::kRows; ++r) {
    s.locate(r, 1);
    for (int c = 1; c <= rl::Screen::kCols - 1; ++c) {
      s.set_color((r + (by_cell ? c : 0) + shift) % 15 + 1);
      s.put_char(static_cast<char32_t>(U'A' + (r * 7 + c + shift) % 26));
    }
  }
  return s;
}

// A standings table as the game shows it between match days: a heading, twelve rows of a
// team name and its figures in a few colours (a bright leader, the rest in two colours, a
// grey line below the sixth), some names with Finnish letters, most of the screen blank.
// round gives the order and the figures.
rl::Screen table(int round) {
  static const char* const kTeams[12] = {"Karhut", "Ilvekset", "Jäänmurtajat", "Kotkat",
                                         "Hirvet", "Ahmat",    "Pöllöt",       "Peurat",
                                         "Norpat", "Myrsky",   "Ärjyt",        "Majavat"};
  rl::Screen s;
  s.set_color(14);
  s.print("1. DIVISIOONAN TILANNE KIERROKSEN " + std::to_string(round) + " jälkeen:");
  for (int i = 0; i < 12; ++i) {
    const int team = (i * 5 + round) % 12;
    const int won = (team * 3 + round) % (round + 1);
    const int lost = round - won;
    char line[80];
    std::snprintf(line, sizeof line, "%-12s %2d %2d  0 %2d      %3d - %3d     %3d", kTeams[team],
                  round, won, lost, 3 * round + team, 2 * round + 11 - team, 2 * won);
    s.locate(i + (i >= 6 ? 4 : 3), 2);
    s.set_color(i == 0 ? 15 : i < 6 ? 13 : 5);
    s.print(line);
  }
  s.locate(9, 1);
  s.set_color(8);
  s.print(std::string(48, '-'));
  s.locate(18, 1);
  s.set_color(7);
  s.print("? ");
  return s;
}

// Presents a and b in turn; every present changes what the other one drew.
void present_in_turn(benchmark::State& state, const rl::Screen& a, const rl::Screen& b) {
  Pty pty;
  pty.fe().present(b);
  const size_t start = pty.bytes();
  const long writes = g_writes;
  int64_t n = 0;
  for (auto _ : state) {
    pty.fe().present(n % 2 == 0 ? a : b);
    ++n;
  }
  usleep(50000);
  state.counters["bytes_per_present"] =
      benchmark::Counter(static_cast<double>(pty.bytes() - start) / static_cast<double>(n));
  state.counters["writes_per_present"] =
      benchmark::Counter(static_cast<double>(g_writes - writes) / static_cast<double>(n));
}

// The anchor of present_in_turn: the bytes of the present of a after b, sent by one write()
// to the same pseudo-terminal.
void write_in_one(benchmark::State& state, const rl::Screen& a, const rl::Screen& b) {
  Pty pty;
  pty.fe().present(b);
  const std::string bytes = pty.capture([&] { pty.fe().present(a); });
  for (auto _ : state) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t w = ::write(pty.slave(), bytes.data() + done, bytes.size() - done);
      if (w <= 0) {
        state.SkipWithError("write failed");
        return;
      }
      done += static_cast<size_t>(w);
    }
  }
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes.size()));
}

// Every cell changes, in character and colour, between two presents.
void BM_PresentFullyChangedScreen(benchmark::State& state) {
  const bool by_cell = state.range(0) != 0;
  present_in_turn(state, filled(0, by_cell), filled(5, by_cell));
}
BENCHMARK(BM_PresentFullyChangedScreen)
    ->ArgName("colour_per_cell")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// The anchor of the one above: the bytes of one such present, sent by one write() to the
// same pseudo-terminal.
void BM_WriteFullyChangedScreenBytes(benchmark::State& state) {
  const bool by_cell = state.range(0) != 0;
  write_in_one(state, filled(0, by_cell), filled(5, by_cell));
}
BENCHMARK(BM_WriteFullyChangedScreenBytes)
    ->ArgName("colour_per_cell")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// A screen whose every cell changed (one colour a row), then a character typed on it, in
// one timed step; the cursor moves both times.
void BM_PresentFullyChangedScreenThenTypedCharacter(benchmark::State& state) {
  Pty pty;
  const rl::Screen whole[2] = {filled(0, false), filled(5, false)};
  rl::Screen typed[2] = {whole[0], whole[1]};
  for (rl::Screen& s : typed) {
    s.locate(12, 40);
    s.put_char(U'x');
  }
  pty.fe().present(typed[1]);
  const size_t start = pty.bytes();
  const long writes = g_writes;
  int64_t n = 0;
  for (auto _ : state) {
    pty.fe().present(whole[n % 2]);
    pty.fe().present(typed[n % 2]);
    ++n;
  }
  usleep(50000);
  state.counters["bytes_per_step"] =
      benchmark::Counter(static_cast<double>(pty.bytes() - start) / static_cast<double>(n));
  state.counters["writes_per_step"] =
      benchmark::Counter(static_cast<double>(g_writes - writes) / static_cast<double>(n));
  state.counters["writer_updates_per_step"] =
      benchmark::Counter(static_cast<double>(pty.fe().writer_updates()) / static_cast<double>(n));
}
BENCHMARK(BM_PresentFullyChangedScreenThenTypedCharacter)->Unit(benchmark::kMicrosecond);

// The standings after one match day replaced by those after the next.
void BM_PresentTableScreen(benchmark::State& state) {
  present_in_turn(state, table(8), table(7));
}
BENCHMARK(BM_PresentTableScreen)->Unit(benchmark::kMicrosecond);

// Its anchor: the same bytes in one write().
void BM_WriteTableScreenBytes(benchmark::State& state) {
  write_in_one(state, table(8), table(7));
}
BENCHMARK(BM_WriteTableScreenBytes)->Unit(benchmark::kMicrosecond);

// A typed character: one cell and the cursor.
void BM_PresentOneChangedCell(benchmark::State& state) {
  Pty pty;
  rl::Screen s = filled(0);
  pty.fe().present(s);
  const size_t start = pty.bytes();
  int64_t n = 0;
  for (auto _ : state) {
    s.locate(12, 40);
    s.put_char(n % 2 == 0 ? U'x' : U'y');
    pty.fe().present(s);
    ++n;
  }
  usleep(50000);
  state.counters["bytes_per_present"] =
      benchmark::Counter(static_cast<double>(pty.bytes() - start) / static_cast<double>(n));
}
BENCHMARK(BM_PresentOneChangedCell)->Unit(benchmark::kMicrosecond);

// The credits animation: 1000 frames, every cell changing colour each frame, drawn as fast
// as the game can. What reaches the terminal and how long it lasts.
void BM_Animation1000Frames(benchmark::State& state) {
  Pty pty;
  const rl::Screen a = filled(0);
  const rl::Screen b = filled(3);
  pty.fe().present(b);
  usleep(50000);
  const size_t start = pty.bytes();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      pty.fe().frame(i % 2 == 0 ? a : b);
    }
  }
  usleep(50000);
  state.counters["bytes_per_animation"] = benchmark::Counter(
      static_cast<double>(pty.bytes() - start) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Animation1000Frames)->Iterations(3)->Unit(benchmark::kMillisecond);

// The title picture as 80 x 25 symbols (no terminal involved).
void BM_RenderPictureSymbols(benchmark::State& state) {
  rl::Picture picture;
  for (int i = 0; i < 768; ++i) {
    picture.palette[i] = static_cast<std::uint8_t>((i * 5) % 64);
  }
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    picture.pixels[i] = static_cast<std::uint8_t>((i % 320 + i / 320) % 256);
  }
  const auto colors = static_cast<rl::term::SymbolColors>(state.range(0));
  const rl::term::PictureArea area = rl::term::fit_picture(80, 25, 8, 16);
  size_t size = 0;
  for (auto _ : state) {
    size = rl::term::render_picture(picture, {rl::term::PictureMode::symbols, colors}, area).size();
    benchmark::DoNotOptimize(size);
  }
  state.counters["bytes"] = benchmark::Counter(static_cast<double>(size));
}
BENCHMARK(BM_RenderPictureSymbols)
    ->Arg(static_cast<int>(rl::term::SymbolColors::truecolor))
    ->Arg(static_cast<int>(rl::term::SymbolColors::indexed240))
    ->Arg(static_cast<int>(rl::term::SymbolColors::indexed16))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
