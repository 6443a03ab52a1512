#include "support/test_game.h"

#include <chrono>
#include <string_view>

#include "platform/errors.h"
#include "shell/data_files.h"
#include "shell/start_game.h"

namespace rl::test {

namespace {
// The player reads a row or two of the screen at every question of a whole game: each read
// into a buffer of the caller's, not into a string of its own.
std::string_view read_row(const Screen& screen, int row, char* buffer) {
  return {buffer, screen.write_row_text(row, buffer)};
}
}  // namespace

std::optional<std::string> event_answer(const Screen& screen) {
  char prompt_row[Screen::kRowTextBytes];
  if (screen.row() < 2 || read_row(screen, screen.row(), prompt_row) != "?") {
    return std::nullopt;
  }
  char question_row[Screen::kRowTextBytes];
  const std::string_view question = read_row(screen, screen.row() - 1, question_row);
  for (const std::string_view end : {"(k,e)", "(k/e)", "k,e ...?"}) {
    if (question.ends_with(end)) {
      return "e";
    }
  }
  if (question.ends_with("(p)elikielto 3 ottelun ajaksi ??")) {
    return "s";
  }
  if (question.ends_with("maksat hänen vieroituksensa ja oikeudenkäyntinsä.")) {
    return "3";
  }
  // The hoax plane crash waits for RETURN before it tells the joke.
  if (question == "Johtokunta kehottaa sinua etsimään uusia kiekkoilijoita.") {
    return "";
  }
  return std::nullopt;
}

std::optional<std::string> cautious_answer(const Screen& screen) {
  char top_row[Screen::kRowTextBytes];
  if (read_row(screen, 1, top_row) ==
      "On kesä, ja aika määrätä mihin joukkue ajoittaa huippukuntonsa!") {
    return "3";
  }
  return event_answer(screen);
}

std::string source_data_dir() {
  return RAVOLIIGA_SOURCE_DATA_DIR;
}

// Members are built in the header's order, so files is ready before g takes it.
TestGame::TestGame()
    : files(std::vector<std::filesystem::path>{RAVOLIIGA_SOURCE_DATA_DIR,
                                               RAVOLIIGA_BUILD_DATA_DIR}) {}

std::string TestGame::text() const {
  std::string out;
  for (int r = 1; r <= Screen::kRows; ++r) {
    out += con.screen().row_text(r);
    out += '\n';
  }
  return out;
}

void TestGame::load_data() {
  load_data_files(g);
}

WholeGame play_whole_game(Game& g) {
  WholeGame played;
  const auto started = std::chrono::steady_clock::now();
  try {
    start_game(g);
  } catch (const ProgramExit& e) {
    // Other exceptions, InputClosed among them, pass to the caller; a normal return leaves status
    // at -1.
    played.status = e.status;
  }
  played.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return played;
}

}  // namespace rl::test
