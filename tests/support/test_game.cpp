#include "support/test_game.h"

#include "shell/data_files.h"

namespace rl::test {

std::string source_data_dir() { return RAVOLIIGA_SOURCE_DATA_DIR; }

TestGame::TestGame()
    : files(std::vector<std::filesystem::path>{RAVOLIIGA_SOURCE_DATA_DIR, RAVOLIIGA_BUILD_DATA_DIR}) {}

std::string TestGame::text() const {
  std::string out;
  for (int r = 1; r <= Screen::kRows; ++r) {
    out += con.screen().row_text(r);
    out += '\n';
  }
  return out;
}

void TestGame::load_data() { load_data_files(g); }

}  // namespace rl::test
