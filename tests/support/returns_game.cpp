// The whole game of `ravoliiga --seed N` on the in-memory front end, played by a cautious
// player on RETURNs: RETURN to everything but the questions that take none (steady training
// at the summer screen, no to the random events' offers). With a second argument the answers
// are also written to that file, one a line, so that the plain game can be fed the very same
// answers (the end-to-end tests do). Also the benchmarks' anchor for what the plain front
// end costs on top of the game itself. With a third argument `tables` the player says yes
// to the standings after every match day, and the answers that end the start-up and the
// first regular season are counted (the terminal benchmark plays that season).
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
    if (answers.size() >= 10000000) {
      return std::nullopt;
    }
    if (start_up_answers < 0 && screen.row_text(screen.row()).starts_with("TEE VALINTASI")) {
      start_up_answers = static_cast<long>(answers.size());
    }
    if (season_answers < 0 && screen.row_text(screen.row()) == "Returnia....") {
      season_answers = static_cast<long>(answers.size());
    }
    const bool tables_question =
        tables && screen.row() > 2 &&
        screen.row_text(screen.row() - 2) ==
            "Haluatko sarjataulukon nähtäväksi automaattisesti joka pelin jälkeen?";
    answers.push_back(tables_question ? std::string("1")
                                      : rl::test::cautious_answer(screen).value_or(""));
    return rl::echo_answer(screen, answers.back(), max_chars);
  }
  bool wait_key(rl::Screen&) override { return true; }

  bool tables = false;
  std::vector<std::string> answers;
  // Answers given before the first main menu, and before the first post-season's pairings.
  long start_up_answers = -1;
  long season_answers = -1;
};

}  // namespace

int main(int argc, char** argv) {
  const auto seed = static_cast<std::uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1);
  rl::FileLocator files;
  rl::SystemClock clock;
  rl::ClassicRandom random(clock, seed);
  ReturnsPlayer player;
  player.tables = argc > 3 && std::string(argv[3]) == "tables";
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
  if (player.tables) {
    std::printf("start-up: %ld answers\nregular season: %ld answers\n", player.start_up_answers,
                player.season_answers);
  }
  return 0;
}
