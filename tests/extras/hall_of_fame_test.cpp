/*
 * Follows the list of played games from ranking to display. fame_entry condenses a GameState into
 * a FameEntry, HallOfFame::add puts it into the JSON file and returns the ranked list with the
 * entry's place, and fame_table and show_fame_place present such a list. The id links these steps:
 * add replaces an entry with the same id instead of adding a second. Most tests build their
 * entries by hand with entry(), and those that need a file use the HallOfFameFile fixture.
 */
#include "extras/hall_of_fame.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/test_game.h"

namespace rl {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

// Losses are what remains of the games, so wins and ties together must not exceed games or the
// count turns negative. The other texts are fixed, which lets whole entries be compared with ==.
FameEntry entry(std::string id,
                int titles,
                int silvers,
                int regular,
                int wins,
                int ties,
                int games,
                int seasons = 10) {
  FameEntry e;
  e.id = std::move(id);
  e.manager = "Manageri " + e.id;
  e.arena = "Halli";
  e.titles = titles;
  e.silvers = silvers;
  e.regular_wins = regular;
  e.wins = wins;
  e.ties = ties;
  e.games = games;
  e.losses = games - wins - ties;
  e.seasons = seasons;
  e.rating = "Keltanokka!";
  e.ended = "2027-01-02 21:05";
  return e;
}

// Reduces a list to its order, so a failed comparison prints short ids instead of whole entries.
std::vector<std::string> ids(const std::vector<FameEntry>& entries) {
  std::vector<std::string> out;
  for (const FameEntry& e : entries) {
    out.push_back(e.id);
  }
  return out;
}

class HallOfFameFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("ravoliiga-fame-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    // The ravoliiga level is not created here: add() has to make it on first use, and only write()
    // makes it for tests that need a file beforehand.
    file_ = folder_ / "ravoliiga" / "hall-of-fame.json";
  }
  void TearDown() override { fs::remove_all(folder_); }
  void write(const std::string& text) {
    fs::create_directories(file_.parent_path());
    std::ofstream(file_) << text;
  }
  std::string read(const fs::path& p) const {
    std::ostringstream s;
    s << std::ifstream(p).rdbuf();
    return s.str();
  }
  fs::path folder_;
  fs::path file_;
};

TEST(HallOfFameOrder, TitlesThenSilversThenRegularWinsThenPointsPerMatchThenSeasons) {
  // At two points a win and one a tie, 20 / 44 is about 0.45 and 44 / 88 is 0.5. The equal entries
  // "more-points" and "longer" stand in the opposite of their expected order, so the stable sort
  // can't pass by leaving them alone. "no-title" won all its 44 matches and still ranks below
  // every entry with a title.
  std::vector<FameEntry> entries{
      entry("fewer-points", 2, 1, 0, 10, 0, 44),  // 20 points of 44 matches
      entry("more-points", 2, 1, 0, 20, 4, 88),   // 44 points of 88: better per match
      entry("no-title", 0, 9, 9, 44, 0, 44),     entry("silver", 2, 2, 0, 0, 0, 44),
      entry("title", 3, 0, 0, 0, 0, 44),         entry("regular", 2, 1, 1, 0, 0, 44),
      entry("longer", 2, 1, 0, 20, 4, 88, 20),  // as more-points, in more seasons
      entry("no-matches", 0, 0, 0, 0, 0, 0),
  };
  std::stable_sort(entries.begin(), entries.end(), ranks_before);
  EXPECT_EQ(ids(entries),
            (std::vector<std::string>{"title", "silver", "regular", "longer", "more-points",
                                      "fewer-points", "no-title", "no-matches"}));
}

