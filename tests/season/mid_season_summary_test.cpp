/*
 * Runs the half-season summary for a manager of either series and checks its text, the money it
 * changes and the clearing of mid_season_due. SummaryGame prepares a state in which the points
 * decide the manager's place, and queues an empty answer for each wait, because the champions'
 * tournament and the table come before the summary. The tests set further fields between
 * construction and the call, read the table from the snapshot of its wait, and read the summary
 * from the screen that remains afterwards.
 */
#include "season/mid_season_summary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/test_game.h"

namespace rl {
namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The champions' tournament runs first: its opening, two waits per tournament day and the
// final wait.
constexpr int kTournamentWaits = 12;

// The summary lines of a manager in league slot 1 after match day 22.
struct SummaryGame : test::TestGame {
  SummaryGame(float points, int position) {
    load_data();
    s().own_series = kLeague;
    s().own_slot = 1;
    // Day 23 is the next to play, so the averages divide by 22 games.
    s().match_day = 23;
    s().league.points[1] = points;
    s().league.strength[1] = 200;
    s().money = 1000;
    s().mid_season_due = 1;
    // Slots 2 to position get one point more than the manager, which puts position - 1 clubs
    // ahead: with 20 points and position 7, six clubs have 21. Position 1 adds none.
    for (int slot = 2; slot <= position; ++slot) {
      s().league.points[slot] = points + 1;
    }
    fe.keep_snapshots(true);
    for (int k = 0; k < kTournamentWaits; ++k) {
      fe.answer("");
    }
    // One answer for the table screen and one for the summary itself.
    fe.answer("", "");
  }
  std::string summary() const { return text(); }
};

TEST(MidSeasonSummary, PointsPerGameLines) {
  const char* lines[] = {
      "Olemme hävinneet useammin kuin voittaneet!", "Olemme voittaneet useammin kuin hävinneet!",
      "Olemme voittaneet tasan yhtä paljon kuin hävinneet!",
      "Olemme voittaneet TODELLA PALJON otteluita!", "Olemme hävinneet TODELLA PALJON otteluita!"};
  struct Case {
    float points;
    std::set<int> shown;
  };
  // The numbers in shown are indexes into lines. 22 points in 22 games is exactly 1 a game and
  // gives only the balanced line. The two strong lines come on top of the ordinary ones and
  // exclude their limits: 33 points is 1.5 a game and 11 is 0.5, neither enough, while 34 and 10
  // are.
  const Case cases[] = {{22, {2}},    {21, {0}}, {23, {1}},    {33, {1}},
                        {34, {1, 3}}, {11, {0}}, {10, {0, 4}}, {-3, {0, 4}}};
  for (const Case& c : cases) {
    SummaryGame t(c.points, 1);
    league_mid_season_summary(t.g);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(contains(t.summary(), lines[k]), c.shown.count(k) == 1)
          << c.points << " points: " << lines[k];
    }
  }
}

TEST(MidSeasonSummary, LeagueFiguresTableFirstAndChristmasCupMoney) {
  SummaryGame t(22, 1);
  t.s().league.goals_for[1] = 33;
  t.s().league.goals_against[1] = 11;
  t.s().christmas_cup = 1;
  league_mid_season_summary(t.g);
  ASSERT_EQ(t.fe.inputs(), kTournamentWaits + 2);
  // Snapshots count from 0, so this index is the thirteenth wait, the first after the tournament.
  EXPECT_EQ(t.fe.snapshots()[kTournamentWaits].row_text(1),
            "RAVOLIIGAN TILANNE KIERROKSEN  22  jälkeen:");
  EXPECT_EQ(t.fe.snapshots()[kTournamentWaits].row_text(18), " Puolet sarjasta pelattu!!");
  EXPECT_EQ(t.row(1), "Joukkueen pisteet / sijoitus liigassa:  22  1");
  EXPECT_EQ(t.color_at(1, 1), 8);
  EXPECT_EQ(t.row(2), "Pisteitä / ottelu:  1");
  EXPECT_EQ(t.row(4), "Tehdyt maalit - Päästetyt maalit:  33  -  11");
  EXPECT_EQ(t.row(5), "Tehdyt maalit / ottelu:  1.5");
  EXPECT_EQ(t.row(6), "Päästetyt maalit / ottelu:  .5");
  EXPECT_EQ(t.row(7), "");
  EXPECT_EQ(t.row(8), "Johdamme sarjaa!!! Lllllloistavaa!");
  EXPECT_EQ(t.row(9), "");
  EXPECT_EQ(t.row(10), "Osallistuimme Christmas Cupiin Tukholmassa!!");
  // The 1000 from the constructor plus 300000 for christmas_cup at 1; the cases of the next test
  // use 0 and 2 and expect no change.
  EXPECT_EQ(t.s().money, 301000);
  EXPECT_EQ(t.s().mid_season_due, 0);
}

