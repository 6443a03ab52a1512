/*
 * Checks the ranking of the two series and the screens built on it: each test sets fields in a
 * test game, calls the function and reads text and colours back by row and column. The table tests
 * start from TableGame, whose points rise with the slot so that positions are known in advance.
 * They never set positions themselves, because showing a table also ranks it. Input is scripted,
 * so the answers a screen waits for must be queued before the call, and inputs() then gives the
 * number of waits.
 */
#include "screens/standings.h"

#include <gtest/gtest.h>

#include <string>

#include "season/fixtures.h"
#include "support/test_game.h"

namespace rl {
namespace {

TEST(Ranking, PointsAloneAndTiesToTheLowerSlot) {
  struct Case {
    const char* what;
    std::array<float, 13> points;
    std::array<float, 13> position;
  };
  // Index 0 is a filler, as slots and positions run from 1 to 12. In the last case the 9s in slots
  // 2 and 4 take positions 1 and 2, the 5s in slots 1, 7 and 8 take 3 to 5, and -3 and -4 end on
  // 11 and 12, below the clubs on 0.
  const Case cases[] = {
      {"all level: slot order",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"reverse",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       {0, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"level pairs and deductions",
       {0, 5, 9, -4, 9, 0, -3, 5, 5, 1, 1, 2, 0},
       {0, 3, 1, 12, 2, 9, 11, 4, 5, 7, 8, 6, 10}},
  };
  for (const Case& c : cases) {
    test::TestGame t;
    t.s().league.points = c.points;
    t.s().division.points = c.points;
    // Goals never count: the higher slot has far better goals.
    t.s().league.goals_for[12] = 99;
    rank_league(t.g);
    rank_division(t.g);
    for (int slot = 1; slot <= 12; ++slot) {
      EXPECT_EQ(t.s().league.position[slot], c.position[slot]) << c.what << " slot " << slot;
      EXPECT_EQ(t.s().division.position[slot], c.position[slot]) << c.what << " slot " << slot;
    }
  }
}

// Slot s has s points, so slot 13 - p is on position p; the manager is in league slot 1.
struct TableGame : test::TestGame {
  TableGame() {
    load_data();
    for (int slot = 1; slot <= 12; ++slot) {
      s().league.points[slot] = static_cast<float>(slot);
      s().division.points[slot] = static_cast<float>(slot);
    }
    s().own_series = kLeague;
    s().own_slot = 1;
    // The headings give match_day - 1 as the rounds played, so day 45 reads 44; it also brings the
    // footer for a finished season.
    s().match_day = 45;
    fe.answer("");
  }
};

TEST(LeagueTable, RowsBandsSeparatorsAndTheOwnLine) {
  TableGame t;
  TeamTable& l = t.s().league;
  l.wins[12] = 20;
  l.ties[12] = 4;
  l.losses[12] = 20;
  l.goals_for[12] = 150;
  l.goals_against[12] = 140;
  // 44 is still more than the 11 points of slot 11, so slot 12 keeps position 1 and its record
  // lands on row 3.
  l.points[12] = 44;
  show_league_table(t.g);
  EXPECT_EQ(t.row(1), "RAVOLIIGAN TILANNE KIERROKSEN  44  jälkeen:");
  EXPECT_EQ(t.color_at(1, 1), 14);
  EXPECT_EQ(t.row(3), " " + l.name[12] + " 44  20  4  20      150 - 140     44");
  // Positions 1 to 8 fill rows 3 to 10, positions 9 to 11 rows 12 to 14, and position 12 row 16.
  // The probes take both ends of the first two bands; row 16 has 15 instead of its band's 4
  // because the own club stands there.
  const int band_rows[] = {3, 10, 12, 14, 16};
  const int band_colours[] = {10, 10, 2, 2, 15};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t.color_at(band_rows[k], 2), band_colours[k]) << "row " << band_rows[k];
  }
  const std::string separator(48, '-');
  for (const int r : {11, 15}) {
    EXPECT_EQ(t.row(r), separator);
    EXPECT_EQ(t.color_at(r, 1), 8);
  }
  // Slot 4 has 4 points and so position 9. Its games column reads 44 although its wins, ties and
  // losses are all 0, so that number follows the match day and not the record.
  EXPECT_EQ(t.row(12), " " + l.name[4] + " 44  0  0  0        0 - 0         4");
  EXPECT_TRUE(t.row(16).starts_with(" " + l.name[1]));  // the own club on position 12
  EXPECT_EQ(t.row(17), "");
  EXPECT_EQ(t.row(18), " Runkosarja on pelattu!");
  EXPECT_EQ(t.row(19), " ?");
  EXPECT_EQ(t.fe.inputs(), 1);
}

TEST(LeagueTable, PositionTwelveOfAnotherClubStaysRed) {
  TableGame t;
  t.s().own_slot = 2;
  show_league_table(t.g);
  EXPECT_EQ(t.color_at(16, 2), 4);
  EXPECT_EQ(t.color_at(14, 2), 15);  // slot 2 on position 11
}

TEST(DivisionTable, BandsOneSeparatorAndTheOwnLine) {
  TableGame t;
  t.s().own_series = kDivision;
  t.s().own_slot = 9;  // position 4
  show_division_table(t.g);
  EXPECT_EQ(t.row(1), "1. DIVISIOONAN TILANNE KIERROKSEN  44  jälkeen:");
  EXPECT_TRUE(t.row(3).starts_with(" " + t.s().division.name[12]));
  // With one separator after position 6, the row is position + 2 down to row 8 and position + 3
  // from row 10. The own club on position 4 is therefore row 6, inside the band of colour 13.
  EXPECT_EQ(t.color_at(3, 2), 13);
  EXPECT_EQ(t.color_at(8, 2), 13);
  EXPECT_EQ(t.color_at(6, 2), 15);
  EXPECT_EQ(t.row(9), std::string(48, '-'));
  EXPECT_EQ(t.color_at(10, 2), 5);
  EXPECT_TRUE(t.row(15).starts_with(" " + t.s().division.name[1]));
  EXPECT_EQ(t.color_at(15, 2), 5);
  EXPECT_EQ(t.row(16), "");
  EXPECT_EQ(t.row(18), " Runkosarja on pelattu!");
}

TEST(StandingsTables, OwnLineIsWhiteOnlyInTheOwnSeries) {
  // The manager's slot number also exists in the other series; only his own table marks it.
  for (const int own_series : {kLeague, kDivision}) {
    for (const int shown : {kLeague, kDivision}) {
      TableGame t;
      t.s().own_series = static_cast<float>(own_series);
      t.s().own_slot = 1;  // position 12 in both tables
      if (shown == kLeague) {
        show_league_table(t.g);
      } else {
        show_division_table(t.g);
      }
      const int last_row = shown == kLeague ? 16 : 15;
      const int band = shown == kLeague ? 4 : 5;
      EXPECT_EQ(t.color_at(last_row, 2), own_series == shown ? 15 : band)
          << "own series " << own_series << ", table " << shown;
      // The rows above are checked as well, so that colour 15 cannot turn up on a second line.
      for (int r = 3; r < last_row; ++r) {
        EXPECT_NE(t.color_at(r, 2), 15) << "row " << r;
      }
    }
  }
}

TEST(StandingsTables, FooterByMatchDay) {
  struct Case {
    float match_day;
    const char* footer;
  };
  // The rounds left are 45 - match_day: day 35 gives 10 and day 44 gives 1. Day 34, with 11 left,
  // shows nothing, and neither do days 22 and 24 on either side of the halfway line.
  const Case cases[] = {{22, ""},
                        {23, " Puolet sarjasta pelattu!!"},
                        {24, ""},
                        {34, ""},
                        {35, " Enää  10  kierrosta jäljellä!"},
                        {44, " Enää  1  kierrosta jäljellä!"},
                        {45, " Runkosarja on pelattu!"}};
  for (const Case& c : cases) {
    for (const int series : {kLeague, kDivision}) {
      TableGame t;
      t.s().match_day = c.match_day;
      if (series == kLeague) {
        show_league_table(t.g);
      } else {
        show_division_table(t.g);
      }
      EXPECT_EQ(t.row(18), c.footer) << "day " << c.match_day << " series " << series;
    }
  }
}

TEST(StandingsTables, ComputeOnlyModeDrawsNothingAndWaitsForNothing) {
  TableGame t;
  // With this choice the tables are ranked but not shown: the menu text stays on row 1 and the
  // queued answer is left over, yet slot 12 still gets league position 1.
  t.s().menu_choice = "6";
  t.con.print_line("VALIKKO");
  show_league_table(t.g);
  show_division_table(t.g);
  EXPECT_EQ(t.fe.inputs(), 0);
  EXPECT_EQ(t.row(1), "VALIKKO");
  EXPECT_EQ(t.row(2), "");
  EXPECT_EQ(t.s().league.position[12], 1);
  EXPECT_EQ(t.s().division.position[1], 12);
}

TEST(NextFixtures, PanelOfBothSeriesWithPositions) {
  test::TestGame t;
  t.load_data();
  t.s().cycle_day = 1;
  set_day_fixtures(t.g);
  // The two series are numbered in opposite directions, so positions read from the wrong table
  // would show: slot 1 is on 12 in the league and on 1 in the division.
  for (int slot = 1; slot <= 12; ++slot) {
    t.s().league.position[slot] = static_cast<float>(13 - slot);
    t.s().division.position[slot] = static_cast<float>(slot);
  }
  show_next_fixtures(t.g);
  const TeamTable& l = t.s().league;
  const TeamTable& d = t.s().division;
  // The panel starts at column 41, so substr(40) drops what lies to its left; it would throw on a
  // row shorter than 40 characters.
  EXPECT_EQ(t.row(1).substr(40), "Seuraavat liigaottelut:");
  EXPECT_EQ(t.color_at(1, 41), 5);
  EXPECT_EQ(t.row(2).substr(40), l.name[1] + "( 12 ) - " + l.name[2] + "( 11 )");
  EXPECT_EQ(t.color_at(2, 41), 4);
  EXPECT_EQ(t.row(7).substr(40), l.name[11] + "( 2 ) - " + l.name[12] + "( 1 )");
  EXPECT_EQ(t.row(14).substr(40), "Seuraavat divariottelut:");
  EXPECT_EQ(t.row(15).substr(40), d.name[1] + "( 1 ) - " + d.name[2] + "( 2 )");
  EXPECT_EQ(t.row(20).substr(40), d.name[11] + "( 11 ) - " + d.name[12] + "( 12 )");
  EXPECT_EQ(t.row(21), "");
}

TEST(AllStrengths, OneScreenPerSeries) {
  test::TestGame t;
  t.load_data();
  t.fe.keep_snapshots(true);
  t.fe.answer("", "");
  show_all_strengths(t.g);
  // Each wait leaves one snapshot, so the test must stop here if there were fewer than two, before
  // the loop indexes them.
  ASSERT_EQ(t.fe.inputs(), 2);
  struct Expect {
    const char* heading;
    const TeamTable& table;
  };
  const Expect screens[] = {{"Liigajoukkueiden voimat:", t.s().league},
                            {"Divisioonajoukkueiden voimat:", t.s().division}};
  for (int k = 0; k < 2; ++k) {
    const Screen& screen = t.fe.snapshots()[k];
    EXPECT_EQ(screen.row_text(1), screens[k].heading);
    EXPECT_EQ(screen.cell(1, 1).color, 14);
    EXPECT_EQ(screen.cell(3, 1).color, 12);
    for (int slot : {1, 12}) {
      const std::string strength =
          std::to_string(static_cast<int>(screens[k].table.strength[slot]));
      EXPECT_EQ(screen.row_text(2 + slot),
                screens[k].table.name[slot] + std::string(6, ' ') + " " + strength);
    }
    EXPECT_EQ(screen.row_text(16), "?");
  }
}

}  // namespace
}  // namespace rl