TEST(HallOfFameEntry, CountsTheFinishedSeasonsAndKeepsItsIdAsTheGameGoesOn) {
  TestGame t;
  t.load_data();
  GameState& s = t.s();
  s.manager_name = "Maija";
  s.arena_name = "Kuplahalli";
  s.difficulty = 2;
  // Season 4 is still being played, so three seasons are finished and only marks at indexes 1 to 3
  // may count.
  s.season = 4;
  s.season_record[1].team_name = "Myrsky";
  s.season_record[1].wins = 20;
  // A title is entered both as the season's champion and as the player's own mark; the silver
  // below is set up the same way.
  for (int season : {1, 3}) {
    s.champion_by_season[season] = "Myrsky";
    s.own_champion_mark[season] = "Myrsky";
  }
  s.silver_by_season[2] = "Myrsky";
  s.own_silver_mark[2] = "Myrsky";
  // A title of the season being played does not count yet.
  s.champion_by_season[4] = "Myrsky";
  s.own_champion_mark[4] = "Myrsky";
  // Career figures are kept apart for the league and the division, and the entry adds them: 100 +
  // 32 games, 60 + 20 wins, 10 + 2 ties, 30 + 10 losses. The sums agree, as 80 + 12 + 40 is 132.
  s.career_league_games = 100;
  s.career_division_games = 32;
  s.career_league_wins = 60;
  s.career_division_wins = 20;
  s.career_league_ties = 10;
  s.career_division_ties = 2;
  s.career_league_losses = 30;
  s.career_division_losses = 10;

  const FameEntry e = fame_entry(s, true, 0);
  EXPECT_EQ(e.manager, "Maija");
  EXPECT_EQ(e.arena, "Kuplahalli");
  EXPECT_EQ(e.difficulty, 2);
  EXPECT_EQ(e.seasons, 3);
  EXPECT_EQ(e.titles, 2);
  EXPECT_EQ(e.silvers, 1);
  EXPECT_EQ(e.games, 132);
  EXPECT_EQ(e.wins, 80);
  EXPECT_EQ(e.ties, 12);
  EXPECT_EQ(e.losses, 40);
  EXPECT_EQ(e.rating, "Näytön paikkaa etsivä nuori mies!");
  EXPECT_TRUE(e.quit);
  EXPECT_EQ(e.id.size(), 16u);

  // Later in the same game (a new arena name, more seasons): the same id.
  GameState later = s;
  // The id may rest only on what no longer changes once the first season is over. If the season
  // number, the arena or a later record went into it, a resumed game would appear twice in the
  // list.
  later.season = 30;
  later.arena_name = "Cheatti Areena";
  later.season_record[5].wins = 40;
  EXPECT_EQ(fame_entry(later, false, 0).id, e.id);
  // Another game: another id.
  GameState other = s;
  // One win more in season 1, 21 instead of 20, is enough to tell two games of the same manager
  // apart.
  other.season_record[1].wins = 21;
  EXPECT_NE(fame_entry(other, false, 0).id, e.id);
  other = s;
  other.manager_name = "Matti";
  EXPECT_NE(fame_entry(other, false, 0).id, e.id);
}

TEST_F(HallOfFameFile, EntriesBestFirstAndTheSameGameOnce) {
  HallOfFame fame(file_);
  // A file that doesn't exist yet is an empty list, not an error.
  EXPECT_TRUE(fame.load().empty());
  ASSERT_TRUE(fame.add(entry("a", 1, 0, 0, 0, 0, 44)));
  ASSERT_TRUE(fame.add(entry("b", 3, 0, 0, 0, 0, 44)));
  // Game "a" quit, resumed and now over with more titles: its entry moves up.
  FameEntry a_later = entry("a", 5, 0, 0, 0, 0, 88, 20);
  const auto added = fame.add(a_later);
  ASSERT_TRUE(added);
  EXPECT_EQ(ids(added->entries), (std::vector<std::string>{"a", "b"}));
  // Places count from 0, so "c" below, third behind "a" and "b", gets 2.
  EXPECT_EQ(added->place, 0u);
  EXPECT_EQ(added->entries[0], a_later);
  // What is on the disk reads back the same, and the folder was made for it.
  EXPECT_EQ(HallOfFame(file_).load(), added->entries);
  EXPECT_TRUE(fame.problems().empty());
  const auto third = fame.add(entry("c", 0, 0, 0, 0, 0, 44));
  ASSERT_TRUE(third);
  EXPECT_EQ(third->place, 2u);
}

