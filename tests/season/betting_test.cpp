/*
 * Follows a betting row from entry to payout. enter_bet_row reads six picks into bet_row[1] to
 * bet_row[6] and sets bet_pending; settle_bet_row prints them above correct_row, pays by the
 * number of hits and clears bet_pending, but leaves the picks in place. The last two tests reach
 * these functions through the match day and the menu, where a pending row or automatic betting
 * decides whether a settlement appears. The front end keeps one snapshot per input, so a snapshot
 * index equals the number of inputs answered before it.
 */
#include "season/betting.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "season/fixtures.h"
#include "season/match_day.h"
#include "shell/main_menu.h"
#include "support/test_game.h"

namespace rl {
namespace {

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string screen_text(const Screen& screen) {
  std::string out;
  for (int r = 1; r <= Screen::kRows; ++r) {
    // The newline closing each row lets a search text that ends in \n demand that the row ends
    // there too.
    out += screen.row_text(r) + "\n";
  }
  return out;
}

// Match day 1 of the shipped clubs, the manager in division slot 1.
struct BetGame : test::TestGame {
  BetGame() {
    load_data();
    s().own_series = kDivision;
    s().own_slot = 1;
    s().match_day = 1;
    s().cycle_day = 1;
    s().money = 1000;
    // Reads cycle_day, so it has to come after that is set; the betting screen takes its six pairs
    // from the day_pairs filled here.
    set_day_fixtures(g);
    fe.keep_snapshots(true);
  }
  void answers(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      fe.answer(line);
    }
  }
};

TEST(EnterBetRow, SixPicksOfTheDaysLeaguePairs) {
  BetGame t;
  t.answers({"1", "2", "3", "3", "2", "1"});
  enter_bet_row(t.g);
  EXPECT_EQ(t.s().bet_pending, 1);
  EXPECT_EQ(t.s().bet_row, (std::array<float, 7>{0, 1, 2, 3, 3, 2, 1}));
  // Taken at the sixth input, when all six pairs and their prompts are on the screen.
  const Screen& last = t.fe.snapshots().back();
  EXPECT_EQ(last.row_text(1), "Veikkaa ja VOITA!:");
  EXPECT_EQ(last.row_text(2), "");
  const TeamTable& l = t.s().league;
  for (int pair = 1; pair <= 6; ++pair) {
    // Two rows per pair below the title and an empty row: pair 1 has its clubs on row 3 and its
    // prompt on row 4, pair 6 on rows 13 and 14.
    const int row = 1 + 2 * pair;
    SCOPED_TRACE(pair);
    std::string line = l.name[t.s().day_pairs[pair][0]] + " - " + l.name[t.s().day_pairs[pair][1]];
    line.erase(line.find_last_not_of(' ') + 1);  // the screen's rows end at their last letter
    EXPECT_EQ(last.row_text(row), line);
    EXPECT_EQ(last.cell(row, 1).color, 12);
    EXPECT_EQ(last.cell(row + 1, 1).color, 4);
    // Compares just the 15 characters of the prompt, so an answer echoed behind it does not
    // matter.
    EXPECT_EQ(last.row_text(row + 1).substr(0, 15), "1=kv,2=tp,3=vv?");
  }
}

TEST(EnterBetRow, AFaultyRowIsRefusedAndAskedAgainWhole) {
  struct Case {
    std::vector<std::string> first;  // six picks
    bool refused;
  };
  // The outcomes fit a check that refuses 0 and whatever exceeds 3: 4 and 3.5 fail, while 2.5 and
  // -1 pass although they match no result.
  const Case cases[] = {
      {{"1", "2", "3", "3", "2", "0"}, true},
      {{"", "1", "1", "1", "1", "1"}, true},  // an empty answer reads as 0
      {{"1", "4", "1", "1", "1", "1"}, true},
      {{"1", "3.5", "1", "1", "1", "1"}, true},
      {{"2.5", "-1", "1", "1", "1", "1"}, false},  // taken as typed, never correct
  };
  for (const Case& c : cases) {
    BetGame t;
    t.answers(c.first);
    if (c.refused) {
      // The empty line answers the wait after the refusal, then six new picks follow: 6 + 1 + 6 =
      // 13 inputs.
      t.answers({"", "3", "3", "3", "3", "3", "3"});
    }
    enter_bet_row(t.g);
    SCOPED_TRACE(c.first[0] + c.first[1] + c.first[5]);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.s().bet_pending, 1);
    if (c.refused) {
      ASSERT_EQ(t.fe.inputs(), 13);
      // Inputs 0 to 5 are the picks, so index 6 is the wait. The row is judged once the sixth pick
      // is in, even when the second one was already faulty.
      const Screen& wait = t.fe.snapshots()[6];
      EXPECT_EQ(wait.row_text(15), "Rivissäsi tuntuu olevan vikaa...");
      EXPECT_EQ(wait.row_text(16), "?");
      // The row asked again from the top, all six picks.
      EXPECT_EQ(t.fe.snapshots()[7].row_text(1), "Veikkaa ja VOITA!:");
      EXPECT_EQ(t.s().bet_row, (std::array<float, 7>{0, 3, 3, 3, 3, 3, 3}));
    } else {
      EXPECT_EQ(t.fe.inputs(), 6);
      EXPECT_EQ(t.s().bet_row, (std::array<float, 7>{0, 2.5f, -1, 1, 1, 1, 1}));
    }
  }
}

