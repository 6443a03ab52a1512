// term_game_screens SEED ANSWERS COUNT DEPTH COLORS OUT [ROWS]
//   plays the game of `ravoliiga --seed SEED` on the in-memory front end with the answers of
//   the file ANSWERS (one a line) and writes the screen at each of its first COUNT
//   questions as a terminal of COLORS colours drawing with DEPTH (own, cube, direct, none)
//   should show it: OUT/N.expected, in the form of `term_screen_sequence --cells`, the
//   cursor last. COUNT `postseason`: the questions up to the main menu after the first
//   post-season (the count goes to standard output). ROWS 24: as a window of 24 rows shows
//   the screen, rows 1 to 24 while row 25 is blank and the cursor not on it, else rows 2 to
//   25; and it fails where that hides text not seen before: a row 1 left out whose text
//   had not stood at the question before (on that row or on the one it scrolled up from).
//   An end-to-end test (e2e/game_screens_test.sh) compares them with what tmux shows when
//   the real game plays the same answers.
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
  if (argc != 7 && argc != 8) {
    std::fprintf(stderr, "usage: term_game_screens SEED ANSWERS COUNT DEPTH COLORS OUT [ROWS]\n");
    return 2;
  }
  const int rows = argc == 8 ? std::atoi(argv[7]) : rl::Screen::kRows;
  if (rows != rl::Screen::kRows && rows != rl::Screen::kRows - 1) {
    std::fprintf(stderr, "term_game_screens: ROWS is 24 or 25\n");
    return 2;
  }
  std::setlocale(LC_ALL, "");  // for the width of each character, as the front end sees it
  const auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
  std::deque<std::string> answers;
  std::ifstream in(argv[2]);
  for (std::string line; std::getline(in, line);) {
    answers.push_back(line);
  }
  const bool to_postseason = std::string(argv[3]) == "postseason";
  size_t count = to_postseason ? 0 : std::strtoul(argv[3], nullptr, 10);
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
  const auto question = [&screens](size_t i) { return screens[i].row_text(screens[i].row()); };
  if (to_postseason) {
    // The regular season ends at the first "Returnia....", the post-season at the main menu
    // after it.
    size_t i = 0;
    while (i < screens.size() && question(i) != "Returnia....") {
      ++i;
    }
    while (i < screens.size() && !question(i).starts_with("TEE VALINTASI")) {
      ++i;
    }
    count = i + 1;
    std::printf("%zu\n", count);
  }
  if (screens.size() < count) {
    std::fprintf(stderr, "term_game_screens: only %zu questions\n", screens.size());
    return 1;
  }
  for (size_t i = 0; i < count; ++i) {
    const rl::Screen& s = screens[i];
    int first = 0;
    if (rows < rl::Screen::kRows &&
        (s.row() == rl::Screen::kRows || !s.row_blank(rl::Screen::kRows))) {
      first = 1;
      // Row 1 left out: its text must have been seen at the question before, on row 1 or
      // on the row it has scrolled up from since.
      const std::uint64_t moved = i > 0 ? s.scroll_count() - screens[i - 1].scroll_count() : 0;
      const bool seen =
          s.row_blank(1) || (i > 0 && moved < rl::Screen::kRows &&
                             screens[i - 1].row_text(1 + static_cast<int>(moved)) == s.row_text(1));
      if (!seen) {
        std::fprintf(stderr, "term_game_screens: question %zu hides row 1, never seen: %s\n", i,
                     s.row_text(1).c_str());
        return 1;
      }
    }
    std::ofstream out(std::string(argv[6]) + "/" + std::to_string(i) + ".expected");
    rl::term::testing::print_expected_cells(out, s, caps, first, rows);
  }
  return 0;
}
