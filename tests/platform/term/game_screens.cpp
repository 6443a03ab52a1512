// term_game_screens SEED ANSWERS COUNT DEPTH COLORS OUT
//   plays the game of `ravoliiga --seed SEED` on the in-memory front end with the answers of
//   the file ANSWERS (one a line) and writes the screen at each of its first COUNT
//   questions as a terminal of COLORS colours drawing with DEPTH (own, cube, direct, none)
//   should show it: OUT/N.expected, in the form of `term_screen_sequence --cells`, the
//   cursor last. An end-to-end test (e2e/game_screens_test.sh) compares them with what tmux
//   shows when the real game plays the same answers.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>

#include "expected_cells.h"
#include "game/game.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/memory_front_end.h"
#include "platform/random.h"
#include "shell/start_game.h"

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: term_game_screens SEED ANSWERS COUNT DEPTH COLORS OUT\n");
    return 2;
  }
  std::setlocale(LC_ALL, "");  // for the width of each character, as the front end sees it
  const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
  std::deque<std::string> answers;
  std::ifstream in(argv[2]);
  for (std::string line; std::getline(in, line);) {
    answers.push_back(line);
  }
  const size_t count = std::strtoul(argv[3], nullptr, 10);
  const rl::term::ColorCaps caps = rl::term::testing::caps_named(argv[4], std::atoi(argv[5]));
  rl::FileLocator files;
  rl::SystemClock clock;
  rl::ClassicRandom random(clock, seed);
  rl::MemoryFrontEnd front_end(answers);
  front_end.keep_snapshots(true);
  rl::Console console(front_end);
  rl::Game game(console, random, files);
  try {
    rl::start_game(game);
  } catch (const rl::ProgramExit&) {
  } catch (const rl::InputClosed&) {
  }
  const auto& screens = front_end.snapshots();
  if (screens.size() < count) {
    std::fprintf(stderr, "term_game_screens: only %zu questions\n", screens.size());
    return 1;
  }
  for (size_t i = 0; i < count; ++i) {
    std::ofstream out(std::string(argv[6]) + "/" + std::to_string(i) + ".expected");
    rl::term::testing::print_expected_cells(out, screens[i], caps);
  }
  return 0;
}
