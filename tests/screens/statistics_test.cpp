/*
 * Checks the statistics menu and the lists it opens, by filling the history fields of a test game,
 * queuing the answers and calling show_statistics once. The menu comes back after each list, so a
 * script holds a choice, one answer for each wait in the list and a last empty answer that leaves
 * the menu. Snapshots are kept per input: number 0 is the menu and number 1 the first wait inside
 * the chosen list. History entries count up to the season before the current one, which is why the
 * tests set season to one more than the seasons they fill.
 */
#include "screens/statistics.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

// Blank rows are kept and each row ends in a line break, so a comparison with this text also fixes
// the row on which a line stands.
std::string text_of(const Screen& screen) {
  std::string out;
  for (int r = 1; r <= Screen::kRows; ++r) {
    out += screen.row_text(r);
    out += '\n';
  }
  return out;
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Pads the name to 8 characters for numbers of one or two digits; 100 gives 9. Rows are read back
// without trailing blanks, so expected texts at the end of a row leave the padding out.
std::string club(int n) {
  return "Seura" + std::to_string(n) + (n < 10 ? "  " : " ");
}

TEST(Statistics, MenuAndItsGameOverForm) {
  struct Case {
    float season;
    std::string title, prompt;
  };
  // Season 100 still has the ordinary menu; 101 is the first to change the title and the prompt.
  const Case cases[] = {{5, "STATISTIIKKA!", "RETURNilla pääset päävalikkoon!?"},
                        {100, "STATISTIIKKA!", "RETURNilla pääset päävalikkoon!?"},
                        {101, "PELISI ON OHI!", "RETURNilla LOPETAT PELIN!?"}};
  for (const Case& c : cases) {
    TestGame t;
    t.s().season = c.season;
    for (int slot = 1; slot <= 12; ++slot) {
      t.s().league.strength[slot] = 100;
      t.s().division.strength[slot] = 60;
    }
    t.s().league.strength[1] = 106;   // 1206 / 12 = 100.5, to the even 100
    t.s().division.strength[1] = 78;  // 738 / 12 = 61.5, to the even 62
    t.fe.answer("");
    show_statistics(t.g);
    SCOPED_TRACE(c.season);
    EXPECT_EQ(t.row(1), c.title);
    EXPECT_EQ(t.color_at(1, 1), 13);
    EXPECT_EQ(t.row(3), "Liigajoukkueiden keskimääräinen taito:  100");
    EXPECT_EQ(t.row(4), "Divisioonajoukkueiden keskimääräinen taito:  62");
    EXPECT_EQ(t.color_at(4, 1), 12);
    const std::pair<std::string, int> menu[] = {
        {"1. Mestarit kautta aikojen", 14},          {"2. Runkosarjan voittajat kautta aikojen", 4},
        {"3. Hopeajoukkueet kautta aikojen", 7},     {"4. Putoajat kautta aikojen", 5},
        {"5. Nousijat kautta aikojen", 12},          {"6. Henkilökohtainen Statistiikka", 15},
        {"7. Runkosarjamenestys kausi kaudelta", 6},
    };
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(t.row(5 + i), menu[i].first);
      EXPECT_EQ(t.color_at(5 + i, 1), menu[i].second);
    }
    EXPECT_EQ(t.row(12), "");
    EXPECT_EQ(t.fe.prompts()[0], c.prompt);
    EXPECT_EQ(t.color_at(13, 1), 8);
    EXPECT_EQ(t.fe.inputs(), 1);
  }
}

TEST(Statistics, HistoryListsPageAfterEveryTwentySeasons) {
  struct Case {
    float season;
    int list_waits;
  };
  // Season 1 has nothing to list; 20 finished seasons stop once after the 20th line and
  // once at the end; all hundred stop after 20, 40, 60 and 80 and at the end.
  const Case cases[] = {{1, 1}, {20, 1}, {21, 2}, {23, 2}, {101, 5}};
  for (const Case& c : cases) {
    TestGame t;
    t.s().season = c.season;
    for (int s = 1; s <= 100; ++s) {
      t.s().champion_by_season[static_cast<size_t>(s)] = club(s);
    }
    t.fe.keep_snapshots(true);
    // The choice, the waits of the list and the final empty answer at the menu add up to the
    // list_waits + 2 inputs expected below.
    t.fe.answer("1");
    for (int i = 0; i < c.list_waits; ++i) {
      t.fe.answer("");
    }
    t.fe.answer("");
    show_statistics(t.g);
    SCOPED_TRACE(c.season);
    EXPECT_EQ(t.fe.inputs(), c.list_waits + 2);
    const Screen& first_wait = t.fe.snapshots()[1];
    if (c.season == 1) {
      EXPECT_EQ(first_wait.row_text(1), "?");
    } else {
      EXPECT_EQ(first_wait.row_text(1), " 1 . kauden mestari oli: Seura1");
      // Counts from 0: season 20 has 19 finished seasons and gives 18, so club 19 stands on row 19
      // and the prompt on row 20. From season 21 on it is held at 19, as the first stop comes
      // after 20 lines. Cutting the name to 7 characters drops the padding of a two-digit club.
      const int last = std::min(19, static_cast<int>(c.season) - 2);
      EXPECT_EQ(
          first_wait.row_text(last + 1),
          " " + std::to_string(last + 1) + " . kauden mestari oli: " + club(last + 1).substr(0, 7));
      EXPECT_EQ(first_wait.row_text(last + 2), "?");
    }
  }
}