TEST_F(HallOfFameFile, ADamagedFileIsNamedAndKeptAsideNeverOverwritten) {
  HallOfFame good(file_);
  ASSERT_TRUE(good.add(entry("a", 1, 0, 0, 0, 0, 44)));
  const std::string valid = read(file_);
  struct Case {
    std::string text;
    std::string problem;
  };
  // Damages one spot in a copy of the valid text. The check on the position catches a change in
  // how the file is written, which would otherwise leave a case without its intended damage.
  auto replace = [&](std::string from, std::string to) {
    std::string t = valid;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  const std::vector<Case> cases{
      {"", "the file is empty"},
      {valid.substr(0, valid.size() / 2), "is not a complete JSON document"},
      {replace("ravoliiga-hall-of-fame", "ravoliiga-save"), "is not a hall of fame of this game"},
      {replace("\"format_version\": 1", "\"format_version\": 7"), "another format version"},
      {replace("\"titles\": 1", "\"titles\": -1"), "entries[0].titles is -1, outside"},
      {replace("\"titles\": 1", "\"titles\": 1.5"), "entries[0].titles is not a whole number"},
      {replace("\"quit\": false", "\"quit\": 0"), "entries[0].quit is not true or false"},
      {replace("\"manager\": ", "\"boss\": "), "entries[0].manager is not a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // Clears what the previous case set aside; otherwise the count of exactly one file beside the
    // new list would fail.
    fs::remove_all(file_.parent_path());
    write(c.text);
    try {
      HallOfFame(file_).load();
      ADD_FAILURE() << "no error";
    } catch (const HallOfFameError& e) {
      EXPECT_NE(std::string(e.what()).find(file_.string() + ": "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
    // load() reports damage by throwing, while add() recovers and starts a new list. A fresh
    // object is used, so the problems checked below come from add() alone.
    HallOfFame fame(file_);
    const auto added = fame.add(entry("new", 0, 0, 0, 0, 0, 44));
    ASSERT_TRUE(added);
    EXPECT_EQ(ids(added->entries), std::vector<std::string>{"new"});
    // The damaged file beside the new one, as it was, and the player told its name.
    std::vector<fs::path> aside;
    for (const auto& f : fs::directory_iterator(file_.parent_path())) {
      if (f.path() != file_) {
        aside.push_back(f.path());
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read(aside[0]), c.text);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(aside[0].filename().string().rfind("hall-of-fame-", 0), 0u);
    ASSERT_EQ(fame.problems().size(), 2u);
    EXPECT_NE(fame.problems()[0].find(c.problem), std::string::npos) << fame.problems()[0];
    EXPECT_EQ(fame.problems()[1], "Vanha tiedosto on tallessa: " + aside[0].filename().string());
  }
}

TEST(HallOfFameTable, WithinEightyColumnsWhateverTheNames) {
  std::vector<FameEntry> entries{entry("a", 100, 100, 100, 4400, 0, 4400, 100),
                                 entry("b", 0, 0, 0, 0, 0, 0, 1)};
  // Manager and arena are 60 characters each: 30 + 4 + 26 and 9 + 51.
  entries[0].manager = std::string(30, 'M') + "äöÄÖ" + std::string(26, 'x');
  entries[0].arena = "Jäähalli " + std::string(51, 'h');
  entries[0].rating = "Paikkansa vakiinnuttanut taistelija!";
  entries[0].quit = true;
  // The copies bring the list to 1000 entries, which makes the place number four digits wide.
  entries.resize(1000, entries[1]);
  const std::string table = fame_table(entries);
  std::istringstream lines(table);
  int rows = 0;
  for (std::string line; std::getline(lines, line); ++rows) {
    // Letters such as ä take two bytes in UTF-8, so the width is counted in decoded characters,
    // not in bytes.
    EXPECT_LE(decode_utf8(line).size(), 80u) << line;
  }
  EXPECT_GT(rows, 2000);
  EXPECT_NE(table.find("1000. "), std::string::npos) << "the place column holds 1000";
  EXPECT_NE(table.find(" *\n"), std::string::npos) << "a quit game is marked";
  EXPECT_NE(fame_table({}).find("tyhjä"), std::string::npos);
}

// However long the list and whatever is told of the file, the screen keeps its title on the
// top row and the player's own entry in sight: nothing scrolls.
TEST(HallOfFamePlace, TheScreenHoldsItsTitleAndThePlayersRowWhateverIsTold) {
  // Titles fall from 30 to 1, so the list is already ranked and entry i, named "Manageri i",
  // stands at place i.
  std::vector<FameEntry> entries;
  for (int i = 0; i < 30; ++i) {
    entries.push_back(entry(std::to_string(i), 30 - i, 0, 0, 10, 0, 20));
  }
  for (const size_t place : {size_t{0}, size_t{14}, size_t{29}}) {
    // Each told problem may take room from the list, so the first, a middle and the last place are
    // each tried with none to three of them.
    for (const size_t told : {size_t{0}, size_t{1}, size_t{2}, size_t{3}}) {
      TestGame t;
      const std::vector<std::string> problems(told, "Kunniagalleria oli vioittunut: syy");
      show_fame_place(t.g, HallOfFame::Added{entries, place}, problems);
      EXPECT_EQ(t.row(1), "KUNNIAGALLERIA") << place << " " << told;
      EXPECT_EQ(t.row(Screen::kRows), "Paina jotain näppäintä...") << place << " " << told;
      // The space added in the search below ends the name, so "Manageri 1" would not match the row
      // of "Manageri 14".
      const std::string own = "Manageri " + std::to_string(place);
      int own_rows = 0;
      for (int r = 1; r <= Screen::kRows; ++r) {
        if (t.row(r).find(own + " ") != std::string::npos) {
          ++own_rows;
          EXPECT_EQ(t.color_at(r, 1), 14) << t.row(r);
        }
      }
      // None would mean the player's row was cut off or scrolled away, and two that it was shown
      // twice.
      EXPECT_EQ(own_rows, 1) << place << " " << told << "\n" << t.text();
    }
  }
}

}  // namespace
}  // namespace rl
