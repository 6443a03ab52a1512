/*
 * Puts a saved game and a save time to ask_go_on with scripted answers, then checks the returned
 * choice and the screen that was up at each question. A lower-case k gives true and e gives false;
 * other answers bring a hint and the same question again.
 */
#include "shell/resume_question.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/resume_fixture.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

GameState saved_game() {
  return test::saved_game(kLeague);
}

using test::local_time;

TEST(ResumeQuestion, NamesTheSavedGameAndAsksUntilKOrE) {
  const GameState saved = saved_game();
  struct Case {
    std::vector<std::string> answers;
    bool go_on;
  };
  for (const Case& c : std::vector<Case>{
           {{"k"}, true}, {{"e"}, false}, {{"", "K", "kyllä", "e"}, false}, {{"x", "k"}, true}}) {
    TestGame t;
    t.fe.keep_snapshots(true);
    for (const std::string& a : c.answers) {
      t.fe.answer(a);
    }
    EXPECT_EQ(ask_go_on(t.g, saved, local_time(2027, 1, 2, 21, 5)), c.go_on);
    // The count shows which answers were refused. In the third case the empty answer, the capital
    // K and the whole word must all be turned down, so that e is the fourth input; had K been
    // accepted, the count would stop at 2.
    EXPECT_EQ(t.fe.inputs(), static_cast<int>(c.answers.size()));
    const Screen& first = t.fe.snapshots().front();
    EXPECT_EQ(first.row_text(1), "RAVOLIIGA'26 v0.99B");
    EXPECT_EQ(first.row_text(5), "Manageri.............. Maija");
    EXPECT_EQ(first.row_text(6), "Joukkue............... " + own_team_name(saved));
    EXPECT_EQ(first.row_text(7), "Sarja................. liiga");
    EXPECT_EQ(first.row_text(8), "Kausi................. 12");
    EXPECT_EQ(first.row_text(9), "Pelipäivä............. 17");
    EXPECT_EQ(first.row_text(10), "Rahatilanne........... 1250000");
    EXPECT_EQ(first.row_text(11), "Tallennettu........... 2.1.2027 klo 21.05");
    EXPECT_EQ(first.row_text(first.row() - 1), "Jatketaanko tallennettua peliä? (k/e)");
    // A wrong answer is told what to type, and the question comes again.
    if (c.answers.size() > 1) {
      const Screen& second = t.fe.snapshots()[1];
      EXPECT_EQ(second.row_text(second.row() - 2), "Vastaa k (jatka peliä) tai e (uusi peli).");
      EXPECT_EQ(second.row_text(second.row() - 1), "Jatketaanko tallennettua peliä? (k/e)");
    }
  }
}

TEST(ResumeQuestion, DivisionAndAnUnknownTimeAndTheEndOfInput) {
  GameState saved = saved_game();
  saved.own_series = kDivision;
  TestGame t;
  // No answer is queued, so the first question ends in InputClosed, but the screen drawn before it
  // can still be read. A save time of 0 must leave out the whole time row.
  EXPECT_THROW(ask_go_on(t.g, saved, 0), InputClosed);
  EXPECT_EQ(t.row(7), "Sarja................. divisioona");
  EXPECT_EQ(t.text().find("Tallennettu"), std::string::npos);
}

}  // namespace
}  // namespace rl
