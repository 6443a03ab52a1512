// The resume question in both languages: its answers ("k" and "e" in both, "y" and "n" in
// English alone) and the English screen, its values in the Finnish column.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "platform/i18n.h"
#include "platform/text.h"
#include "shell/resume_question.h"
#include "support/resume_fixture.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

GameState saved_game() {
  return test::saved_game(kDivision);
}

using test::local_time;

class ResumeQuestionInBothLanguages : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { ASSERT_TRUE(set_language(GetParam())); }
  void TearDown() override { set_language(Language::finnish); }
};

TEST_P(ResumeQuestionInBothLanguages, TakesTheAnswersOfTheLanguage) {
  const bool english = GetParam() == Language::english;
  const GameState saved = saved_game();
  struct Case {
    std::vector<std::string> answers;  // the last one is taken
    bool go_on;
    bool in_finnish_too;  // the same answers end the question in Finnish
  };
  const std::vector<Case> cases{
      {{"k"}, true, true},
      {{"e"}, false, true},
      {{"y"}, true, false},
      {{"n"}, false, false},
      {{"Y", "yes", "N", "no", "", "n"}, false, false},
      {{"kyllä", "x", "y"}, true, false},
      {{"y", "n", "k"}, true, true},
      {{"n", "y", "e"}, false, true},
  };
  for (const Case& c : cases) {
    if (!english && !c.in_finnish_too) {
      continue;
    }
    TestGame t;
    for (const std::string& a : c.answers) {
      t.fe.answer(a);
    }
    EXPECT_EQ(ask_go_on(t.g, saved, 0), c.go_on) << c.answers.back();
    // In Finnish "y" and "n" are asked again; in English the first y or n ends it.
    const size_t taken = english ? [&] {
      for (size_t i = 0; i < c.answers.size(); ++i) {
        const std::string& a = c.answers[i];
        if (a == "y" || a == "n" || a == "k" || a == "e") {
          return i + 1;
        }
      }
      return c.answers.size();
    }()
                                 : c.answers.size();
    EXPECT_EQ(t.fe.inputs(), static_cast<int>(taken)) << c.answers.back();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages,
                         ResumeQuestionInBothLanguages,
                         ::testing::Values(Language::finnish, Language::english),
                         [](const auto& info) { return std::string(language_code(info.param)); });

TEST(ResumeQuestionInEnglish, NamesTheGameWithItsValuesInTheFinnishColumn) {
  const GameState saved = saved_game();
  std::vector<std::string> rows[2];
  for (const Language language : {Language::finnish, Language::english}) {
    ASSERT_TRUE(set_language(language));
    TestGame t;
    t.fe.keep_snapshots(true);
    t.fe.answer("x", "k");
    EXPECT_TRUE(ask_go_on(t.g, saved, local_time(2027, 1, 2, 21, 5)));
    ASSERT_EQ(t.fe.snapshots().size(), 2u);
    for (int r = 1; r <= Screen::kRows; ++r) {
      rows[language == Language::english].push_back(t.fe.snapshots()[1].row_text(r));
    }
  }
  set_language(Language::finnish);
  const std::vector<std::string>& en = rows[1];
  EXPECT_EQ(en[2], "AN UNFINISHED GAME AWAITS!");
  EXPECT_EQ(en[4], "Manager............... Maija");
  EXPECT_EQ(en[6], "Series................ division");
  EXPECT_EQ(en[7], "Season................ 12");
  EXPECT_EQ(en[8], "Match day............. 17");
  EXPECT_EQ(en[9], "Money................. 1250000");
  EXPECT_EQ(en[10], "Saved................. 2027-01-02 at 21:05");
  EXPECT_NE(std::find(en.begin(), en.end(), "Shall we go on with the saved game? (y/n)"), en.end());
  EXPECT_NE(std::find(en.begin(), en.end(), "Answer y (go on with it) or n (a new game)."),
            en.end());
  // Every label keeps its length, and no row is taken that the Finnish screen leaves empty.
  for (size_t r = 0; r < en.size(); ++r) {
    EXPECT_EQ(en[r].empty(), rows[0][r].empty()) << "row " << r + 1 << ": " << en[r];
    if (r >= 4 && r <= 10) {
      EXPECT_EQ(decode_utf8(en[r]).find(U". "), decode_utf8(rows[0][r]).find(U". ")) << en[r];
    }
  }
}

}  // namespace
}  // namespace rl