TEST(Statistics, OwnSeasonsShowInYellow) {
  TestGame t;
  t.s().season = 5;
  for (int s = 1; s <= 4; ++s) {
    t.s().regular_winner_by_season[static_cast<size_t>(s)] = club(s);
  }
  t.s().own_regular_winner_mark[2] = club(2);
  t.s().own_regular_winner_mark[3] = club(9);  // a mark that names another club counts not
  t.fe.keep_snapshots(true);
  t.fe.answer("2", "", "");
  show_statistics(t.g);
  const Screen& list = t.fe.snapshots()[1];
  EXPECT_EQ(list.row_text(2), " 2 . kauden runkosarjan voittaja oli: Seura2");
  // A season is marked as own where the mark equals the winner in the list, so only row 2 gets 14;
  // seasons 1 and 4 have no mark set.
  const int expected[] = {8, 14, 8, 8};
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(list.cell(row, 2).color, expected[row - 1]) << row;
  }
}

TEST(Statistics, PersonalStatisticsCountTheOwnSeasons) {
  TestGame t;
  t.s().season = 7;
  for (int s = 1; s <= 6; ++s) {
    const auto i = static_cast<size_t>(s);
    t.s().champion_by_season[i] = club(10 + s);
    t.s().regular_winner_by_season[i] = club(20 + s);
    t.s().silver_by_season[i] = club(30 + s);
    t.s().relegated_by_season[i] = "EI";
    t.s().promoted_by_season[i] = "EI";
  }
  // Marks 1 and 4 equal the champions of those seasons, while mark 5 names club 99 where club 15
  // won, so two championships are counted. The regular season of year 4 and the promotion of year
  // 6 give one each.
  t.s().own_champion_mark[1] = club(11);
  t.s().own_champion_mark[4] = club(14);
  t.s().own_champion_mark[5] = club(99);
  t.s().own_regular_winner_mark[4] = club(24);
  // Replaces the "EI" written by the loop above, so it has to come after it.
  t.s().promoted_by_season[6] = club(1);
  t.s().own_promoted_mark[6] = club(1);
  // The two series are listed apart but added up for the rating: 188 + 44 = 232 matches.
  t.s().career_league_games = 188;
  t.s().career_league_wins = 50;
  t.s().career_league_ties = 8;
  t.s().career_league_losses = 30;
  t.s().career_division_games = 44;
  t.s().career_division_wins = 30;
  t.s().career_division_ties = 4;
  t.s().career_division_losses = 10;
  t.fe.keep_snapshots(true);
  t.fe.answer("6", "", "");
  show_statistics(t.g);
  const Screen& personal = t.fe.snapshots()[1];
  const std::string expected =
      "SM-LIIGA...\n"
      "\n"
      "OTTELUT:    188\n"
      "VOITOT:     50\n"
      "TASAPELIT:  8\n"
      "TAPPIOT:    30\n"
      "\n"
      "DIVISIOONA...\n"
      "\n"
      "OTTELUT:    44\n"
      "VOITOT:     30\n"
      "TASAPELIT:  4\n"
      "TAPPIOT:    10\n"
      "\n"
      "Olet managerina voittanut runkosarjan  1 kertaa.\n"
      "Olet managerina voittanut mestaruuden  2 kertaa.\n"
      "Olet managerina noussut liigaan  1 kertaa.\n"
      "\n"
      "ARVIO SINUN KOKEMUSTASOSTASI...\n"
      "Lupaava, nuori uskalikko!\n"
      "\n"
      "?\n";
  // Compares the first 22 rows, from the heading to the prompt; whatever follows on the screen is
  // left out.
  EXPECT_EQ(text_of(personal).substr(0, expected.size()), expected);
  EXPECT_EQ(personal.cell(1, 1).color, 14);
  EXPECT_EQ(personal.cell(3, 1).color, 8);
  EXPECT_EQ(personal.cell(15, 1).color, 4);
  EXPECT_EQ(personal.cell(19, 1).color, 14);
  EXPECT_EQ(personal.cell(20, 1).color, 12);
  EXPECT_EQ(personal.cell(22, 1).color, 8);
}

