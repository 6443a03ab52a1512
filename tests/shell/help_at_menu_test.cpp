// The help at the main menu: opened by its answers, around the menu's own tests, and its
// hint on a row the menu leaves empty.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "extras/help.h"
#include "platform/errors.h"
#include "shell/main_menu.h"
#include "shell/start_game.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

constexpr int kStartAnswers = 11;  // name, arena, difficulty, 3 rivalries, free team, 4 settings

bool is_menu(const Screen& s) {
  return s.row_text(s.row()).rfind("TEE VALINTASI, MANAGERI...", 0) == 0;
}

// A new game with the default answers, its summer screen answered, then the given answers
// at the first menu and "99".
void play_first_menu(TestGame& t, const std::vector<std::string>& answers) {
  t.fe.keep_snapshots(true);
  for (int i = 0; i < kStartAnswers; ++i) {
    t.fe.answer("");
  }
  t.fe.answer("3", "");
  for (const std::string& a : answers) {
    t.fe.answer(a);
  }
  t.fe.answer("99");
  EXPECT_THROW(start_game(t.g), ProgramExit);
  EXPECT_EQ(t.fe.answers_left(), 0u);
}

TEST(HelpAtMenu, NoChoiceOrCodeOfTheMenuOpensTheHelp) {
  for (const MenuRow& row : menu_rows()) {
    EXPECT_FALSE(is_help_answer(row.choice)) << row.choice;
  }
  for (const char* code : {"pelti", "tupsu", "jykev", "833", "vuhu", "zorak"}) {
    EXPECT_FALSE(is_help_answer(code)) << code;
  }
}

// A dispatch that would answer the help's words, had they reached it.
int g_reached = 0;
void reached(Game&) {
  ++g_reached;
}
[[noreturn]] void quit(Game& g) {
  end_program(g, 0);
}

TEST(HelpAtMenu, TheHelpsAnswerNeverReachesTheDispatch) {
  TestGame t;
  t.load_data();
  t.s().match_day = 5;
  const std::array<MenuRow, 5> rows{{{"?", nullptr, reached},
                                     {"ohje", nullptr, reached},
                                     {"APUA", nullptr, reached},
                                     {"x", nullptr, reached},
                                     {"99", nullptr, quit}}};
  LoopSteps steps = standard_loop_steps();
  steps.rows = rows;
  const size_t pages = help_texts().pages.size();
  for (const char* answer : {"?", "ohje", "APUA"}) {
    t.fe.answer(answer);
    for (size_t p = 0; p < pages; ++p) {
      t.fe.answer("");
    }
  }
  t.fe.answer("x", "99");
  g_reached = 0;
  EXPECT_THROW(run_main_loop(t.g, steps, true), ProgramExit);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(g_reached, 1) << "only \"x\" is the dispatch's";
}

TEST(HelpAtMenu, EachAnswerShowsThePagesAndTheMenuComesBackAsAfterAnUnknownAnswer) {
  const size_t pages = help_texts().pages.size();
  TestGame unknown;
  play_first_menu(unknown, {"xyz"});
  for (const char* answer : {"?", "ohje", "OHJEET", "Apua"}) {
    SCOPED_TRACE(answer);
    TestGame t;
    std::vector<std::string> answers{answer};
    answers.insert(answers.end(), pages, "");
    play_first_menu(t, answers);

    // The pages between two menus, and the same menu again.
    const auto& shots = t.fe.snapshots();
    size_t first_menu = 0;
    while (first_menu < shots.size() && !is_menu(shots[first_menu])) {
      ++first_menu;
    }
    ASSERT_LT(first_menu + pages + 1, shots.size());
    for (size_t p = 0; p < pages; ++p) {
      EXPECT_NE(
          shots[first_menu + 1 + p].row_text(1).find(std::string(help_texts().pages[p].heading)),
          std::string::npos);
    }
    const Screen& again = shots[first_menu + 1 + pages];
    ASSERT_TRUE(is_menu(again));
    for (int r = 1; r <= Screen::kRows; ++r) {
      EXPECT_EQ(again.row_text(r), shots[first_menu].row_text(r)) << "row " << r;
    }
    // Nothing else of the game changed: the same state and draws as after "xyz".
    EXPECT_EQ(t.s().menu_choice, "99");
    EXPECT_TRUE(t.s() == unknown.s());
    EXPECT_EQ(t.rng.draws(), unknown.rng.draws());
  }
}

TEST(HelpAtMenu, TheHintStandsAloneBelowEveryMenuOfASeason) {
  // With the panel of next fixtures, which reaches row 20, below the prompt. The hint must
  // keep its own row and leave the prompt where the menu put it.
  TestGame t;
  t.fe.keep_snapshots(true);
  t.fe.answer_questions(test::event_answer);
  for (int i = 0; i < kStartAnswers - 2; ++i) {
    t.fe.answer("");
  }
  t.fe.answer("0", "");  // the panel of next fixtures shown, betting on request
  t.fe.answer("3", "");
  t.fe.answer_forever("", 400);
  EXPECT_THROW(start_game(t.g), InputClosed);

  const std::string hint(help_texts().hint);
  int menus = 0;
  for (const Screen& s : t.fe.snapshots()) {
    if (!is_menu(s)) {
      continue;
    }
    ++menus;
    EXPECT_LT(s.row(), 24);
    EXPECT_EQ(s.row_text(24), hint);
    EXPECT_EQ(s.cell(24, 1).color, 8);
    EXPECT_EQ(s.row_text(25), "");
    // Below the prompt only the panel, which ends on row 20.
    for (int r = 21; r < 24; ++r) {
      EXPECT_EQ(s.row_text(r), "") << "row " << r;
    }
  }
  EXPECT_GE(menus, 44);
}

}  // namespace
}  // namespace rl
