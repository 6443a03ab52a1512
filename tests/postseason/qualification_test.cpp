/*
 * Checks how the qualification result is applied to the two tables. settle_qualification looks up
 * the league club in 12th place and compares it with the recorded winner: the same club means
 * nothing moves, a division club means the two trade slots, and anything else raises InnerFault.
 * exchange_clubs is also called directly, to show that name and strength move and that the manager
 * goes along with his club.
 */
#include "postseason/qualification.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "postseason/post_season_fixture.h"
#include "postseason/season_change.h"

namespace rl {
namespace {

using test::division_club;
using test::league_club;
using test::PostSeasonGame;

// League slot 7 finished 12th (and slot 12 7th); the qualification was won by `winner`.
struct QualificationGame : PostSeasonGame {
  // The base constructor has already made place equal to slot. Swapping places 7 and 12 separates
  // the two, so code that took slot 12 instead of the 12th place would fail. Strengths 70 and 140
  // stand out from the usual 100 and make an exchange visible.
  explicit QualificationGame(const std::string& winner) {
    s().league.position[7] = 12;
    s().league.position[12] = 7;
    s().league.strength[7] = 70;
    s().division.strength[4] = 140;
    s().qualification_winner_by_season[3] = winner;
  }
};

TEST(SettleQualification, AStateTheRulesCannotMakeIsAnInnerFaultThatSaysWhatBroke) {
  {
    QualificationGame t(league_club(7));
    // Slots 7 and 11 now share place 11, and slot 12 is 7th, so a search for place 12 finds
    // nothing.
    t.s().league.position[7] = 11;  // no club 12th
    try {
      settle_qualification(t.g);
      // Reached when nothing was thrown; without it a missing fault would pass unnoticed.
      FAIL() << "settled without a 12th club";
    } catch (const InnerFault& e) {
      EXPECT_STREQ(e.what(),
                   "inner fault: qualification: no league club is 12th in the final table");
    }
  }
  {
    QualificationGame t("Nobody");
    // Kept to show that the fault comes before any league name is changed.
    const TeamTable league = t.s().league;
    try {
      settle_qualification(t.g);
      FAIL() << "settled with a winner from nowhere";
    } catch (const InnerFault& e) {
      EXPECT_STREQ(e.what(),
                   "inner fault: qualification: its winner \"Nobody\" is neither the league's 12th "
                   "club nor a division club");
    }
    EXPECT_EQ(t.s().league.name, league.name);
  }
}

TEST(SettleQualification, LeagueClubKeepsItsPlace) {
  struct Case {
    int own_series, own_slot;
    std::string outcome;
  };
  // The manager runs the 12th club, another league club, or the division club in slot 4. The first
  // alone gets an outcome text, since it was his club that played for its place.
  const Case cases[] = {{1, 7, "Sarj. säil."}, {1, 1, ""}, {2, 4, ""}};
  for (const Case& c : cases) {
    QualificationGame t(league_club(7));
    t.s().own_series = static_cast<float>(c.own_series);
    t.s().own_slot = static_cast<float>(c.own_slot);
    const TeamTable league = t.s().league;
    const TeamTable division = t.s().division;
    settle_qualification(t.g);
    SCOPED_TRACE(c.own_slot);
    // The blank before the full stop is the padding of the eight-character name.
    EXPECT_EQ(t.row(1), "Liigakarsintaan joutui Liiga07 .");
    EXPECT_EQ(t.row(2), "He onnistuivat karsinnoissa säilyttämään sarjapaikkansa.");
    EXPECT_EQ(t.s().promoted_by_season[3], "EI");
    EXPECT_EQ(t.s().relegated_by_season[3], "EI");
    EXPECT_EQ(t.s().promoted_slot, 0);
    EXPECT_EQ(t.s().league.name, league.name);
    // An exchange would have brought 70 into division slot 4 in place of 140.
    EXPECT_EQ(t.s().division.strength, division.strength);
    EXPECT_EQ(t.s().season_record[3].outcome, c.outcome);
    EXPECT_EQ(t.s().own_series, c.own_series);
    EXPECT_EQ(t.s().own_slot, c.own_slot);
    EXPECT_EQ(t.s().own_relegated_mark[3], "");
  }
}

TEST(SettleQualification, DivisionWinnerTakesTheRelegatedClubsSlot) {
  struct Case {
    int own_series, own_slot;
    int own_series_after, own_slot_after;
    std::string outcome, relegated_mark, promoted_mark;
  };
  // The first two cases are the managers of the two clubs that trade: league slot 7 goes to
  // division slot 4 and the reverse. The other two stay put. League slot 12 is among them because
  // its club finished 7th, so the slot number alone must not relegate it.
  const Case cases[] = {
      {1, 7, 2, 4, "Putoaminen", league_club(7), ""},
      {2, 4, 1, 7, "Sarjanousu", "", division_club(4)},
      {2, 2, 2, 2, "", "", ""},
      {1, 12, 1, 12, "", "", ""},
  };
  for (const Case& c : cases) {
    QualificationGame t(division_club(4));
    t.s().own_series = static_cast<float>(c.own_series);
    t.s().own_slot = static_cast<float>(c.own_slot);
    settle_qualification(t.g);
    SCOPED_TRACE(c.own_series * 100 + c.own_slot);
    EXPECT_EQ(t.row(1), "Liigakarsintaan joutui Liiga07 .");
    EXPECT_EQ(t.row(2), "Liiga07  kämmäsi karsinnoissa, ja Div04    NOUSI LIIGAAN!");
    EXPECT_EQ(t.s().promoted_slot, 4);
    EXPECT_EQ(t.s().promoted_by_season[3], division_club(4));
    EXPECT_EQ(t.s().relegated_by_season[3], league_club(7));
    EXPECT_EQ(t.s().league.name[7], division_club(4));
    // Strength travels with the name: 140 comes up with Div04 and 70 goes down with Liiga07.
    EXPECT_EQ(t.s().league.strength[7], 140);
    EXPECT_EQ(t.s().division.name[4], league_club(7));
    EXPECT_EQ(t.s().division.strength[4], 70);
    // Places stay with the slots: the promoted club inherits the 12th place.
    EXPECT_EQ(t.s().league.position[7], 12);
    EXPECT_EQ(t.s().own_series, c.own_series_after);
    EXPECT_EQ(t.s().own_slot, c.own_slot_after);
    EXPECT_EQ(t.s().season_record[3].outcome, c.outcome);
    // Each mark is filled for the manager whose own club moved and stays empty for the others.
    EXPECT_EQ(t.s().own_relegated_mark[3], c.relegated_mark);
    EXPECT_EQ(t.s().own_promoted_mark[3], c.promoted_mark);
  }
}

TEST(ExchangeClubs, ManagerFollowsHisClubIntoSlotTwelve) {
  PostSeasonGame t;
  t.s().own_series = 2;
  t.s().own_slot = 5;
  t.s().division.strength[5] = 180;
  t.s().league.strength[12] = 60;
  // The league slot comes first, then the division slot. Swapped arguments would trade league slot
  // 5 with division slot 12 and leave the manager's club where it was.
  exchange_clubs(t.g, 12, 5);
  EXPECT_EQ(t.s().own_series, 1);
  EXPECT_EQ(t.s().own_slot, 12);
  // The name is read through the new series and slot, so this fails if the manager moves without
  // his club or the club without him.
  EXPECT_EQ(own_team_name(t.s()), division_club(5));
  EXPECT_EQ(t.s().league.strength[12], 180);
  EXPECT_EQ(t.s().division.name[5], league_club(12));
  EXPECT_EQ(t.s().division.strength[5], 60);
  // Nothing but the name and strength moves.
  EXPECT_EQ(t.s().league.position[12], 12);
  EXPECT_EQ(t.s().division.position[5], 5);
}

}  // namespace
}  // namespace rl
