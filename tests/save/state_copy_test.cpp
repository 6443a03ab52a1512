#include "save/state_copy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace rl {
namespace {

// A state of season `season` whose every history entry names its season and a tag.
std::unique_ptr<GameState> state_with_history(float season, const std::string& tag) {
  auto s = std::make_unique<GameState>();
  s->season = season;
  for (int i = 0; i <= kSeasons; ++i) {
    s->champion_by_season[i] = tag + std::to_string(i);
    s->own_relegated_mark[i] = tag + std::to_string(i);
    s->season_record[i].outcome = tag + std::to_string(i);
  }
  return s;
}

TEST(StateCopy, EachUpdateEqualsTheStateWhereverItsHistoryCanHaveChanged) {
  auto copy = std::make_unique<StateCopy>();
  // The first update copies the whole history.
  auto s = state_with_history(30, "a");
  copy->update(*s);
  EXPECT_TRUE(copy->state() == *s);

  // Seasons later: the entries from the season before the last update up to the current
  // one, as the post-season and a renamed champion write them, and every other field.
  s->season = 33;
  for (const int i : {29, 30, 31, 32, 33}) {
    s->champion_by_season[i] = "b";
    s->own_relegated_mark[i] = "b";
    s->season_record[i].outcome = "b";
    s->season_record[i].points = 7;
  }
  s->league.name[4] = "Uusi";
  s->money = 123;
  copy->update(*s);
  EXPECT_TRUE(copy->state() == *s);

  // The last season's entry is clamped to 100 after the game's last season.
  s->season = 101;
  s->silver_by_season[100] = "c";
  copy->update(*s);
  EXPECT_TRUE(copy->state() == *s);

  // An earlier season than the last update's (another game): the whole history again.
  s = state_with_history(2, "d");
  copy->update(*s);
  EXPECT_TRUE(copy->state() == *s);
}

// A text is copied only where it differs; one that changes into another of the same length
// must be seen wherever the change lies (the texts are compared a word at a time), in a
// record of its own (a table) and in the history alike.
TEST(StateCopy, ATextChangedInOneByteIsCopiedAtAnyLengthAndPlace) {
  auto copy = std::make_unique<StateCopy>();
  auto s = state_with_history(30, "a");
  copy->update(*s);
  for (std::size_t length = 1; length <= 40; ++length) {
    const std::string before(length, 'k');
    s->league.name[3] = before;
    s->champion_by_season[30] = before;
    s->menu_choice = before;
    copy->update(*s);
    for (std::size_t at = 0; at < length; ++at) {
      std::string after = before;
      after[at] = 'K';
      s->league.name[3] = after;
      s->champion_by_season[30] = after;
      s->menu_choice = after;
      copy->update(*s);
      ASSERT_EQ(copy->state().league.name[3], after) << length << " " << at;
      ASSERT_EQ(copy->state().champion_by_season[30], after) << length << " " << at;
      ASSERT_EQ(copy->state().menu_choice, after) << length << " " << at;
      s->league.name[3] = before;
      s->champion_by_season[30] = before;
      s->menu_choice = before;
      copy->update(*s);
      ASSERT_EQ(copy->state().league.name[3], before) << length << " " << at;
    }
  }
  EXPECT_TRUE(copy->state() == *s);
}

// The comparisons above, and the whole games that check the copy at every menu, see an entry
// that changes where the game never writes: the copy leaves such an entry as it was.
TEST(StateCopy, AnEntryBeforeTheSeasonOfTheLastUpdateIsNotCopied) {
  auto copy = std::make_unique<StateCopy>();
  auto s = state_with_history(30, "a");
  copy->update(*s);
  s->champion_by_season[28] = "x";
  copy->update(*s);
  EXPECT_EQ(copy->state().champion_by_season[28], "a28");
  EXPECT_FALSE(copy->state() == *s);
}

}  // namespace
}  // namespace rl