TEST(Statistics, ExperienceRatingCountsAllRegularSeasonMatches) {
  struct Case {
    float league, division;
    std::string rating;
  };
  // The rating goes by the sum of both series, and a band includes its upper end: 60 + 40 = 100 is
  // still the first rating and 60 + 41 = 101 the second, just as 1500 and 1000 + 501 fall on
  // different sides of the last limit.
  const Case cases[] = {
      {0, 0, "Keltanokka!"},
      {60, 40, "Keltanokka!"},
      {60, 41, "Näytön paikkaa etsivä nuori mies!"},
      {200, 0, "Näytön paikkaa etsivä nuori mies!"},
      {301, 0, "Ehdolla eliittiin!"},
      {0, 401, "Paikkansa vakiinnuttanut taistelija!"},
      {500, 1, "Luotettava puurtaja!"},
      {601, 0, "Tarmokas sarjajyrä!"},
      {801, 0, "Kokenut ammattilainen!"},
      {1001, 0, "Arvostettu pitkän linjan puurtaja!"},
      {1500, 0, "Huippukokenut, ketkuileva kettu!"},
      {1000, 501, "Ultimaattinen GURU!"},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.s().season = 1;
    t.s().career_league_games = c.league;
    t.s().career_division_games = c.division;
    t.fe.keep_snapshots(true);
    t.fe.answer("6", "", "");
    show_statistics(t.g);
    const std::string text = text_of(t.fe.snapshots()[1]);
    // The line breaks on both sides make the rating match a whole row right below its heading, so
    // a longer text that merely contains it would fail.
    EXPECT_TRUE(has(text, "ARVIO SINUN KOKEMUSTASOSTASI...\n" + c.rating + "\n"))
        << c.league + c.division;
    // No achievements in the first season.
    EXPECT_FALSE(has(text, "Olet managerina"));
  }
}

TEST(Statistics, SeasonBySeasonList) {
  TestGame t;
  t.s().season = 3;
  // The braces fill the record by position, not by name, so a change in the order of its fields
  // must be followed here and in the paging test below.
  t.s().season_record[1] = {"liiga  ", "Liiga01 ", 20, 4, 20, 150, 140, 44, 3, 120, "KULTA"};
  t.s().season_record[2] = {"div.   ", "Div07   ", 30, 2, 12, 201, 99, 62, 1, 95, "karsinta sf."};
  t.fe.keep_snapshots(true);
  t.fe.answer("7", "", "");
  show_statistics(t.g);
  const Screen& list = t.fe.snapshots()[1];
  std::string first = " 1 .Liiga01   liiga   20  4  20  150 - 140  44 ";
  // Padding to 56 characters puts the final position in the same column whether the goals read
  // "150 - 140" or the shorter "201 - 99".
  first.resize(56, ' ');
  std::string second = " 2 .Div07     div.    30  2  12  201 - 99  62 ";
  second.resize(56, ' ');
  EXPECT_EQ(list.row_text(1), first + " 3  120 KULTA");
  EXPECT_EQ(list.row_text(2), second + " 1  95 karsinta sf.");
  EXPECT_EQ(list.cell(1, 1).color, 13);
  EXPECT_EQ(list.cell(2, 1).color, 4);
  EXPECT_EQ(list.row_text(3), "?");
}

TEST(Statistics, SeasonBySeasonListPagesLikeTheHistoryLists) {
  TestGame t;
  t.s().season = 22;
  for (int s = 1; s <= 21; ++s) {
    t.s().season_record[static_cast<size_t>(s)] = {"div.   ", "Div07   ", 1, 0,  0,  5,
                                                   1,         2,          4, 90, "-"};
  }
  t.fe.keep_snapshots(true);
  t.fe.answer("7", "", "", "");
  show_statistics(t.g);
  EXPECT_EQ(t.fe.inputs(), 4);
  const Screen& first_page = t.fe.snapshots()[1];
  // rfind with start 0 can match only at the beginning, so this tests a prefix.
  EXPECT_EQ(first_page.row_text(20).rfind(" 20 .Div07", 0), 0u) << first_page.row_text(20);
  EXPECT_EQ(first_page.row_text(21), "?");
  const Screen& end = t.fe.snapshots()[2];
  // The prompt is on the cursor's row, so the last line of the list is found one above it,
  // whatever row the second page has reached.
  EXPECT_EQ(end.row_text(end.row() - 1).rfind(" 21 .Div07", 0), 0u);
  EXPECT_EQ(t.fe.snapshots()[3].row_text(1), "STATISTIIKKA!");
}

TEST(Statistics, GameOverScreenStillOpensEveryList) {
  TestGame t;
  t.s().season = 101;
  t.fe.keep_snapshots(true);
  // "6" opens the personal statistics, the empty answer closes them, "x" opens nothing, and the
  // last empty answer ends the call. Prompts are numbered by input like the snapshots, so number 3
  // belongs to the redrawn menu.
  t.fe.answer("6", "", "x", "");
  show_statistics(t.g);
  EXPECT_EQ(t.fe.inputs(), 4);
  EXPECT_EQ(t.fe.snapshots()[1].row_text(1), "SM-LIIGA...");
  EXPECT_EQ(t.fe.snapshots()[2].row_text(1), "PELISI ON OHI!");
  // Any other answer draws the menu again.
  EXPECT_EQ(t.fe.snapshots()[3].row_text(1), "PELISI ON OHI!");
  EXPECT_EQ(t.fe.prompts()[3], "RETURNilla LOPETAT PELIN!?");
}

}  // namespace
}  // namespace rl
