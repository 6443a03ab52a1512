// The help pages in both languages: each page as drawn keeps to its rows and columns, every
// page has text, and the English pages are English throughout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/help.h"
#include "platform/i18n.h"
#include "platform/text.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

size_t letters(std::string_view utf8) {
  return decode_utf8(utf8).size();
}

bool has_finnish_letters(std::string_view utf8) {
  for (const char32_t c : decode_utf8(utf8)) {
    if (c == U'ä' || c == U'ö' || c == U'Ä' || c == U'Ö' || c == U'å' || c == U'Å') {
      return true;
    }
  }
  return false;
}

class HelpInBothLanguages : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { ASSERT_TRUE(set_language(GetParam())); }
  void TearDown() override { set_language(Language::finnish); }
};

// Every page as show_help draws it: the heading and the page number on row 1, each line of
// the table on its own row from row 3 (a line past 80 columns would run on to the next row
// and push the rest down), nothing between the last line and the prompt on row 23.
TEST_P(HelpInBothLanguages, EveryPageFitsTheScreenAsDrawn) {
  const bool english = GetParam() == Language::english;
  const HelpTexts& texts = help_texts();
  TestGame t;
  t.fe.keep_snapshots(true);
  for (size_t i = 0; i < texts.pages.size(); ++i) {
    t.fe.answer("");
  }
  show_help(t.g);
  ASSERT_EQ(t.fe.snapshots().size(), texts.pages.size());
  const std::string hint(tr(texts.hint));
  EXPECT_LE(letters(hint), 80u);
  EXPECT_NE(hint.find('?'), std::string::npos) << hint;
  for (size_t i = 0; i < texts.pages.size(); ++i) {
    const HelpPage& page = texts.pages[i];
    const Screen& s = t.fe.snapshots()[i];
    const std::string page_number = std::string(tr(texts.page)) + std::to_string(i + 1) + "/" +
                                    std::to_string(texts.pages.size());
    const std::string heading = std::string(tr(texts.title)) + std::string(tr(page.heading));
    // The heading ends before the page number at column 70.
    EXPECT_LT(letters(heading), 69u) << heading;
    EXPECT_EQ(s.row_text(1).find(heading), 0u) << s.row_text(1);
    EXPECT_EQ(decode_utf8(s.row_text(1)).find(decode_utf8(page_number)), 69u) << s.row_text(1);
    ASSERT_LE(page.lines.size(), 20u) << page.heading;
    int with_text = 0;
    for (size_t k = 0; k < page.lines.size(); ++k) {
      const std::string_view finnish = page.lines[k].text;
      const std::string shown(tr(finnish));
      const int row = 3 + static_cast<int>(k);
      EXPECT_LE(letters(shown), 80u) << shown;
      EXPECT_EQ(s.row_text(row), shown) << "page " << i + 1 << " row " << row;
      // An empty line stays empty; one with text has it in English too.
      EXPECT_EQ(shown.empty(), finnish.empty()) << finnish;
      if (!shown.empty()) {
        ++with_text;
        EXPECT_EQ(s.cell(row, 1).color, page.lines[k].color);
      }
      if (english) {
        EXPECT_TRUE(finnish.empty() || shown != finnish) << "not translated: " << finnish;
        EXPECT_FALSE(has_finnish_letters(shown)) << shown;
      }
    }
    EXPECT_GT(with_text, 5) << page.heading;
    for (int row = 3 + static_cast<int>(page.lines.size()); row < 23; ++row) {
      EXPECT_EQ(s.row_text(row), "") << "page " << i + 1 << " row " << row;
    }
    const std::string prompt(tr(i + 1 < texts.pages.size() ? texts.next : texts.last));
    EXPECT_EQ(s.row(), 23);
    EXPECT_EQ(s.row_text(23), prompt.substr(0, prompt.size() - 1));
    if (english) {
      EXPECT_FALSE(has_finnish_letters(s.row_text(1) + s.row_text(23)));
    }
  }
}

TEST_P(HelpInBothLanguages, HelpOpensAtItsWordsOfTheLanguage) {
  const bool english = GetParam() == Language::english;
  struct Case {
    const char* answer;
    bool in_finnish;
    bool in_english;
  };
  const std::vector<Case> cases{
      {"?", true, true},       {"ohje", true, true},    {"OHJEET", true, true},
      {"apua", true, true},    {"help", false, true},   {"Help", false, true},
      {"HELP", false, true},   {"helps", false, false}, {"hel", false, false},
      {"help?", false, false}, {"y", false, false},     {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_help_answer(c.answer), english ? c.in_english : c.in_finnish)
        << '"' << c.answer << '"';
  }
}

INSTANTIATE_TEST_SUITE_P(Languages,
                         HelpInBothLanguages,
                         ::testing::Values(Language::finnish, Language::english),
                         [](const auto& info) { return std::string(language_code(info.param)); });

// The page on sums tells the English player how a sum is typed.
TEST(HelpInEnglish, SumsAreTypedWithoutThousandsSeparators) {
  ASSERT_TRUE(set_language(Language::english));
  std::string page;
  for (const HelpPage& p : help_texts().pages) {
    for (const HelpLine& line : p.lines) {
      page += std::string(tr(line.text)) + "\n";
    }
  }
  set_language(Language::finnish);
  EXPECT_NE(page.find("without thousands separators: \"100000\", not \"100,000\""),
            std::string::npos)
      << page;
}

}  // namespace
}  // namespace rl
