#include "events/event_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace rl::events {
namespace {

// RND for which CINT(RND * 11) + 1 gives the slot.
float slot_rnd(int slot) {
  return static_cast<float>(slot - 1) / 11;
}
// RND for which CINT(RND * 14) + 1 gives the manager entry.
float manager_rnd(int m) {
  return static_cast<float>(m - 1) / 14;
}

struct KitGame : test::TestGame {
  KitGame(int series, int slot) {
    load_data();
    s().own_series = static_cast<float>(series);
    s().own_slot = static_cast<float>(slot);
  }
};

TEST(EventKit, RangesHaveHalfLikelyEndsAndRoundHalvesToEven) {
  struct Case {
    float rnd;
    int k, base, value;
  };
  const Case cases[] = {
      {0.0f, 11, 1, 1},   {0.5f / 11, 11, 1, 1}, {1.5f / 11, 11, 1, 3}, {0.9999f, 11, 1, 12},
      {0.25f, 2, 0, 0},   {0.2501f, 2, 0, 1},    {0.75f, 2, 0, 2},      {0.5f, 1, 1, 1},
      {0.5001f, 1, 1, 2}, {0.9999f, 14, 1, 15},
  };
  for (const Case& c : cases) {
    test::TestGame t;
    t.rng.push(c.rnd);
    EXPECT_EQ(draw_range(t.g, c.k, c.base), c.value) << c.rnd << " * " << c.k;
  }
}

TEST(EventKit, OwnSlotIsDrawnAgainWithEveryDrawOfTheEvent) {
  // The manager's club is league slot 4; the first draw hits it and is thrown away whole.
  KitGame t(kLeague, 4);
  t.rng.push(slot_rnd(4), manager_rnd(9), slot_rnd(7), manager_rnd(2));
  int m = 0;
  int rounds = 0;
  const auto slot = draw_club(t.g, {kLeague}, [&] {
    ++rounds;
    const int drawn = draw_slot(t.g);
    m = draw_manager(t.g);
    return drawn;
  });
  ASSERT_TRUE(slot);
  EXPECT_EQ(*slot, 7);
  EXPECT_EQ(m, 2);
  EXPECT_EQ(rounds, 2);
}

TEST(EventKit, WhichSlotsCountAsTheOwn) {
  struct Case {
    int own_series;
    int series;
    OwnSlot own;
    bool slot4_taken;
  };
  // The manager's club is slot 4 of own_series; slot 4 of the other series is another club
  // unless the event compares slot numbers whatever the series.
  const Case cases[] = {
      {kLeague, kLeague, OwnSlot::in_series, false},
      {kDivision, kLeague, OwnSlot::in_series, true},
      {kDivision, kDivision, OwnSlot::in_series, false},
      {kDivision, kLeague, OwnSlot::any_series, false},
      {kLeague, kDivision, OwnSlot::any_series, false},
  };
  for (const Case& c : cases) {
    KitGame t(c.own_series, 4);
    t.rng.push(slot_rnd(4), slot_rnd(9));
    const auto slot = draw_club(t.g, {c.series, c.own});
    ASSERT_TRUE(slot);
    EXPECT_EQ(*slot, c.slot4_taken ? 4 : 9) << c.own_series << " " << c.series;
  }
}

TEST(EventKit, ClubsWithARunningModifierAreSkippedAndNoneLeftDrawsNothing) {
  KitGame t(kDivision, 1);
  TeamTable& league = t.s().league;
  league.temp_modifier_days[3] = 2;
  league.temp_modifier_days[5] = 0.0f;
  league.temp_modifier_days[6] = -1;  // run out: free again
  t.rng.push(slot_rnd(3), slot_rnd(6));
  const auto slot = draw_club(t.g, {kLeague, OwnSlot::in_series, true});
  ASSERT_TRUE(slot);
  EXPECT_EQ(*slot, 6);
  // Without the modifier rule the busy club may be taken.
  t.rng.push(slot_rnd(3));
  EXPECT_EQ(draw_club(t.g, {kLeague}).value_or(0), 3);

  // Every other league club busy: nothing is drawn at all.
  KitGame busy(kLeague, 1);
  for (int slot = 2; slot <= 12; ++slot) {
    busy.s().league.temp_modifier_days[slot] = 1;
  }
  EXPECT_FALSE(draw_club(busy.g, {kLeague, OwnSlot::in_series, true}));
  EXPECT_EQ(busy.rng.draws(), 0);
  // The own slot alone is free in the division too when it is not the own series.
  busy.s().division.temp_modifier_days.fill(1);
  busy.s().division.temp_modifier_days[1] = 0;
  busy.rng.push(slot_rnd(1));
  EXPECT_EQ(draw_club(busy.g, {kDivision, OwnSlot::in_series, true}).value_or(0), 1);
}

TEST(EventKit, TwoManagersDifferByTheirEntryNotTheirName) {
  test::TestGame t;
  t.s().manager_names.fill("Sama Nimi");
  t.rng.push(manager_rnd(5), manager_rnd(5), manager_rnd(5), manager_rnd(6));
  const ManagerPair p = draw_two_managers(t.g);
  EXPECT_EQ(p.first, 5);
  EXPECT_EQ(p.second, 6);
  EXPECT_EQ(t.rng.draws(), 4);
}

TEST(EventKit, LinesJoinNamesEndingsAndNumbers) {
  KitGame t(kLeague, 1);
  say(t.g, {club_name(t.g, kLeague, 1), ":n manageri ", manager(t.g, 3), " sai ", num(200000),
            "pekkaa ja ", num(0.5f), num(-2)});
  EXPECT_EQ(t.row(1), "Karhut  :n manageri Jukka Laaksonen sai  200000 pekkaa ja  .5 -2");
  const std::string_view story[] = {"yksi", "toinen"};
  say_lines(t.g, story);
  EXPECT_EQ(t.row(2), "yksi");
  EXPECT_EQ(t.row(3), "toinen");
}

TEST(EventKit, ModifiersAndWhetherTheyRun) {
  KitGame t(kLeague, 1);
  EXPECT_FALSE(lasting_penalty_running(t.g));
  set_lasting_penalty(t.g, -15, 6);
  EXPECT_TRUE(lasting_penalty_running(t.g));
  EXPECT_EQ(t.s().lasting_penalty, -15);
  EXPECT_EQ(t.s().lasting_penalty_days, 6);
  set_opponent_bonus(t.g, 30, 3);
  EXPECT_TRUE(opponent_bonus_running(t.g));
  EXPECT_EQ(t.s().opponent_bonus, 30);
  set_club_modifier(t.g, kDivision, 7, -30, 9);
  EXPECT_TRUE(club_modifier_running(t.g, kDivision, 7));
  EXPECT_FALSE(club_modifier_running(t.g, kLeague, 7));
  EXPECT_EQ(t.s().division.temp_modifier[7], -30);
  EXPECT_EQ(by_series(t.g, 9, 5), 9);
  t.s().own_series = kDivision;
  EXPECT_EQ(by_series(t.g, 9, 5), 5);
}

}  // namespace
}  // namespace rl::events