TEST(MidSeasonSummary, PositionMoneyAndStrengthLines) {
  struct Case {
    int position;
    float money, strength, christmas_cup;
    const char* line;
  };
  // Money -1 and strength 154 stand in different rows, so each warning is also seen without the
  // other. Strength 155 in the last place of the table shows that the limit itself does not warn.
  const Case cases[] = {
      {2, 1000, 200, 2, "Olemme toisena kiinni runkosarjabonuksessa."},
      {7, 1000, 200, 0, "Olemme tiukasti matkalla pleijareihin!"},
      {8, -1, 200, 0, "Meitä uhkaa putoaminen playoffeista... Pitäkää sijanne?"},
      {11, 1000, 154, 0, "Divisioonan tippuminen hengittää niskaan! HUI!!!"},
      {12, -1, 155, 0, "Olemme tipahtamassa divariin! KIRISTÄKÄÄ TAHTIA!"},
      {4, 1000, 200, 0, "Olemme kiinni kotiedussa 1. kierrokselle."},
      {5, 1000, 200, 0, "Play-offeihin olemme menossa, mutta kotietu olisi kiva!"},
      {6, 1000, 200, 0, "Olemme tiukasti matkalla pleijareihin!"},
      {9, 1000, 200, 0, "Olemme tipahtamassa ulos jatkopeleistä..."},
      {10, 1000, 200, 0, "Olemme tipahtamassa ulos jatkopeleistä..."},
  };
  for (const Case& c : cases) {
    SummaryGame t(20, c.position);
    t.s().money = c.money;
    t.s().league.strength[1] = c.strength;
    t.s().christmas_cup = c.christmas_cup;
    league_mid_season_summary(t.g);
    EXPECT_EQ(t.row(8), c.line) << "position " << c.position;
    EXPECT_EQ(contains(t.summary(), "Konkurssi uhkaa! Myykää pelaajia tai tehkää jotakin!"),
              c.money < 0);
    EXPECT_EQ(
        contains(t.summary(), "Joukkueemme materiaali on heikkoa! Jos rahaa on, tehkää jotakin!"),
        c.strength < 155);
    EXPECT_FALSE(contains(t.summary(), "Christmas Cup"));
    EXPECT_EQ(t.s().money, c.money);
  }
}

TEST(MidSeasonSummary, DivisionLeaderAndNoLeagueLines) {
  for (const int position : {1, 2}) {
    SummaryGame t(22, 1);
    // The constructor set up a league manager; from here slot 1 of the division is the own club,
    // so its points must be set separately.
    t.s().own_series = kDivision;
    t.s().division.points[1] = 30;
    for (int slot = 2; slot <= position; ++slot) {
      t.s().division.points[slot] = 31;
    }
    // Low strength, negative money and christmas_cup at 1 would each add a line in the league; the
    // division summary must ignore all three.
    t.s().division.strength[1] = 50;
    t.s().money = -5;
    t.s().christmas_cup = 1;
    division_mid_season_summary(t.g);
    ASSERT_EQ(t.fe.inputs(), kTournamentWaits + 2);
    EXPECT_EQ(t.fe.snapshots()[kTournamentWaits].row_text(1),
              "1. DIVISIOONAN TILANNE KIERROKSEN  22  jälkeen:");
    EXPECT_EQ(t.row(1),
              "Joukkueen pisteet / sijoitus divisioonassa:  30  " + std::to_string(position));
    EXPECT_EQ(t.row(8), position == 1 ? "Olemme kiinni nousussa LIIGAAN!!!" : "");
    EXPECT_FALSE(contains(t.summary(), "Konkurssi"));
    EXPECT_FALSE(contains(t.summary(), "materiaali"));
    EXPECT_FALSE(contains(t.summary(), "Christmas"));
    EXPECT_EQ(t.s().money, -5);
    EXPECT_EQ(t.s().mid_season_due, 0);
  }
}

}  // namespace
}  // namespace rl