TEST(SettleBetRow, RowsPrintedAndThePayoutLadder) {
  const char* nothing = "Valitettavasti et voittanut tällä kertaa mitään...";
  // The cases below have 0, 2, 3, 4, 5 and 6 hits, in that order. Fewer than three hits pay
  // nothing, and 2.5 in the fifth row counts as a plain miss.
  struct Case {
    std::array<float, 7> row;
    const char* message;
    float won;
  };
  // The correct row is 1 2 3 1 2 3.
  const Case cases[] = {
      {{0, 3, 1, 2, 3, 1, 2}, nothing, 0},
      {{0, 1, 2, 2, 2, 1, 1}, nothing, 0},
      {{0, 1, 2, 3, 3, 3, 1}, "Hiphei! Voitit 100 pekkaa!", 100},
      {{0, 1, 2, 3, 1, 3, 2}, "Hurraa! Voitit 1.000 pekkaa!", 1000},
      {{0, 2.5f, 2, 3, 1, 2, 3}, "Habadoodel! Voitit 100.000 pekkaa!!!!", 100000},
      {{0, 1, 2, 3, 1, 2, 3}, "UMRAH! VOITIT PÄÄVOITON, 1.000.000 pekkaa!!!!!!!!!!", 1000000},
  };
  for (const Case& c : cases) {
    BetGame t;
    t.s().own_series = kLeague;
    t.s().bet_row = c.row;
    t.s().bet_pending = 1;
    t.s().correct_row = {0, 1, 2, 3, 1, 2, 3};
    settle_bet_row(t.g);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(t.s().money, 1000 + c.won);
    EXPECT_EQ(t.s().bet_pending, 0);
    EXPECT_EQ(t.s().bet_row, c.row);  // kept for the next day without automatic betting
    EXPECT_EQ(t.fe.inputs(), 0);      // a league manager goes on to the day's events
    EXPECT_EQ(t.row(2), "Oikea rivi on seuraava   : 1  2  3  1  2  3");
    EXPECT_EQ(t.color_at(2, 1), 15);
    EXPECT_EQ(t.row(3), "");
    EXPECT_EQ(t.row(4), c.message);
    EXPECT_EQ(t.color_at(4, 1), 9);
    EXPECT_EQ(t.row(5), "");
    EXPECT_EQ(t.row(6), "");  // one message only
  }
  BetGame t;
  t.s().own_series = kLeague;
  // A number prints with a blank or a minus sign before it and a blank after it, which gives the
  // uneven gaps in the expected line.
  t.s().bet_row = {0, 2.5f, -1, 1, 1, 1, 1};
  settle_bet_row(t.g);
  EXPECT_EQ(t.row(1), "Veikkasit seuraavaa riviä: 2.5 -1  1  1  1  1");
}

TEST(SettleBetRow, SixTwosAgainstThreeTiesAndTwo) {
  for (const int ties : {3, 2}) {
    BetGame t;
    t.s().own_series = kLeague;
    t.s().bet_row = {0, 2, 2, 2, 2, 2, 2};
    // Two of the results are 2, so six bets on 2 score two hits and win nothing; turning the last
    // result into a 2 makes three hits and pays 100.
    t.s().correct_row = {0, 2, 2, 1, 3, 1, 1};
    if (ties == 3) {
      t.s().correct_row[6] = 2;
    }
    settle_bet_row(t.g);
    EXPECT_EQ(t.s().money, ties == 3 ? 1100 : 1000) << ties;
  }
}

