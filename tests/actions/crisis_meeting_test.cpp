/*
 * Checks the crisis meeting at two levels: through the main menu rows, which decide whether choice
 * "8" opens it, and through crisis_meeting itself, which handles price, question and morale. With
 * enough money the meeting asks one question and then waits once; with too little it skips the
 * question and just waits. The tests tell these paths apart by the inputs used and the line
 * printed before the last one.
 */
#include <gtest/gtest.h>

#include <string>

#include "actions/action_fixture.h"
#include "actions/actions.h"
#include "platform/numbers.h"
#include "shell/main_menu.h"

namespace rl {
namespace {

using test::ActionGame;

// Choice "8" opens the meeting only while morale is below -2 and before match day 42.
TEST(CrisisMeeting, MenuOpensItOnlyOnALowMoraleBeforeMatchDay42) {
  struct Case {
    float morale;
    float day;
    bool opens;
  };
  // Both limits are strict: morale -2 does not open the meeting, and day 42 is already too late
  // however low the morale is.
  const Case cases[] = {
      {-3, 41, true}, {-3, 42, false}, {-2, 10, false}, {-2.5f, 1, true}, {-10, 44, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(format_number(c.morale) + format_number(c.day));
    ActionGame t;
    t.s().morale = c.morale;
    t.s().match_day = c.day;
    // Covers the league price of 50000, so an opened meeting reaches its question and uses both
    // answers.
    t.s().money = 100000;
    t.s().menu_choice = "8";
    t.fe.answer("e", "");
    run_menu_rows(t.g, menu_rows());
    EXPECT_EQ(t.fe.inputs(), c.opens ? 2 : 0);
    // Comparing the two truth values also proves that the heading is absent when the meeting stays
    // closed.
    EXPECT_EQ(t.row(1) == "Kriisipalaveri auttaa joukkuetta unohtamaan tappioputken, ja se maksaa",
              c.opens);
  }
}

// The price by series, the gain 4 plus the difficulty's bonus, and only "e" declines.
TEST(CrisisMeeting, PriceAndMoraleGain) {
  struct Case {
    int series;
    float bonus;
    float money;
    std::string answer;
    float morale_after;  // from -5
    float money_after;
    std::string last_line;
  };
  const std::string held = "keskittyy tuleviin haasteisiin uudella innolla!!";
  // Morale after a held meeting is -5 + 4 + bonus, so a bonus of -1 gives -2. The 49999 and 24999
  // rows lie one pekka under the price and leave money and morale alone.
  const Case cases[] = {
      {1, 0, 50000, "k", -1, 0, held},
      {1, -1, 60000, "k", -2, 10000, held},
      {1, 1, 50000, "", 0, 0, held},  // an empty answer holds it
      {2, 0, 25000, "x", -1, 0, held},
      {2, 1, 25000, "k", 0, 0, held},
      {1, 0, 49999, "", -5, 49999, "Tätä summaa sinulla ei ole, joten bye-bye!"},
      {2, 0, 24999, "", -5, 24999, "Tätä summaa sinulla ei ole, joten bye-bye!"},
      {1, 0, 50000, "e", -5, 50000, "OK."},
      {2, 0, 25000, "E", -1, 0, held},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.series) + " " + format_number(c.money) + " '" + c.answer + "'");
    ActionGame t;
    t.s().own_series = static_cast<float>(c.series);
    t.s().crisis_morale_bonus = c.bonus;
    t.s().morale = -5;
    t.s().money = c.money;
    t.fe.keep_snapshots(true);
    // The question appears only when the money suffices, so an answer queued without it would be
    // taken by the wait instead.
    const bool asked = c.last_line != "Tätä summaa sinulla ei ole, joten bye-bye!";
    if (asked) {
      t.fe.answer(c.answer);
    }
    t.fe.answer("");
    crisis_meeting(t.g);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.row(2), c.series == 1 ? "50000 pekkaa!!" : "25000 pekkaa!!");
    if (asked) {
      EXPECT_EQ(t.asked_row(0, 3), "Järjestätkö palaverin ??? (k/e)");
    }
    // Inputs count from 0: the closing wait is input 1 after a question and input 0 without one.
    EXPECT_EQ(t.line_before_question(asked ? 1 : 0), c.last_line);
    EXPECT_EQ(t.s().morale, c.morale_after);
    EXPECT_EQ(t.s().money, c.money_after);
  }
}

}  // namespace
}  // namespace rl
