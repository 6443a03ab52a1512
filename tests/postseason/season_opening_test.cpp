#include "postseason/season_opening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "postseason/finals.h"
#include "postseason/play_offs.h"
#include "postseason/post_season_fixture.h"
#include "season/match_model.h"

namespace rl {
namespace {

using test::league_club;
using test::PostSeasonGame;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The summer of a manager in league slot 1, every league club at strength 100.
struct SummerGame : PostSeasonGame {
  SummerGame() {
    s().match_day = 1;
    s().money = 50000;
    fe.keep_snapshots(true);
  }
  // Strategy, stake and slot answers as typed; the confirmation's wait follows a bet.
  void open(std::vector<std::string> lines) {
    for (std::string& line : lines) {
      fe.answer(line);
    }
    season_opening(g);
  }
};

TEST(SeasonOpening, StrategyScreenUntilOneTwoOrThree) {
  struct Case {
    std::vector<std::string> answers;
    float peak, all_in;
  };
  const Case cases[] = {
      {{"1"}, 1, 0},
      {{"2"}, 0, 1},
      {{"", "4", "1.0", "x", "3"}, 0, 0},
  };
  for (const Case& c : cases) {
    SummerGame t;
    std::vector<std::string> answers = c.answers;
    answers.push_back("");  // no champion bet
    t.open(answers);
    SCOPED_TRACE(c.answers.front());
    EXPECT_EQ(t.s().opening_done, 1);
    EXPECT_EQ(t.s().strategy_peak, c.peak);
    EXPECT_EQ(t.s().strategy_all_in, c.all_in);
    // Every strategy answer met the same screen again.
    ASSERT_EQ(t.fe.inputs(), static_cast<int>(c.answers.size()) + 1);
    const Screen& last = t.fe.snapshots()[c.answers.size() - 1];
    EXPECT_EQ(last.row_text(1), "On kesä, ja aika määrätä mihin joukkue ajoittaa huippukuntonsa!");
    EXPECT_EQ(last.cell(1, 1).color, 5);
    EXPECT_EQ(last.row_text(2), "Tarjolla on muutamia vaihtoehtoja...");
    EXPECT_EQ(last.row_text(4), "1. 'Gennadi Volnik' - strategia");
    EXPECT_EQ(last.cell(4, 1).color, 14);
    EXPECT_EQ(last.row_text(5), "Joukkueen huippukunto ajoittuu play-offeihin.");
    EXPECT_EQ(last.cell(5, 1).color, 12);
    EXPECT_EQ(last.row_text(8), "pleijareissa tahti on hirmuinen!");
    EXPECT_EQ(last.row_text(10), "2. 'Kaikki peliin' - strategia");
    EXPECT_EQ(last.row_text(12), "kova, mutta pojat hiipuvat kevättä kohden melkoisesti...");
    EXPECT_EQ(last.row_text(14), "3. 'Tasainen puurtaminen' - strategia");
    EXPECT_EQ(last.row_text(15), "Tasainen puurto läpi koko kauden, ei pahempia heilahteluja");
    EXPECT_EQ(last.row_text(16), "");
    EXPECT_EQ(last.row_text(17), "");
    EXPECT_EQ(last.row_text(18), "Valintasi on...");
    EXPECT_EQ(last.cell(18, 1).color, 8);
    EXPECT_EQ(last.row_text(19), "?");
  }
}

TEST(ChampionOdds, FirstRowThatTheDifferenceReaches) {
  struct Case {
    float d, odds;
  };
  const Case cases[] = {
      {150, 1.1f},  {100, 1.1f},   {99.5f, 1.25f}, {90, 1.25f},    {50, 1.9f},  {10, 3.7f},
      {9.5f, 4.9f}, {0, 4.9f},     {-10, 4.9f},    {-10.5f, 7},    {-20, 7},    {-50, 28},
      {-90, 121},   {-99.5f, 260}, {-100, 260},    {-100.5f, 300}, {-400, 300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(champion_odds(c.d), c.odds) << "d = " << c.d;
  }
}

TEST(SeasonOpening, OddsScreenFromTheCurrentStrengths) {
  struct Case {
    float first, second;  // slots 1 and 2; the other ten stay at 100
    float odds_1, odds_2, odds_others;
    const char* row_1;
  };
  const Case cases[] = {
      {100, 100, 4.9f, 4.9f, 4.9f, " 1 .Liiga01    4.9"},  // twelve equals
      {200, 0, 1.1f, 260, 4.9f, " 1 .Liiga01    1.1"},     // average 100: +100 and -100
      {206, 0, 1.1f, 300, 4.9f, " 1 .Liiga01    1.1"},     // average 100.5: -100.5
  };
  for (const Case& c : cases) {
    SummerGame t;
    t.s().league.strength[1] = c.first;
    t.s().league.strength[2] = c.second;
    t.open({"3", ""});
    SCOPED_TRACE(c.first);
    EXPECT_EQ(t.s().champion_bet_odds[1], c.odds_1);
    EXPECT_EQ(t.s().champion_bet_odds[2], c.odds_2);
    for (int slot = 3; slot <= 12; ++slot) {
      EXPECT_EQ(t.s().champion_bet_odds[slot], c.odds_others) << slot;
    }
    const Screen& bet = t.fe.snapshots()[1];
    EXPECT_EQ(bet.row_text(1), "Ja nyt on aika vuosittaisen MESTARIVEIKKAUKSEN!!");
    EXPECT_EQ(bet.cell(1, 1).color, 12);
    EXPECT_EQ(bet.row_text(2), "Tässä ehdokkaat, suluissa joukkueen kerroin.");
    EXPECT_EQ(bet.row_text(4), c.row_1);
    EXPECT_EQ(bet.cell(4, 2).color, 14);
    EXPECT_EQ(bet.row_text(15).substr(0, 12), " 12 .Liiga12");
    EXPECT_EQ(bet.row_text(16), "");
    EXPECT_EQ(bet.row_text(17), "Panoksesi (miljoona maksimi, return: en osallistu)?");
    EXPECT_EQ(bet.cell(17, 1).color, 12);
  }
}

TEST(SeasonOpening, StakeAndSlotQuestions) {
  struct Case {
    std::vector<std::string> answers;  // after the strategy
    float stake, team, money;
    int inputs;  // strategy included
  };
  const Case cases[] = {
      // No bet: leave at once, and last season's stake is gone.
      {{""}, 0, 7, 50000, 2},
      {{"0"}, 0, 7, 50000, 2},
      // Above a million asked again; a million itself taken, money may go below 0.
      {{"1000001", "1000000", "3", ""}, 1000000, 3, -950000, 5},
      // A negative stake adds money; the slot is asked until it is 1..12.
      {{"-500", "0", "13", "12.5", "12", ""}, -500, 12, 50500, 7},
      // Below minus a million asked again, as above a million: two such stakes would make
      // the money infinite. Minus a million itself is taken.
      {{"-3.4e38", "-1e39", "1e39", "-1000001", "-1000000", "5", ""}, -1000000, 5, 1050000, 8},
      {{"20000", "2.5", ""}, 20000, 2.5f, 30000, 4},
  };
  for (const Case& c : cases) {
    SummerGame t;
    t.s().champion_bet_stake = 9000;  // last season's bet
    t.s().champion_bet_team = 7;
    std::vector<std::string> answers{"3"};
    answers.insert(answers.end(), c.answers.begin(), c.answers.end());
    t.open(answers);
    SCOPED_TRACE(c.answers.front());
    EXPECT_EQ(t.s().champion_bet_stake, c.stake);
    EXPECT_EQ(t.s().champion_bet_team, c.team);
    EXPECT_EQ(t.s().money, c.money);
    EXPECT_EQ(t.fe.inputs(), c.inputs);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    const bool bet = c.stake != 0;
    EXPECT_EQ(has(t.text(), "\nOK. Veikkauksesi on rekisteröity...\n?"), bet);
    if (bet) {
      EXPECT_EQ(t.fe.prompts()[static_cast<size_t>(c.inputs) - 2], "Ja mestarin numero on...?");
    }
  }
}

// Two bets made on the summer screen and paid by the finals: the slot read there, a half
// rounded to the even slot.
TEST(SeasonOpening, BetOnTheChampionPaysOddsTimesStakeAtTheFinals) {
  struct Case {
    const char* slot;
    float paid;
  };
  const float odds_times_stake = 2.8f * 10000;
  const Case cases[] = {{"4", odds_times_stake},
                        {"4.5", odds_times_stake},
                        {"3.5", odds_times_stake},
                        {"5.5", 0},
                        {"5", 0}};
  for (const Case& c : cases) {
    SummerGame t;
    t.s().league.strength[4] = 125;  // average 102.08: d = 22.9, odds 2.8
    t.open({"3", "10000", c.slot, ""});
    ASSERT_EQ(t.s().money, 40000);
    PostSeasonRecord& p = t.s().post;
    p.league_finalists.name = {"", league_club(4), league_club(2)};
    p.league_finalists.wins = {0, 4, 1};
    p.qualification_finalists.name = {"", league_club(12), test::division_club(2)};
    p.qualification_finalists.wins = {0, 4, 0};
    crown_champion(t.g);
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(t.s().money, 40000 + c.paid);
    EXPECT_EQ(has(t.text(), "VOITIT MESTARUUSVEIKKAUKSESSA! VOITTOSUMMASI ON  28000\n"),
              c.paid > 0);
  }
}

// The chosen strategy shapes the form of the match days and what the play-off seeding adds
// to the own club on the last one.
TEST(SeasonOpening, StrategyReachesThePlayOffSeeding) {
  struct Case {
    const char* strategy;
    float day_1, day_44;
  };
  const Case cases[] = {{"1", -26, 17}, {"2", 30, -47}, {"3", 0, 0}};
  for (const Case& c : cases) {
    SummerGame t;
    t.open({c.strategy, ""});
    SCOPED_TRACE(c.strategy);
    update_training_form(t.g, kLeague);
    EXPECT_EQ(t.s().training_form, c.day_1);
    t.s().match_day = 44;
    update_training_form(t.g, kLeague);
    EXPECT_EQ(t.s().training_form, c.day_44);
    t.s().morale = 2;
    seed_play_offs(t.g);
    EXPECT_EQ(t.s().post.league_seeds.strength[1], 100 + c.day_44 + 2);
  }
}

}  // namespace
}  // namespace rl