// The league day settles the row whatever the manager's series: a division manager sees
// only the settlement, which waits before the division's own day begins.
TEST(SettleBetRow, OnTheLeagueDayOnlyWithARowOrAutomaticBetting) {
  struct Case {
    float auto_betting, pending;
    bool settled;
  };
  const Case cases[] = {{1, 1, true}, {0, 1, true}, {0, 0, false}};
  for (const Case& c : cases) {
    BetGame t;
    t.s().opt_auto_betting = c.auto_betting;
    t.s().bet_pending = c.pending;
    t.s().bet_row = {0, 1, 1, 1, 1, 1, 1};
    // Queued just for the settlement's wait, so that an unexpected wait or a missing one shows in
    // the counts below.
    if (c.settled) {
      t.fe.answer("");
    }
    league_match_day(t.g);
    SCOPED_TRACE(c.auto_betting * 10 + c.pending);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.s().bet_pending, 0);
    EXPECT_EQ(t.fe.inputs(), c.settled ? 1 : 0);
    EXPECT_EQ(has(t.text(), "Veikkasit seuraavaa riviä:"), c.settled);
    if (c.settled) {
      EXPECT_EQ(t.fe.prompts()[0], "?");
      std::string waiting;
      for (int r = 1; r <= Screen::kRows; ++r) {
        waiting += t.fe.snapshots()[0].row_text(r) + "\n";
      }
      EXPECT_TRUE(has(waiting, "Veikkasit seuraavaa riviä: 1  1  1  1  1  1\n"));
      // The correct row comes from the day's games, whose draws are not scripted here, so just its
      // label can be checked. For the same reason the money is compared only when nothing is
      // settled.
      EXPECT_TRUE(has(waiting, "Oikea rivi on seuraava   :"));
    } else {
      EXPECT_EQ(t.s().money, 1000);
    }
  }
}

// Without automatic betting: "22" at the menu takes a row, the next match day settles it,
// and the day after that shows and pays nothing.
TEST(SettleBetRow, ARowFromTheMenuIsSettledOnTheNextLeagueDayOnly) {
  BetGame t;
  t.s().opt_auto_betting = 0;
  t.s().menu_choice = "22";
  t.answers({"2", "2", "2", "2", "2", "2"});
  run_menu_rows(t.g, menu_rows());
  EXPECT_EQ(t.s().bet_pending, 1);
  EXPECT_EQ(t.fe.inputs(), 6);

  // Division manager: the settlement's wait, the fixtures' wait, the week's closing wait.
  t.s().menu_choice = "";
  // The snapshot of the points that precedes a match day is taken by the test itself, as it calls
  // run_menu_rows directly.
  t.s().points_before_day = own_points(t.s());
  t.answers({"", "", ""});
  run_menu_rows(t.g, menu_rows());
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.s().match_day, 2);
  EXPECT_EQ(t.s().bet_pending, 0);
  // The six picks took snapshots 0 to 5, so index 6 is the first wait of the match day.
  const std::string settled = screen_text(t.fe.snapshots()[6]);
  EXPECT_TRUE(has(settled, "Veikkasit seuraavaa riviä: 2  2  2  2  2  2\n")) << settled;

  // The day just played moved the cycle on, so the pairs must be loaded again before the next one.
  set_day_fixtures(t.g);
  t.s().points_before_day = own_points(t.s());
  // One answer fewer than on the day before: the fixtures' wait and the closing wait remain, the
  // settlement's is gone.
  t.answers({"", ""});
  const size_t before = t.fe.snapshots().size();
  run_menu_rows(t.g, menu_rows());
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.fe.snapshots().size(), before + 2);
  for (size_t k = before; k < t.fe.snapshots().size(); ++k) {
    EXPECT_FALSE(has(screen_text(t.fe.snapshots()[k]), "Veikkasit"));
  }
  // The old row stays as typed, unsettled.
  EXPECT_EQ(t.s().bet_row, (std::array<float, 7>{0, 2, 2, 2, 2, 2, 2}));
}

}  // namespace
}  // namespace rl
