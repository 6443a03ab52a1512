/*
 * Plays pranks_menu from the victim list through the action menu to the outcome. The first answer
 * picks a club, the second picks a protest, a drug sale or a bomb, and a carried-out prank ends
 * with a wait, so its story is read at input 2. Random draws are queued beforehand to fix the
 * outcome, and the draw count shows which branches used chance. The season's counter rises only
 * for pranks carried out, and at three the menu refuses before showing the victims.
 */
#include <gtest/gtest.h>

#include <string>

#include "actions/action_fixture.h"
#include "actions/actions.h"
#include "platform/numbers.h"

namespace rl {
namespace {

using test::ActionGame;

// The two headings tell the tests which screen an answer led to.
constexpr const char* kListHeading = "Tässä valikossa voit tehdä jäynää vastustajillesi!";
constexpr const char* kActionHeading = "OK, uhri on valittu! Mikä on toiminta?";

// The manager in league slot 1 with every club on 150, the positions by slot.
struct PrankGame : ActionGame {
  // Equal points leave the order to the tie rule, by which the lower slot stands higher, and known
  // strengths in both tables let the tests state changes as plain numbers.
  PrankGame() {
    for (int slot = 1; slot <= kSlots; ++slot) {
      s().league.strength[slot] = 150;
      s().division.strength[slot] = 60;
      s().league.points[slot] = 20;
      s().division.points[slot] = 20;
    }
    s().morale = 2;
    fe.keep_snapshots(true);
  }
  // Victim 2, then the action.
  void prank(const std::string& action) { fe.answer("2", action); }
};

TEST(Pranks, VictimListShowsTheOtherClubsInTheirColoursWithFreshPositions) {
  PrankGame t;
  // With the own club in the last slot the victims are slots 1 to 11, and their rows run from 4 to
  // 14 without a gap.
  t.s().own_slot = 12;
  t.s().league.points[7] = 30;  // leads the table: position 1
  t.fe.answer("");
  pranks_menu(t.g);
  EXPECT_EQ(t.row(1), kListHeading);
  EXPECT_EQ(t.row(2), "Suluissa joukkueen sijoitus sarjassa! (RETURN peruuttaa)");
  const TeamTable& league = t.s().league;
  for (int slot = 1; slot <= 11; ++slot) {
    SCOPED_TRACE(slot);
    const int row = 3 + slot;
    // Slot 7 takes first place, so slots 1 to 6 each move down by one while 8 to 11 keep their own
    // number: slot 3 is 4th and slot 9 is 9th.
    const float position = slot == 7 ? 1 : (slot < 7 ? slot + 1 : slot);
    // The test never ranks the table itself, so a correct position here means the menu worked it
    // out before listing.
    EXPECT_EQ(league.position[slot], position);
    EXPECT_EQ(t.row(row), format_number(static_cast<float>(slot)) + " " + league.name[slot] + "(" +
                              format_number(position) + ")");
    // Column 1 holds the blank in front of the number, so the colour is read from the first digit.
    EXPECT_EQ(t.color_at(row, 2), slot);
  }
  EXPECT_EQ(t.row(15), "");
  EXPECT_EQ(t.row(16), "Valitse uhri ilkeyksillesi...");
  EXPECT_EQ(t.fe.answers_left(), 0u);
}

// The answer is rounded half to even: 0 leaves, the own slot and numbers off the table show
// the list again, a club's slot opens the action menu.
TEST(Pranks, VictimAnswersAreRoundedAndCheckedAgainstTheTable) {
  struct Case {
    std::string answer;
    const char* next;  // heading of the following screen, null when the menu returns
  };
  // The rounded value decides: 0.5 and -0.4 become 0 and leave, 3.4 becomes the own slot 3, and
  // 12.6 becomes 13, one past the table.
  const Case cases[] = {
      {"", nullptr},           {"0", nullptr},         {"0.5", nullptr},
      {"-0.4", nullptr},       {"3", kListHeading},    {"3.4", kListHeading},
      {"2.5", kActionHeading},  // rounds to 2
      {"3.5", kActionHeading},  // rounds to 4
      {"13", kListHeading},    {"12.6", kListHeading}, {"-2", kListHeading},
      {"12", kActionHeading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    PrankGame t;
    t.s().own_slot = 3;
    t.fe.answer(c.answer);
    if (c.next != nullptr) {
      // The second screen needs its own way out: an empty answer leaves the victim list, "4"
      // cancels the action menu.
      t.fe.answer(std::string(c.next) == kListHeading ? "" : "4");
    }
    pranks_menu(t.g);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    ASSERT_EQ(t.fe.snapshots().size(), c.next == nullptr ? 1u : 2u);
    if (c.next != nullptr) {
      EXPECT_EQ(t.asked_row(1, 1), c.next);
    }
    EXPECT_EQ(t.s().pranks_this_season, 0);
  }
}

TEST(Pranks, CancelAndUnknownActionsCountNothing) {
  PrankGame t;
  t.s().money = 5000000;
  // Unknown actions show the action menu again with the victim kept. "0" leaves the victim list
  // but not this menu; "4" ends the visit without a wait.
  t.fe.answer("2", "5", "0", "4");
  pranks_menu(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  for (size_t n : {1u, 2u, 3u}) {
    EXPECT_EQ(t.asked_row(n, 1), kActionHeading);
  }
  EXPECT_EQ(t.asked_row(1, 3), "1. Protesti (ilmainen)");
  EXPECT_EQ(t.asked_row(1, 5), "2. Huumausaineiden myynti pelaajille (150.000 pekkaa)");
  EXPECT_EQ(t.asked_row(1, 7), "3. Pommi-isku joukkueen matkabussiin (3.000.000 pekkaa)");
  EXPECT_EQ(t.asked_row(1, 9), "4. PERUUTUS");
  EXPECT_EQ(t.rng.draws(), 0);
  EXPECT_EQ(t.s().pranks_this_season, 0);
  EXPECT_EQ(t.s().money, 5000000);
}

// R = RND * 99 + 1: above 50 backfires, below 50 hits the victim, exactly 50 does nothing;
// all three are counted.
TEST(Pranks, ProtestOutcomesByTheDraw) {
  const float exactly_fifty = 49.0f / 99.0f;
  // Exactly 50 is a branch of its own, so the float arithmetic must hit it precisely. If it
  // rounded to a neighbour, the last case below would test a different outcome.
  ASSERT_EQ(exactly_fifty * 99 + 1, 50.0f);
  struct Case {
    float draw;
    float own_points;
    float morale;
    float victim_points;
    std::string line;
  };
  // Draw 0.5 gives R = 50.5 and backfires, costing 3 points and 1 morale; 0.49 gives 49.51 and
  // takes 3 points from the victim instead.
  const Case cases[] = {
      {0.5f, 17, 1, 20, "Voi voi. Protesti osui omaan nilkkaan! Sinulta vähennetään 3 pistettä!"},
      {0.99f, 17, 1, 20, "Voi voi. Protesti osui omaan nilkkaan! Sinulta vähennetään 3 pistettä!"},
      {0.0f, 20, 2, 17, ""},
      {0.49f, 20, 2, 17, ""},
      {exactly_fifty, 20, 2, 20, "? 1"},  // nothing printed after the answer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(format_number(c.draw));
    PrankGame t;
    t.rng.push(c.draw);
    t.prank("1");
    t.fe.answer("");
    pranks_menu(t.g);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.s().league.points[1], c.own_points);
    EXPECT_EQ(t.s().morale, c.morale);
    EXPECT_EQ(t.s().league.points[2], c.victim_points);
    const std::string hit = "Hee hee! " + t.s().league.name[2] + ":n pistepussi kevenee 3:lla!!";
    // The hit message contains the victim's name, known only once the game exists, so those cases
    // leave their line empty and are recognised by the victim's 17 points.
    const std::string expected = c.victim_points == 17 ? hit : c.line;
    EXPECT_EQ(t.line_before_question(2), expected);
    EXPECT_EQ(t.s().pranks_this_season, 1);
  }
}

TEST(Pranks, ProtestIsRefusedAfterMatchDay40AndNotCounted) {
  for (const float day : {40.0f, 41.0f, 44.0f}) {
    SCOPED_TRACE(format_number(day));
    PrankGame t;
    t.s().match_day = day;
    // Gives R = 1, a sure hit, so the victim's points show whether the protest was heard. A
    // refused one leaves this draw unused.
    t.rng.push(0.0f);
    t.prank("1");
    t.fe.answer("");
    pranks_menu(t.g);
    const bool refused = day > 40;
    EXPECT_EQ(
        t.line_before_question(2) == "HEE HEE! Kierroksen 40 jälkeen ei protestia oteta vastaan!!",
        refused);
    EXPECT_EQ(t.rng.draws(), refused ? 0 : 1);
    EXPECT_EQ(t.s().league.points[2], refused ? 20 : 17);
    EXPECT_EQ(t.s().pranks_this_season, refused ? 0 : 1);
    EXPECT_EQ(t.fe.answers_left(), 0u);
  }
}

// The victim's strength draw, then the league and the division test; only the own series'
// test counts, and the dealer's price may take the money below zero.
TEST(Pranks, DrugSaleChangesTheVictimAndTheDealerMayBeCaught) {
  struct Case {
    int series;
    float strength_draw;
    float league_test;
    float division_test;
    float strength_change;
    float money_after;  // from 150000
  };
  // The strength change is 1 minus the rounded draw times 25 in the league or 12 in the division:
  // 0.99 gives 24.75, rounded to 25, so -24. The victim may thus gain 1. The pairs 0.69 and 0.71
  // enclose the limit above which the dealer is caught.
  const Case cases[] = {
      {1, 0.0f, 0.5f, 0.99f, 1, 0},           // 1 stronger; the division test is ignored
      {1, 0.99f, 0.71f, 0.0f, -24, -200000},  // caught in the league
      {1, 0.5f, 0.69f, 0.99f, -11, 0},        // 12.5 rounds to 12
      {2, 0.0f, 0.99f, 0.5f, 1, 0},           // the league test is ignored
      {2, 0.99f, 0.0f, 0.71f, -11, -60000},   // caught in the division
      {2, 0.125f, 0.99f, 0.69f, -1, 0},       // 1.5 rounds to 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.series) + " " + format_number(c.strength_draw));
    PrankGame t;
    t.s().own_series = static_cast<float>(c.series);
    t.s().money = 150000;
    // A reference into the game state, so the strength read after the visit is the changed one;
    // the starting value is copied first.
    TeamTable& table = team_table(t.s(), c.series);
    const float before = table.strength[2];
    // The order matters: strength, league test, division test. Both tests use up a draw in either
    // series, hence the fixed count of three below.
    t.rng.push(c.strength_draw, c.league_test, c.division_test);
    t.prank("2");
    t.fe.answer("");
    pranks_menu(t.g);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.rng.draws(), 3);
    EXPECT_EQ(table.strength[2], before + c.strength_change);
    // The sale takes the whole 150000. Being caught then costs 200000 in the league or 60000 in
    // the division, with no check that the club can pay.
    EXPECT_EQ(t.s().money, c.money_after);
    const std::string death = c.series == 1
                                  ? ":n tähtipelaaja jää kiinni ja KUOLEE yliannostukseen!"
                                  : ":n pelaaja jää kiinni ja KUOLEE yliannostukseen!";
    // The story goes on under the action menu and its answer (row 11).
    EXPECT_EQ(t.asked_row(2, 12), "Hah Hah Haa! " + table.name[2] + death);
    if (c.money_after < 0) {
      EXPECT_EQ(t.asked_row(2, 13),
                "Mutta voi! Diilerikin napataan ja joudut pulittamaan hänen vaitiolostaan!");
      EXPECT_EQ(t.asked_row(2, 14),
                c.series == 1 ? "Mies veloittaa 200000 pekkaa!" : "Mies veloittaa 60000 pekkaa!");
    } else {
      // Without a catch the wait's question mark follows the story directly.
      EXPECT_EQ(t.asked_row(2, 13), "?");
    }
    EXPECT_EQ(t.s().pranks_this_season, 1);
  }
}

TEST(Pranks, BombLeavesTheVictimAFractionOfItsStrength) {
  PrankGame t;
  t.s().league.strength[2] = 140;
  t.s().money = 3000000;
  t.prank("3");
  t.fe.answer("");
  pranks_menu(t.g);
  // 140 falls to 21, which is 15 percent. No random number takes part, so the bomb's effect is
  // fixed.
  EXPECT_EQ(t.s().league.strength[2], 21);
  EXPECT_EQ(t.s().money, 0);
  EXPECT_EQ(t.rng.draws(), 0);
  const std::string victim = t.s().league.name[2];
  EXPECT_EQ(t.asked_row(2, 12), "PUMM! Matkalla vieraspeliin " + victim + ":n bussi räjähtää.");
  EXPECT_EQ(t.asked_row(2, 13),
            "Iskun tekijäksi ilmoittautuu AVA, ja poliisi on ymmällään: 'miksi?"
            "?'");
  EXPECT_EQ(t.asked_row(2, 14), "Joukkue joutuu turvautumaan junioreihinsa. Manageri " +
                                    t.s().manager_names[13] + " vannoo");
  EXPECT_EQ(t.asked_row(2, 15), "löytävänsä syyllisen! :)");
  EXPECT_EQ(t.s().pranks_this_season, 1);
}

// Without the price the action menu is shown again; nothing is paid or counted.
TEST(Pranks, PaidPranksNeedTheirPrice) {
  struct Case {
    std::string action;
    float money;
  };
  // One pekka under each price, so the limits of 150000 and 3000000 are tested at their edge.
  for (const Case& c : {Case{"2", 149999}, Case{"3", 2999999}}) {
    SCOPED_TRACE(c.action);
    PrankGame t;
    t.s().money = c.money;
    t.prank(c.action);
    // The refusal has no wait of its own; this answer cancels the action menu that came back.
    t.fe.answer("4");
    pranks_menu(t.g);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.asked_row(2, 1), kActionHeading);
    EXPECT_EQ(t.s().money, c.money);
    EXPECT_EQ(t.s().league.strength[2], 150);
    EXPECT_EQ(t.rng.draws(), 0);
    EXPECT_EQ(t.s().pranks_this_season, 0);
  }
}

TEST(Pranks, AtMostThreeASeason) {
  PrankGame t;
  // Pays for three bombs at 3000000 each and leaves 1000000.
  t.s().money = 10000000;
  for (int k = 0; k < 3; ++k) {
    t.prank("3");
    t.fe.answer("");
    pranks_menu(t.g);
  }
  EXPECT_EQ(t.s().pranks_this_season, 3);
  EXPECT_EQ(t.s().money, 1000000);
  // A single answer suffices because the refusal comes before the victim list and merely waits.
  t.fe.answer("");
  pranks_menu(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.row(1), "OLET TEHNYT JÄYNÄÄ JO 3 KERTAA! EI ONNISTU ENÄÄ!");
  EXPECT_EQ(t.row(2), "?");
  EXPECT_EQ(t.s().money, 1000000);
  EXPECT_EQ(t.s().pranks_this_season, 3);
}

}  // namespace
}  // namespace rl
