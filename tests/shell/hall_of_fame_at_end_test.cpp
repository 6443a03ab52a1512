// The end of a game and "99" after a finished season go to the hall of fame that the
// program keeps for the game, and only to that one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "extras/hall_of_fame.h"
#include "platform/errors.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"
#include "support/test_game.h"

namespace rl {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

void no_statistics(Game&) {}

class HallOfFameAtEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("ravoliiga-fame-end-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    t_.load_data();
    t_.s().manager_name = "Maija";
    t_.s().match_day = 5;
    t_.s().career_division_games = 30;
  }
  void TearDown() override {
    keep_hall_of_fame(t_.g, nullptr);
    fs::remove_all(folder_);
  }
  fs::path file() const { return folder_ / "hall-of-fame.json"; }

  fs::path folder_;
  TestGame t_;
};

TEST_F(HallOfFameAtEnd, TheLastSeasonEntersTheGameAndItsPlaceFollowsTheEndPicture) {
  HallOfFame fame(file());
  keep_hall_of_fame(t_.g, &fame);
  t_.s().season = 101;
  t_.fe.keep_snapshots(true);
  LoopSteps steps = standard_loop_steps();
  steps.show_statistics = no_statistics;
  EXPECT_THROW(run_game_over(t_.g, steps), ProgramExit);

  EXPECT_EQ(t_.fe.pictures(), std::vector<std::string>{"zadazu"});
  EXPECT_EQ(t_.fe.key_waits(), 2);  // the end picture's, then the place's
  EXPECT_EQ(t_.row(1), "KUNNIAGALLERIA");
  EXPECT_EQ(t_.row(3), "Olet kunniagallerian kärjessä!");
  const auto entries = HallOfFame(file()).load();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].manager, "Maija");
  EXPECT_EQ(entries[0].seasons, 100);
  EXPECT_FALSE(entries[0].quit);
}

TEST_F(HallOfFameAtEnd, NinetyNineEntersAGameWithAFinishedSeasonMarkedQuit) {
  for (const float season : {1.0f, 3.0f}) {
    SCOPED_TRACE(season);
    fs::remove_all(folder_);
    TestGame t;
    t.load_data();
    t.s().season = season;
    t.s().match_day = 5;
    HallOfFame fame(file());
    keep_hall_of_fame(t.g, &fame);
    t.fe.answer("99");
    EXPECT_THROW(run_main_loop(t.g, standard_loop_steps(), true), ProgramExit);
    keep_hall_of_fame(t.g, nullptr);
    // Straight to the end picture, as without a hall of fame.
    EXPECT_EQ(t.fe.pictures(), std::vector<std::string>{"zadazu"});
    EXPECT_EQ(t.fe.key_waits(), 1);
    const auto entries = HallOfFame(file()).load();
    if (season == 1) {
      EXPECT_TRUE(entries.empty());
      EXPECT_FALSE(fs::exists(file()));
    } else {
      ASSERT_EQ(entries.size(), 1u);
      EXPECT_TRUE(entries[0].quit);
      EXPECT_EQ(entries[0].seasons, 2);
    }
  }
}

TEST_F(HallOfFameAtEnd, AnotherGameOfTheProgramAddsNothing) {
  // The hall of fame is the game's that main() made; a game played again in memory (the
  // save's replay) is another Game and keeps no record.
  TestGame other;
  HallOfFame fame(file());
  keep_hall_of_fame(other.g, &fame);
  t_.s().season = 101;
  LoopSteps steps = standard_loop_steps();
  steps.show_statistics = no_statistics;
  EXPECT_THROW(run_game_over(t_.g, steps), ProgramExit);
  EXPECT_EQ(t_.fe.key_waits(), 1);
  EXPECT_FALSE(fs::exists(file()));
  keep_hall_of_fame(other.g, nullptr);
}

}  // namespace
}  // namespace rl
