/*
 * Checks the fixture table and the copying of a day's pairs into the game state. kFixtures is read
 * as day, pair, side, with days from 1 and pairs from 0, whereas day_pairs counts its pairs from
 * 1. In each pair the home slot comes first.
 */
#include "season/fixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "support/test_game.h"

namespace rl {
namespace {

TEST(FixtureTable, EveryDayHoldsEachSlotOnceAndSlotOneLeadsIt) {
  for (int d = 1; d <= 22; ++d) {
    // A multiset keeps duplicates, so a slot listed twice on a day counts as 2.
    std::multiset<int> slots;
    for (const auto& pair : kFixtures[d]) {
      slots.insert(pair[0]);
      slots.insert(pair[1]);
    }
    for (int slot = 1; slot <= 12; ++slot) {
      EXPECT_EQ(slots.count(slot), 1u) << "day " << d << " slot " << slot;
    }
    EXPECT_TRUE(kFixtures[d][0][0] == 1 || kFixtures[d][0][1] == 1) << "day " << d;
  }
}

TEST(FixtureTable, SecondHalfMirrorsFirstAndEveryOrderedPairingOccursOnce) {
  std::set<std::pair<int, int>> unordered_first_half;
  std::set<std::pair<int, int>> ordered;
  int home_games[13] = {};
  for (int d = 1; d <= 22; ++d) {
    for (int k = 0; k < 6; ++k) {
      const int h = kFixtures[d][k][0];
      const int a = kFixtures[d][k][1];
      if (d <= 11) {
        EXPECT_EQ(kFixtures[d + 11][k][0], a) << "day " << d + 11 << " pair " << k + 1;
        EXPECT_EQ(kFixtures[d + 11][k][1], h) << "day " << d + 11 << " pair " << k + 1;
        // Ordering the two slots makes 3-4 and 4-3 the same pairing; 12 * 11 / 2 = 66 of them fill
        // 11 days of 6 games.
        unordered_first_half.insert({std::min(h, a), std::max(h, a)});
      }
      // The second value of insert is false for a pair already present, which names the repeated
      // fixture.
      EXPECT_TRUE(ordered.insert({h, a}).second) << h << "-" << a << " twice";
      ++home_games[h];
    }
  }
  EXPECT_EQ(unordered_first_half.size(), 66u);
  EXPECT_EQ(ordered.size(), 132u);
  for (int slot = 1; slot <= 12; ++slot) {
    EXPECT_EQ(home_games[slot], 11) << "slot " << slot;
  }
}

TEST(SetDayFixtures, CopiesTheCycleDayAndIgnoresDaysOutsideTheCycle) {
  test::TestGame t;
  t.s().cycle_day = 2;
  set_day_fixtures(t.g);
  EXPECT_EQ(t.s().day_pairs[1], (std::array<int, 2>{12, 1}));
  EXPECT_EQ(t.s().day_pairs[6], (std::array<int, 2>{3, 2}));

  // A copy, so that it still holds day 2 when the state is compared after each call.
  const auto before = t.s().day_pairs;
  for (const float outside : {0.0f, 23.0f, -1.0f}) {
    t.s().cycle_day = outside;
    set_day_fixtures(t.g);
    EXPECT_EQ(t.s().day_pairs, before) << "cycle day " << outside;
  }
}

}  // namespace
}  // namespace rl
