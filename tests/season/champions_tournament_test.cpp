#include "season/champions_tournament.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/test_game.h"

namespace rl {
namespace {

constexpr int kWaits = 12;  // the opening, two on each of the five days, the final one

std::string league_club(int n) {
  std::string name = std::string("Liiga") + (n < 10 ? "0" : "") + std::to_string(n);
  name.resize(8, ' ');
  return name;
}

// Season 3, last season's champion in league slot 4, every league club at strength 100; the
// manager in the division unless a test moves it.
struct TournamentGame : test::TestGame {
  TournamentGame() {
    s().season = 3;
    s().match_day = 23;
    s().own_series = kDivision;
    s().own_slot = 4;
    s().money = 5000;
    for (int slot = 1; slot <= kSlots; ++slot) {
      s().league.name[slot] = league_club(slot);
      s().league.strength[slot] = 100;
      s().division.name[slot] = "Div" + std::to_string(slot);
    }
    s().champion_by_season[2] = league_club(4);
    fe.keep_snapshots(true);
    for (int k = 0; k < kWaits; ++k) {
      fe.answer("");
    }
  }
  // The field's draws: entries 2..5 take their first names, the strengths their lowest.
  void plain_field() {
    for (int k = 0; k < 9; ++k) {
      rng.push(0.0f);
    }
  }
  // Six draws per tournament day, in the order of the day's games.
  void days(const std::vector<std::vector<float>>& draws) {
    for (const auto& day : draws) {
      for (float v : day) {
        rng.push(v);
      }
    }
  }
  void all_level() { days(std::vector<std::vector<float>>(5, std::vector<float>(6, 0.0f))); }
  // Entry 1 is the first side of every day's first game: it loses all five games.
  void champion_loses_all() { days(std::vector<std::vector<float>>(5, {0.0f, 0.99f, 0, 0, 0, 0})); }
  const Screen& at_input(int n) const { return fe.snapshots()[static_cast<size_t>(n)]; }
  const ChampionsTournamentTables& tables() { return s().tournament; }
};

TEST(ChampionsTournament, FieldDrawnInOrderListsThenStrengths) {
  TournamentGame t;
  t.s().league.strength[4] = 177;
  // List choices CINT(RND * 4) + 1 for entries 2..5: 5, 3, 2, 1.
  t.rng.push(0.99f, 0.5f, 0.25f, 0.0f);
  // Strengths for entries 2..6: 210 + 35, 180 + 0, 150 + 99, 140 + 5, 300 + 20.
  t.rng.push(0.5f, 0.0f, 0.99f, 0.25f, 0.5f);
  t.all_level();
  champions_tournament(t.g);
  EXPECT_EQ(t.rng.draws(), 4 + 5 + 30);
  const ChampionsTournamentTables& c = t.tables();
  EXPECT_EQ(c.name, (std::array<std::string, 7>{"", league_club(4), "Leksand ", "Kosice  ",
                                                "Kiova   ", "Eisbären", "NHL     "}));
  EXPECT_EQ(c.strength, (std::array<float, 7>{0, 177, 245, 180, 249, 145, 320}));
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.fe.inputs(), kWaits);
}

TEST(ChampionsTournament, ScreensOfTheOpeningTheDaysAndTheEnd) {
  TournamentGame t;
  t.plain_field();
  t.all_level();
  champions_tournament(t.g);

  const Screen& opening = t.at_input(0);
  EXPECT_EQ(opening.row_text(1), "HUOMIO! NYT ALKAA TITAANIEN TAISTO, MESTARIEN LIIGA!");
  EXPECT_EQ(opening.cell(1, 1).color, 14);
  EXPECT_EQ(opening.row_text(2), "?");  // a division manager's club is not representing

  const Screen& fixtures = t.at_input(3);  // tournament day 2
  EXPECT_EQ(fixtures.row_text(1), "Ja Mestarien liigan  2  ottelut ovat:");
  EXPECT_EQ(fixtures.row_text(3), league_club(4) + " - Litvinov");
  EXPECT_EQ(fixtures.cell(3, 1).color, 12);
  EXPECT_EQ(fixtures.row_text(4), "AIK      - NHL");
  EXPECT_EQ(fixtures.row_text(5), "Moskova  - Eisbären");
  EXPECT_EQ(fixtures.row_text(6), "");
  EXPECT_EQ(fixtures.row_text(7), "Return peluuttaa ottelut!");
  EXPECT_EQ(fixtures.cell(7, 1).color, 8);

  const Screen& results = t.at_input(4);
  EXPECT_EQ(results.row_text(1), "Ja tulokset ovat...");
  EXPECT_EQ(results.row_text(3), league_club(4) + " - Litvinov          0  -  0");
  EXPECT_EQ(results.cell(3, 1).color, 12);
  // All level: 2 points each after two days, placed in entry order.
  EXPECT_EQ(results.row_text(7), league_club(4) + "       2");
  EXPECT_EQ(results.cell(7, 1).color, 14);
  EXPECT_EQ(results.row_text(8), "AIK            2");
  EXPECT_EQ(results.cell(8, 1).color, 9);
  EXPECT_EQ(results.row_text(12), "NHL            2");
  EXPECT_EQ(results.row_text(14), "Returnia...");
  EXPECT_EQ(results.cell(14, 1).color, 8);

  const Screen& last = t.at_input(kWaits - 1);
  EXPECT_EQ(last.row_text(1), "JA LOPULLINEN TILANNE ON:");
  EXPECT_EQ(last.row_text(2), league_club(4) + "       5");
  EXPECT_EQ(last.row_text(8), "");
  EXPECT_EQ(last.row_text(9), "?");
}

TEST(ChampionsTournament, EveryEntryMeetsEveryOtherOnce) {
  TournamentGame t;
  t.plain_field();
  t.all_level();
  champions_tournament(t.g);
  const std::vector<std::string> names{"",         league_club(4), "AIK     ", "Litvinov",
                                       "Moskova ", "Eisbären",     "NHL     "};
  std::set<std::pair<int, int>> met;
  for (int day = 1; day <= 5; ++day) {
    const Screen& fixtures = t.at_input(2 * day - 1);
    for (int game = 0; game < 3; ++game) {
      const std::string row = fixtures.row_text(3 + game) + "        ";
      const size_t dash = row.find(" - ");
      int first = 0;
      int second = 0;
      for (int e = 1; e <= 6; ++e) {
        first = row.substr(0, dash) == names[e] ? e : first;
        second = row.compare(dash + 3, names[e].size(), names[e]) == 0 ? e : second;
      }
      ASSERT_TRUE(first > 0 && second > 0) << row;
      EXPECT_LT(first, second) << row;
      met.insert({first, second});
      if (game == 0) {
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, day + 1);
      }
    }
  }
  EXPECT_EQ(met.size(), 15u);
}

