// The hall of fame in both languages: the --hall-of-fame table within 80 columns with its
// headings whole and over their columns, and the place screen on the rows the Finnish one
// takes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "extras/hall_of_fame.h"
#include "platform/i18n.h"
#include "platform/text.h"
#include "screens/statistics.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

bool has_finnish_letters(std::string_view utf8) {
  for (const char32_t c : decode_utf8(utf8)) {
    if (c == U'ä' || c == U'ö' || c == U'Ä' || c == U'Ö') {
      return true;
    }
  }
  return false;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The words of a row with the columns they take, [first, last + 1), in characters.
std::vector<std::pair<size_t, size_t>> word_spans(std::string_view utf8) {
  const std::u32string row = decode_utf8(utf8);
  std::vector<std::pair<size_t, size_t>> spans;
  for (size_t i = 0; i < row.size();) {
    if (row[i] == U' ') {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < row.size() && row[i] != U' ') {
      ++i;
    }
    spans.emplace_back(start, i);
  }
  return spans;
}

// One entry for every assessment of the final statistics, from the greenhorn to the guru,
// with names as long as a name gets, the largest counts of a game and a quit one among them.
std::vector<FameEntry> every_rating() {
  std::vector<FameEntry> entries;
  std::set<std::string> ratings;
  GameState s;
  for (int games = 0; games <= 4400; games += 50) {
    s.career_league_games = static_cast<float>(games);
    const std::string rating(experience_rating(s));
    if (!ratings.insert(rating).second) {
      continue;
    }
    FameEntry e;
    e.id = std::to_string(games);
    e.manager = std::string(40, 'M');
    e.arena = std::string(40, 'A');
    e.difficulty = 4;
    e.seasons = 100;
    e.titles = 100;
    e.silvers = 100;
    e.regular_wins = 100;
    e.games = 4400;
    e.wins = 4400;
    e.ties = 4400;
    e.losses = 4400;
    e.rating = rating;
    e.quit = true;
    e.ended = "2027-12-24 21:05";
    entries.push_back(e);
  }
  return entries;
}

class HallOfFameInBothLanguages : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override { ASSERT_TRUE(set_language(GetParam())); }
  void TearDown() override { set_language(Language::finnish); }
};

TEST_P(HallOfFameInBothLanguages, TheTableKeepsToEightyColumns) {
  const bool english = GetParam() == Language::english;
  const std::vector<FameEntry> entries = every_rating();
  ASSERT_EQ(entries.size(), 11u) << "an entry for each assessment";
  const std::vector<std::string> table = lines_of(fame_table(entries));
  // The title, a blank, the headings, two rows an entry, a blank and two lines of legend.
  ASSERT_EQ(table.size(), 3 + 2 * entries.size() + 3);
  for (const std::string& line : table) {
    EXPECT_LE(decode_utf8(line).size(), 80u) << line;
    if (english) {
      EXPECT_FALSE(has_finnish_letters(line)) << line;
    }
  }
  for (const std::string& line : lines_of(fame_table({}))) {
    EXPECT_LE(decode_utf8(line).size(), 80u) << line;
    if (english) {
      EXPECT_FALSE(has_finnish_letters(line)) << line;
    }
  }
  // Each assessment is told on its entry's second row, in the language of the table.
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_NE(table[4 + 2 * i].find(tr(entries[i].rating.c_str())), std::string::npos)
        << table[4 + 2 * i];
  }
  if (english) {
    EXPECT_EQ(table[0], "RAVOLIIGA'26 - HALL OF FAME");
    EXPECT_NE(table[4].find("2027-12-24"), std::string::npos) << table[4];
  } else {
    EXPECT_NE(table[4].find("24.12.2027"), std::string::npos) << table[4];
  }
}

// Every heading is a word of its own, not cut, and a number's heading ends where its
// numbers end: the place and the manager stand at the left of their columns.
TEST_P(HallOfFameInBothLanguages, TheHeadingsStandWholeOverTheirColumns) {
  std::vector<FameEntry> entries = every_rating();
  entries.resize(1);
  const std::vector<std::string> table = lines_of(fame_table(entries));
  const auto headings = word_spans(table[2]);
  const auto values = word_spans(table[3]);
  // The place ("1."), the manager, then eleven numbers; the quit game's mark last.
  ASSERT_EQ(headings.size(), 11u) << table[2];
  ASSERT_EQ(values.size(), 12u) << table[3];
  EXPECT_EQ(headings[0].first, 0u);
  EXPECT_EQ(headings[1].first, values[1].first);
  for (size_t i = 2; i < headings.size(); ++i) {
    EXPECT_EQ(headings[i].second, values[i].second) << table[2] << "\n" << table[3];
  }
  const std::vector<std::string> words = [&] {
    std::vector<std::string> out;
    std::istringstream in(table[2]);
    for (std::string w; in >> w;) {
      out.push_back(w);
    }
    return out;
  }();
  const char* const finnish[] = {"Sija", "Manageri", "Taso",   "Kaudet", "Mest", "Hopea",
                                 "Runk", "Ottelut",  "Voitot", "Tasap",  "Häv"};
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i], tr(finnish[i]));
  }
}

// The place screen uses the rows the Finnish one does: no line of it runs past column 80.
TEST(HallOfFameInEnglish, ThePlaceScreenTakesTheFinnishRows) {
  std::vector<FameEntry> entries = every_rating();
  entries.resize(8);
  const HallOfFame::Added added{entries, 7};
  // What add() tells of a damaged file.
  const std::pair<const char*, std::string> problems[] = {
      {"Kunniagalleria oli vioittunut: %1$s", "entries[3].wins is not a whole number"},
      {"Vanha tiedosto on tallessa: %1$s", "hall-of-fame-2027-01-02-2105.json"}};
  std::vector<std::string> screens[2];
  for (const Language language : {Language::finnish, Language::english}) {
    ASSERT_TRUE(set_language(language));
    std::vector<std::string> told;
    for (const auto& [message, what] : problems) {
      told.push_back(format_message(tr(message), {what}));
    }
    TestGame t;
    show_fame_place(t.g, added, told);
    EXPECT_EQ(t.fe.key_waits(), 1);
    for (int r = 1; r <= Screen::kRows; ++r) {
      screens[language == Language::english].push_back(t.row(r));
    }
  }
  set_language(Language::finnish);
  int differ = 0;
  for (size_t r = 0; r < screens[0].size(); ++r) {
    EXPECT_EQ(screens[0][r].empty(), screens[1][r].empty())
        << "row " << r + 1 << "\n  fi: " << screens[0][r] << "\n  en: " << screens[1][r];
    EXPECT_FALSE(has_finnish_letters(screens[1][r])) << screens[1][r];
    differ += screens[0][r] != screens[1][r] ? 1 : 0;
  }
  EXPECT_EQ(screens[1][0], "HALL OF FAME");
  EXPECT_EQ(screens[1][2], "Your place in the hall of fame: 8.");
  EXPECT_GT(differ, 10);
}

INSTANTIATE_TEST_SUITE_P(Languages,
                         HallOfFameInBothLanguages,
                         ::testing::Values(Language::finnish, Language::english),
                         [](const auto& info) { return std::string(language_code(info.param)); });

}  // namespace
}  // namespace rl
