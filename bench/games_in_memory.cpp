// The whole game of `ravoliiga --seed N` (100 seasons) on the in-memory front end, played by
// the cautious player of tests/support on RETURNs, GAMES times in one process; prints the
// fastest and the median game in milliseconds and a digest of every screen row shown at an
// answer, so that two builds (native and WebAssembly) can be seen to play the same game.
// Usage: games_in_memory [SEED [GAMES]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/front_end.h"
#include "platform/random.h"
#include "shell/start_game.h"
#include "support/test_game.h"

namespace {

class ReturnsPlayer : public rl::FrontEnd {
 public:
  std::optional<std::string> read_line(rl::Screen& screen, int max_chars) override {
    ++answers;
    // FNV-1a over the prompt's row: cheap, and any difference in the game shows. The row is
    // read into a buffer here, not a string: the player's own work stays small beside the
    // game's.
    char row[rl::Screen::kRowTextBytes];
    const size_t size = screen.write_row_text(screen.row(), row);
    for (size_t i = 0; i < size; ++i) {
      digest = (digest ^ static_cast<unsigned char>(row[i])) * 1099511628211ull;
    }
    return rl::echo_answer(screen, rl::test::cautious_answer(screen).value_or(""), max_chars);
  }
  bool wait_key(rl::Screen&) override { return true; }
  long answers = 0;
  unsigned long long digest = 14695981039346656037ull;
};

}  // namespace

int main(int argc, char** argv) {
  const auto seed = static_cast<std::uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1);
  const int games = argc > 2 ? std::atoi(argv[2]) : 10;
  rl::FileLocator files;
  rl::SystemClock clock;
  std::vector<double> ms;
  ReturnsPlayer last;
  for (int i = 0; i < games; ++i) {
    rl::ClassicRandom random(clock, seed);
    ReturnsPlayer player;
    rl::Console console(player);
    rl::Game game(console, random, files);
    const auto start = std::chrono::steady_clock::now();
    try {
      rl::start_game(game);
    } catch (const rl::ProgramExit&) {
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    last = player;
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%d games of seed %u: fastest %.2f ms, median %.2f ms; %ld answers, digest %016llx\n",
              games, seed, ms.front(), ms[ms.size() / 2], last.answers, last.digest);
  return 0;
}