// Points alone decide; on equal points the lower entry number places higher.
TEST(ChampionsTournament, PlacingsOnEqualPoints) {
  struct Case {
    const char* what;
    std::vector<std::vector<float>> days;
    std::array<float, 7> points, placing;
  };
  const Case cases[] = {
      {"all level",
       std::vector<std::vector<float>>(5, std::vector<float>(6, 0.0f)),
       {0, 5, 5, 5, 5, 5, 5},
       {0, 1, 2, 3, 4, 5, 6}},
      // NHL wins all five: the rest tie on 4 and stay in entry order, entry 1 first.
      {"NHL wins",
       {{0, 0, 0, 0, 0, 0.99f},
        {0, 0, 0, 0.99f, 0, 0},
        {0, 0, 0, 0, 0, 0.99f},
        {0, 0, 0, 0, 0, 0.99f},
        {0, 0.99f, 0, 0, 0, 0}},
       {0, 4, 4, 4, 4, 4, 10},
       {0, 2, 3, 4, 5, 6, 1}},
      // Entry 1 loses to all: the others on 6 in entry order, entry 1 last.
      {"champion loses",
       std::vector<std::vector<float>>(5, {0, 0.99f, 0, 0, 0, 0}),
       {0, 0, 6, 6, 6, 6, 6},
       {0, 6, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    TournamentGame t;
    t.plain_field();
    t.days(c.days);
    champions_tournament(t.g);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(t.tables().points, c.points);
    EXPECT_EQ(t.tables().placing, c.placing);
  }
}

// Goals are CINT(CINT(RND * strength) / 30), halves to even; no side scores below 0.
TEST(ChampionsTournament, GoalsFromTheStrengthAlone) {
  struct Case {
    float strength, draw;
    const char* score;  // entry 1 against AIK, which scores 0
  };
  const Case cases[] = {
      {100, 0.15f, " 0  -  0"}, {100, 0.16f, " 1  -  0"}, {100, 0.45f, " 2  -  0"},
      {100, 0.75f, " 2  -  0"}, {100, 0.76f, " 3  -  0"}, {340, 0.999f, " 11  -  0"},
      {-50, 0.99f, " 0  -  0"},
  };
  for (const Case& c : cases) {
    TournamentGame t;
    t.s().league.strength[4] = c.strength;
    t.s().morale = 12;  // nothing of the league game counts
    t.s().training_form = 30;
    t.plain_field();
    t.days({{c.draw, 0, 0, 0, 0, 0}});
    for (int k = 0; k < 24; ++k) {
      t.rng.push(0.0f);
    }
    champions_tournament(t.g);
    SCOPED_TRACE(c.strength * 1000 + c.draw);
    EXPECT_EQ(t.at_input(2).row_text(3), league_club(4) + " - AIK              " + c.score);
  }
}

TEST(ChampionsTournament, OutcomeMoneyForTheManagerStrengthForAComputerChampion) {
  struct Case {
    const char* what;
    float season, own_series, own_slot;
    bool loses_all;
    int champion_slot;  // the league slot playing as entry 1
    float money, strength;
    const char* message;  // the line above the final wait, empty for none
  };
  const Case cases[] = {
      {"manager first", 3, kLeague, 4, false, 4, 5000 + 3000000, 100,
       "Hurraa!! Voitimme Mestarien Liigan!"},
      {"manager last", 3, kLeague, 4, true, 4, 5000 + 1300000, 100, "ÖRRR! Jäimme jumboiksi!"},
      {"computer first", 3, kLeague, 1, false, 4, 5000, 130, ""},
      {"computer last", 3, kDivision, 4, true, 4, 5000, 120, ""},
      {"first season, manager in slot 2", 1, kLeague, 2, false, 2, 5000 + 3000000, 100,
       "Hurraa!! Voitimme Mestarien Liigan!"},
      {"first season, manager elsewhere", 1, kLeague, 5, false, 2, 5000, 130, ""},
      {"first season, division slot 2", 1, kDivision, 2, false, 2, 5000, 130, ""},
  };
  for (const Case& c : cases) {
    TournamentGame t;
    t.s().season = c.season;
    t.s().own_series = c.own_series;
    t.s().own_slot = c.own_slot;
    t.plain_field();
    if (c.loses_all) {
      t.champion_loses_all();
    } else {
      t.all_level();
    }
    champions_tournament(t.g);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(t.tables().name[1], league_club(c.champion_slot));
    EXPECT_EQ(t.s().money, c.money);
    for (int slot = 1; slot <= kSlots; ++slot) {
      EXPECT_EQ(t.s().league.strength[slot], slot == c.champion_slot ? c.strength : 100) << slot;
    }
    const bool own = c.message[0] != '\0';
    // The wait right below the title, or below the honour line and the empty line above it.
    const Screen& opening = t.at_input(0);
    EXPECT_EQ(opening.row_text(2), own ? "" : "?");
    EXPECT_EQ(opening.row_text(3),
              own ? "Mestareina joukkueellasi on kunnia edustaa Pekkalandiaa!" : "");
    EXPECT_EQ(opening.row_text(4), own ? "?" : "");
    EXPECT_EQ(t.at_input(kWaits - 1).row_text(9), own ? c.message : "?");
  }
}

// A champion renamed since last season: no league club bears the name, so entry 1 plays as
// the previous tournament left it and no club gains strength; the slot is looked up afresh.
TEST(ChampionsTournament, ChampionFoundByNameAtEveryCall) {
  TournamentGame t;
  t.s().tournament.name[1] = "Vanha   ";
  t.s().tournament.strength[1] = 150;
  t.s().tournament.champion_slot = 4;
  t.s().champion_by_season[2] = "Renamed ";
  t.plain_field();
  t.all_level();
  champions_tournament(t.g);
  EXPECT_EQ(t.tables().name[1], "Vanha   ");
  EXPECT_EQ(t.tables().strength[1], 150);
  for (int slot = 1; slot <= kSlots; ++slot) {
    EXPECT_EQ(t.s().league.strength[slot], 100) << slot;
  }

  TournamentGame again;
  again.s().tournament.champion_slot = 4;
  again.s().champion_by_season[2] = league_club(7);
  again.plain_field();
  again.all_level();
  champions_tournament(again.g);
  EXPECT_EQ(again.s().league.strength[7], 130);
  EXPECT_EQ(again.s().league.strength[4], 100);
}

}  // namespace
}  // namespace rl
