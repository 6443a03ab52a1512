// The whole game of `ravoliiga --seed N` on the in-memory front end, played by a cautious
// player on RETURNs: RETURN to everything but the questions that take none (steady training
// at the summer screen, no to the random events' offers). With a second argument the answers
// are also written to that file, one a line, so that the plain game can be fed the very same
// answers (the end-to-end tests do). Also the benchmarks' anchor for what the plain front
// end costs on top of the game itself.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/front_end.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/start_game.h"
#include "support/test_game.h"

namespace {

class ReturnsPlayer : public rl::FrontEnd {
 public:
  std::optional<std::string> read_line(rl::Screen& screen, int max_chars) override {
    if (answers.size() >= 10000000) {
      return std::nullopt;
    }
    answers.push_back(rl::test::cautious_answer(screen).value_or(""));
    return rl::echo_answer(screen, answers.back(), max_chars);
  }
  bool wait_key(rl::Screen&) override { return true; }

  std::vector<std::string> answers;
};

}  // namespace

int main(int argc, char** argv) {
  const auto seed = static_cast<std::uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1);
  rl::FileLocator files;
  rl::SystemClock clock;
  rl::ClassicRandom random(clock, seed);
  ReturnsPlayer player;
  rl::Console console(player);
  rl::Game game(console, random, files);
  try {
    rl::start_game(game);
  } catch (const rl::ProgramExit&) {
  } catch (const rl::InputClosed&) {
    std::fputs("returns_game: the answers ran out\n", stderr);
    return 1;
  }
  if (argc > 2) {
    std::ofstream out(argv[2]);
    for (const std::string& a : player.answers) {
      out << a << '\n';
    }
  }
  std::printf("%zu answers\n", player.answers.size());
  return 0;
}
