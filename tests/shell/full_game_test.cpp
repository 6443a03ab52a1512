// A whole game of 100 seasons played on RETURNs through the start-up and the menu; the
// summer screen, which takes no RETURN, gets steady training.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "support/screen_player.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::ScreenPlayer;

TEST(FullGame, HundredSeasonsEndWithTheGameOverStatisticsAndTheEndPicture) {
  ScreenPlayer player(
      [](const Screen& screen) -> std::optional<std::string> {
        if (test::row_above_cursor(screen) == "Valintasi on...") {
          return "3";
        }
        return test::event_answer(screen);
      },
      100000);
  Console con(player);
  ScriptedRandom rng;
  FileLocator files({test::source_data_dir(), RAVOLIIGA_BUILD_DATA_DIR});
  Game g(con, rng, files);
  const auto [status, seconds] = test::play_whole_game(g);
  // The time is reported, not checked: sanitizers and a loaded machine change it tenfold.
  RecordProperty("seconds", std::to_string(seconds));
  std::printf("100 seasons took %.3f s and %d answers\n", seconds,
              static_cast<int>(player.inputs()));

  EXPECT_EQ(status, 0);
  EXPECT_EQ(player.pictures(), (std::vector<std::string>{"ravo26", "zadazu"}));
  const GameState& s = g.s;
  EXPECT_EQ(s.season, 101);
  EXPECT_EQ(con.screen().row_text(1), "PELISI ON OHI!");
  EXPECT_EQ(player.prompts().back(), "RETURNilla LOPETAT PELIN!?");

  std::set<std::string> league_names(s.league.name.begin() + 1, s.league.name.end());
  for (int season = 1; season <= 100; ++season) {
    SCOPED_TRACE(season);
    EXPECT_FALSE(s.champion_by_season[season].empty());
    EXPECT_FALSE(s.silver_by_season[season].empty());
    EXPECT_NE(s.champion_by_season[season], s.silver_by_season[season]);
    EXPECT_FALSE(s.regular_winner_by_season[season].empty());
    // Exactly one club moved each way, or none.
    const std::string& up = s.promoted_by_season[season];
    const std::string& down = s.relegated_by_season[season];
    ASSERT_FALSE(up.empty());
    EXPECT_EQ(up == "EI", down == "EI");
    if (up != "EI") {
      EXPECT_NE(up, down);
    }
    EXPECT_FALSE(s.season_record[season].team_name.empty());
    EXPECT_EQ(s.season_record[season].wins + s.season_record[season].ties +
                  s.season_record[season].losses,
              44);
  }
  EXPECT_TRUE(s.champion_by_season[0].empty());
  EXPECT_EQ(s.career_league_games + s.career_division_games, 4400);
}

}  // namespace
}  // namespace rl
