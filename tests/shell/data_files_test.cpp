/*
 * Checks that load_data_files puts each of six text files into the right part of the game state,
 * and that a file which is missing or too short raises a DataFileError with its name. The fixture
 * writes a complete set into a temporary folder before each test and removes it afterwards, so a
 * test may damage one file without affecting the next.
 */
#include "shell/data_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/errors.h"
#include "support/test_game.h"

namespace rl {
namespace {

// Six small files whose every value says where it belongs.
class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("ravoliiga_data_" + std::to_string(::getpid()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    // The files differ on purpose in quotes, line ends and separators, so the reader has to accept
    // quoted and bare names, CRLF and LF, and numbers divided by commas.
    std::string league, division, league_strength, division_strength, managers, arenas;
    for (int i = 1; i <= 12; ++i) {
      league += "\"L" + std::to_string(i) + "\"\r\n";
      division += "D" + std::to_string(i) + "\r\n";
      league_strength += std::to_string(100 + i) + "\r\n";
      division_strength += std::to_string(200 + i) + ",";
    }
    for (int i = 1; i <= 16; ++i) {  // one more than is read
      managers += "M" + std::to_string(i) + "\n";
    }
    for (int i = 1; i <= 10; ++i) {
      arenas += "\"Taso " + std::to_string(i) + "\"\n";
    }
    files_ = {{"teams.lge", league},
              {"teams.div", division},
              {"strenght.lge", league_strength},
              {"strenght.div", division_strength},
              {"manager.lst", managers},
              {"halli.lst", arenas}};
    for (const auto& [name, text] : files_) {
      write(name, text);
    }
    // Only this folder is searched, so a removed file cannot be found elsewhere.
    t_.files = FileLocator({folder_});
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void write(const std::string& name, const std::string& text) {
    // Binary mode keeps the line ends exactly as given on every platform.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // The problem reported for the file that load_data_files stopped at.
  std::pair<std::string, std::string> failure() {
    try {
      load_data_files(t_.g);
    } catch (const DataFileError& e) {
      return {e.file(), e.problem()};
    }
    // A load that succeeds returns this pair, which makes the comparison fail instead of passing
    // unnoticed.
    return {"", "no error"};
  }

  std::filesystem::path folder_;
  std::map<std::string, std::string> files_;
  test::TestGame t_;
};

TEST_F(DataFilesTest, EachFileFillsItsOwnColumn) {
  load_data_files(t_.g);
  const GameState& s = t_.s();
  for (int slot = 1; slot <= kSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(s.league.name[slot], "L" + std::to_string(slot));
    EXPECT_EQ(s.division.name[slot], "D" + std::to_string(slot));
    EXPECT_EQ(s.league.strength[slot], 100.0f + slot);
    EXPECT_EQ(s.division.strength[slot], 200.0f + slot);
  }
  EXPECT_EQ(s.manager_names[1], "M1");
  EXPECT_EQ(s.manager_names[15], "M15");
  EXPECT_EQ(s.arena_level_names[1], "Taso 1");
  EXPECT_EQ(s.arena_level_names[10], "Taso 10");
}

TEST_F(DataFilesTest, AMissingOrShortFileStopsTheStartWithItsName) {
  // Every file is read, so each one missing is reported by its own name.
  for (const auto& [name, text] : files_) {
    SCOPED_TRACE(name);
    // One file is absent at a time and is written back before the next turn, so the reported name
    // can only be this one.
    std::filesystem::remove(folder_ / name);
    EXPECT_EQ(failure(), std::make_pair(name, std::string("File not found")));
    write(name, text);
  }
  // Two levels where ten are needed: the file opens, but reading runs out at the third.
  write("halli.lst", "\"Taso 1\"\n\"Taso 2\"\n");
  EXPECT_EQ(failure(),
            std::make_pair(std::string("halli.lst"), std::string("Input past end of file")));
}

}  // namespace
}  // namespace rl
