// After the first season the statistics show what the post-season screens announced.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/errors.h"
#include "platform/memory_front_end.h"
#include "platform/text.h"
#include "shell/start_game.h"
#include "support/test_game.h"

namespace rl {
namespace {

// A player who answers RETURN to everything until the menu of season 2 shows, then types
// the planned answers; the screen at each of those answers is kept.
class SecondSeasonPlayer : public FrontEnd {
 public:
  explicit SecondSeasonPlayer(std::deque<std::string> plan) : plan_(std::move(plan)) {}

  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    if (++inputs_ > 5000) {
      return std::nullopt;
    }
    const std::string prompt = screen.row_text(screen.row());
    for (int r = 1; r <= Screen::kRows; ++r) {
      const std::string row = screen.row_text(r);
      if (row.rfind("JA RAVO-LIIGAN MESTARI ON...", 0) == 0) {
        announced_ = row.substr(std::string("JA RAVO-LIIGAN MESTARI ON...").size());
      }
    }
    if (prompt.rfind("TEE VALINTASI", 0) == 0 &&
        screen.row_text(2).rfind("Tämänhetkinen kausi... 2 ", 0) == 0) {
      started_ = true;
    }
    if (const auto answer = test::event_answer(screen)) {
      return echo_answer(screen, *answer, max_chars);
    }
    if (!started_ || plan_.empty()) {
      return echo_answer(screen, "", max_chars);
    }
    shots_.push_back(screen);
    std::string line = plan_.front();
    plan_.pop_front();
    return echo_answer(screen, line, max_chars);
  }
  bool wait_key(Screen&) override { return true; }

  std::deque<std::string> plan_;
  std::vector<Screen> shots_;
  std::string announced_;
  bool started_ = false;
  int inputs_ = 0;
};

TEST(FirstSeasonStatistics, ListTheChampionAsAnnouncedAndTheOwnSeason) {
  // Season 2's menu: statistics, list 1, back, list 7, back, leave, quit.
  SecondSeasonPlayer player({"5", "1", "", "7", "", "", "99"});
  Console con(player);
  ScriptedRandom rng;
  FileLocator files({test::source_data_dir(), RAVOLIIGA_BUILD_DATA_DIR});
  Game g(con, rng, files);
  EXPECT_THROW(start_game(g), ProgramExit);
  ASSERT_EQ(player.shots_.size(), 7u);
  ASSERT_FALSE(player.announced_.empty());

  // The screen waiting after list 1: one season, in the champion's announced name.
  const Screen& champions = player.shots_[2];
  const std::string expected = " 1 . kauden mestari oli: " + player.announced_;
  EXPECT_EQ(champions.row_text(1), expected);
  EXPECT_EQ(champions.row_text(2), "?");
  EXPECT_EQ(g.s.champion_by_season[1].substr(0, player.announced_.size()), player.announced_);

  // The season-by-season list: the own club's record of season 1 in the division colour.
  const Screen& seasons = player.shots_[4];
  const SeasonRecord& r = g.s.season_record[1];
  const std::string line = seasons.row_text(1);
  EXPECT_EQ(line.rfind(" 1 ." + r.team_name + "  div.   ", 0), 0u) << line;
  EXPECT_EQ(seasons.cell(1, 2).color, 4);
  EXPECT_EQ(r.wins + r.ties + r.losses, 44);
  // The outcome text ends the line; where it does not fit it goes to the next row whole.
  const bool wrapped = seasons.row_text(2) != "?";
  const std::string last = wrapped ? seasons.row_text(2) : line;
  EXPECT_EQ(last.substr(last.size() - r.outcome.size()), r.outcome) << line;
  EXPECT_EQ(seasons.row_text(wrapped ? 3 : 2), "?");
}

}  // namespace
}  // namespace rl
