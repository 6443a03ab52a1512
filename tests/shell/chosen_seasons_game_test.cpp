// A whole game of 100 seasons by a player who answers the summer screen, bets on the
// champion and enters a result row before every match day (automatic betting on).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/screen_player.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::row_above_cursor;
using test::ScreenPlayer;

// Chooses strategies 1, 2, 3 in turn; bets 100000 on the slots in turn in three summers of
// four, in one of them after first asking for more than a million; picks 1, 2, 3 in turn;
// says yes to automatic betting and RETURN to the rest.
struct ChoosingPlayer {
  int summers = 0;
  int picks = 0;
  int bets = 0;
  int tournament_days = 0;
  int bets_paid = 0;
  bool asked_too_much = false;

  std::optional<std::string> answer(const Screen& screen) {
    const std::string prompt = screen.row_text(screen.row());
    const std::string above = row_above_cursor(screen);
    // The champion's screen, read once at the wait that ends it.
    if (screen.row_text(1).rfind("JA RAVO-LIIGAN MESTARI ON...", 0) == 0 && prompt == "?") {
      for (int r = 2; r <= Screen::kRows; ++r) {
        if (screen.row_text(r).rfind("VOITIT MESTARUUSVEIKKAUKSESSA!", 0) == 0) {
          ++bets_paid;
        }
      }
    }
    if (above == "Valintasi on...") {
      ++summers;
      return std::to_string(1 + summers % 3);
    }
    if (prompt.rfind("Panoksesi (miljoona maksimi", 0) == 0) {
      if (summers % 4 == 0) {
        return "";
      }
      if (summers % 4 == 1 && !asked_too_much) {
        asked_too_much = true;
        return "1000001";
      }
      asked_too_much = false;
      return "100000";
    }
    if (prompt.rfind("Ja mestarin numero on...", 0) == 0) {
      ++bets;
      return std::to_string(1 + summers % 12);
    }
    if (prompt.rfind("1=kv,2=tp,3=vv", 0) == 0) {
      return std::to_string(1 + picks++ % 3);
    }
    if (prompt.rfind("Return peluuttaa ottelut!", 0) == 0) {
      ++tournament_days;
    }
    if (screen.row() > 2 && screen.row_text(screen.row() - 2) ==
                                "Haluatko veikata tulokset automaattisesti joka kerta?") {
      return "1";
    }
    return test::event_answer(screen);
  }
};

TEST(ChosenSeasonsGame, HundredSeasonsWithStrategiesBetsAndRows) {
  ChoosingPlayer choices;
  ScreenPlayer player([&choices](const Screen& screen) { return choices.answer(screen); }, 200000);
  Console con(player);
  ScriptedRandom rng;
  FileLocator files({test::source_data_dir(), RAVOLIIGA_BUILD_DATA_DIR});
  Game g(con, rng, files);
  const auto [status, seconds] = test::play_whole_game(g);
  RecordProperty("seconds", std::to_string(seconds));
  std::printf("100 chosen seasons took %.3f s and %ld answers\n", seconds, player.inputs());

  EXPECT_EQ(status, 0);
  EXPECT_EQ(player.pictures(), (std::vector<std::string>{"ravo26", "zadazu"}));
  EXPECT_EQ(g.s.season, 101);
  EXPECT_EQ(g.s.opt_auto_betting, 1);
  EXPECT_EQ(con.screen().row_text(1), "PELISI ON OHI!");
  // The summer screen opens every season, also the 101st before the game-over statistics.
  EXPECT_EQ(choices.summers, 101);
  // 76 summers of 101 bet, one of them after a refused stake.
  EXPECT_EQ(choices.bets, 76);
  // A row of six picks before each of the 4400 match days, none refused.
  EXPECT_EQ(choices.picks, 6 * 4400);
  EXPECT_EQ(choices.tournament_days, 5 * 100);
  // Some of the bets won: the finals paid them.
  EXPECT_GT(choices.bets_paid, 0);
  EXPECT_EQ(g.s.career_league_games + g.s.career_division_games, 4400);
  for (int season = 1; season <= 100; ++season) {
    EXPECT_FALSE(g.s.champion_by_season[season].empty()) << season;
  }
}

}  // namespace
}  // namespace rl
