#include "postseason/play_offs.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "postseason/post_season_fixture.h"

namespace rl {
namespace {

using test::division_club;
using test::league_club;
using test::PostSeasonGame;

TEST(SeedPlayOffs, SeedsFollowTheFinalPlacesNotTheSlots) {
  PostSeasonGame t;
  // League slots in reverse order of their places; division slot 1 came 6th.
  for (int slot = 1; slot <= 12; ++slot) {
    t.s().league.position[slot] = static_cast<float>(13 - slot);
    t.s().league.strength[slot] = static_cast<float>(100 + slot);
  }
  t.s().division.position[1] = 6;
  t.s().division.position[6] = 1;
  t.s().division.strength[1] = 77;
  t.s().own_series = 1;
  t.s().own_slot = 10;  // place 3
  t.s().training_form = -30;
  t.s().morale = 5;
  seed_play_offs(t.g);

  const PostSeasonRecord& p = t.s().post;
  EXPECT_EQ(p.league_seeds.name[1], league_club(12));
  EXPECT_EQ(p.league_seeds.name[8], league_club(5));
  EXPECT_EQ(p.league_seeds.strength[8], 105);
  // The own club plays with its form and morale: 110 - 30 + 5.
  EXPECT_EQ(p.league_seeds.name[3], league_club(10));
  EXPECT_EQ(p.league_seeds.strength[3], 85);
  EXPECT_EQ(p.qualification_semis.name[1], league_club(1));
  EXPECT_EQ(p.qualification_semis.strength[1], 101);
  EXPECT_EQ(p.division_seeds.name[6], division_club(1));
  EXPECT_EQ(p.division_seeds.strength[6], 77);
  EXPECT_EQ(p.division_seeds.name[1], division_club(6));
  EXPECT_EQ(t.s().regular_winner_by_season[3], league_club(12));
}

TEST(SeedPlayOffs, OnlyASeededOwnClubGetsFormAndMorale) {
  struct Case {
    int series;
    int slot;  // = place
    float league_seed_3, division_seed_5, qualifier;
  };
  // Form 7 and morale 3 add 10 to the own club's 100 only where it is seeded.
  const Case cases[] = {
      {1, 3, 110, 100, 100},   // league play-offs
      {2, 5, 100, 110, 100},   // division seeds
      {1, 12, 100, 100, 100},  // the league's 12th goes into the qualification bare
      {2, 8, 100, 100, 100},   // not seeded
  };
  for (const Case& c : cases) {
    PostSeasonGame t;
    t.s().own_series = static_cast<float>(c.series);
    t.s().own_slot = static_cast<float>(c.slot);
    t.s().training_form = 7;
    t.s().morale = 3;
    seed_play_offs(t.g);
    SCOPED_TRACE(c.series * 100 + c.slot);
    EXPECT_EQ(t.s().post.league_seeds.strength[3], c.league_seed_3);
    EXPECT_EQ(t.s().post.division_seeds.strength[5], c.division_seed_5);
    EXPECT_EQ(t.s().post.qualification_semis.strength[1], c.qualifier);
  }
}

TEST(ShowPairings, ListsTheQuarterFinalsInColours) {
  PostSeasonGame t;
  seed_play_offs(t.g);
  show_pairings(t.g);
  EXPECT_EQ(t.row(1), "JA VASTAKKAIN PLAY-OFFIEN 1. KIERROKSELLA OVAT:");
  EXPECT_EQ(t.row(3), "Liiga01  - Liiga08");
  EXPECT_EQ(t.row(6), "Liiga04  - Liiga05");
  EXPECT_EQ(t.color_at(3, 1), 12);
  EXPECT_EQ(t.row(7), "Div01    - Div06");
  EXPECT_EQ(t.row(9), "Div03    - Div04");
  EXPECT_EQ(t.color_at(9, 1), 4);
  EXPECT_EQ(t.row(10), "");
}

TEST(SetTodaysPairs, BetterSeedIsAtHomeInOddGames) {
  struct Case {
    BracketStage stage;
    float game;
    std::array<int, 2> league_1, league_last, qualification_1;
  };
  const Case cases[] = {
      {BracketStage::QuarterFinal, 1, {1, 8}, {4, 5}, {1, 6}},
      {BracketStage::QuarterFinal, 4, {8, 1}, {5, 4}, {6, 1}},
      {BracketStage::QuarterFinal, 5, {1, 8}, {4, 5}, {1, 6}},
      {BracketStage::SemiFinal, 2, {4, 1}, {3, 2}, {4, 1}},
      {BracketStage::SemiFinal, 3, {1, 4}, {2, 3}, {1, 4}},
      {BracketStage::Final, 6, {2, 1}, {2, 1}, {2, 1}},
      {BracketStage::Final, 7, {1, 2}, {1, 2}, {1, 2}},
  };
  for (const Case& c : cases) {
    PostSeasonGame t;
    t.s().post.game_number = c.game;
    set_todays_pairs(t.g, c.stage);
    const int last = league_bracket(t.g, c.stage).series_count;
    SCOPED_TRACE(c.game);
    EXPECT_EQ(t.s().post.league_pairs[1], c.league_1);
    EXPECT_EQ(t.s().post.league_pairs[static_cast<size_t>(last)], c.league_last);
    EXPECT_EQ(t.s().post.qualification_pairs[1], c.qualification_1);
  }
}

TEST(PlayBracketGames, HomeBonusAndDivisorDifferBetweenTheBrackets) {
  PostSeasonGame t;
  PostSeasonRecord& p = t.s().post;
  p.game_number = 1;
  p.league_finalists.strength = {0, 101, 150};
  p.qualification_finalists.strength = {0, 101, 150};
  set_todays_pairs(t.g, BracketStage::Final);
  // league: home CINT(50.5) = 50 (half to even) + 20; away CINT(149.85) = 150
  // qualification: home 50 + 10; away CINT(15) = 15
  t.rng.push(0.5f, 0.999f, 0.5f, 0.1f);
  play_bracket_games(t.g, BracketStage::Final);
  EXPECT_EQ(p.league_game.performance[1], 70);
  EXPECT_EQ(p.league_game.performance[2], 150);
  EXPECT_FLOAT_EQ(p.league_game.quotient[1], 2.8f);
  EXPECT_EQ(p.league_game.goals[1], 3);
  EXPECT_EQ(p.league_game.goals[2], 6);
  EXPECT_EQ(p.qualification_game.performance[1], 60);
  EXPECT_EQ(p.qualification_game.performance[2], 15);
  EXPECT_EQ(p.qualification_game.goals[1], 4);
  EXPECT_EQ(p.qualification_game.goals[2], 1);
  EXPECT_EQ(t.rng.draws(), 4);
}

TEST(PlayBracketGames, AnyLevelPairRedrawsTheWholeGameDay) {
  // A level game in a decided league series, or in an open qualification series, throws
  // away both brackets' draws.
  for (const std::string first_day : {"LHHHHHH", "HHHHHAQ"}) {
    PostSeasonGame t;
    PostSeasonRecord& p = t.s().post;
    seed_play_offs(t.g);
    p.game_number = 4;
    p.league_decided = {0, 1, 0, 0, 0};
    set_todays_pairs(t.g, BracketStage::QuarterFinal);
    t.game_day(first_day);
    t.game_day("AAAAAAA");
    play_bracket_games(t.g, BracketStage::QuarterFinal);
    SCOPED_TRACE(first_day);
    EXPECT_EQ(t.rng.draws(), 28);
    // Game 4 has the lower seeds at home; the second draw let every away club win.
    EXPECT_EQ(p.league_game.goals[8], 1);
    EXPECT_EQ(p.league_game.goals[1], 4);
    EXPECT_EQ(p.qualification_game.goals[4], 1);
    EXPECT_EQ(p.qualification_game.goals[3], 6);
  }
}

TEST(PlayBracketGames, NothingClampsAWeakClub) {
  PostSeasonGame t;
  PostSeasonRecord& p = t.s().post;
  p.game_number = 1;
  p.league_finalists.strength = {0, -100, 100};
  p.qualification_finalists.strength = {0, 100, 100};
  set_todays_pairs(t.g, BracketStage::Final);
  t.rng.push(0.9f, 0.5f, 0.9f, 0.1f);
  play_bracket_games(t.g, BracketStage::Final);
  EXPECT_EQ(p.league_game.performance[1], -70);
  EXPECT_EQ(p.league_game.goals[1], -3);
}

// Quarter-finals by game day (league 1v8, 2v7, 3v6, 4v5, division 1v6, 2v5, 3v4), 'H' when
// the home club wins: series 1 ends 3-0, series 2 3-1 for seed 2, series 3 3-2 for seed 3,
// series 4 3-0 for seed 5; the division winners are seeds 6, 2 and 4.
void script_quarter_finals(PostSeasonGame& t) {
  t.game_day(
      "HHHA"
      "AHA");
  t.game_day(
      "AAHH"
      "HAH");
  t.game_day(
      "HAHA"
      "AHA");
  t.game_day(
      "LAH"
      "H"
      "HHH");  // series 1 is decided but level: drawn again
  t.game_day(
      "HaHH"
      "HHH");  // the game shown on day 4
  t.game_day(
      "HHHH"
      "HHH");  // day 5: only series 3 is open
}

TEST(QuarterFinals, SeriesRunToThreeWinsWithTheirOwnSchedule) {
  PostSeasonGame t;
  t.fe.keep_snapshots(true);
  seed_play_offs(t.g);
  script_quarter_finals(t);
  t.answers(10);
  play_quarter_finals(t.g);

  const PostSeasonRecord& p = t.s().post;
  EXPECT_EQ(p.league_seeds.wins, (std::array<float, 9>{0, 3, 3, 3, 0, 3, 2, 1, 0}));
  EXPECT_EQ(p.division_seeds.wins, (std::array<float, 7>{0, 0, 3, 0, 3, 0, 3}));
  // Five game days of two inputs; the sixth finds every series decided.
  EXPECT_EQ(t.fe.inputs(), 10);
  EXPECT_EQ(t.rng.draws(), 6 * 14);

  // Each game day waits twice: at the fixtures, then at the standings.
  ASSERT_EQ(t.fe.snapshots().size(), 10u);
  const Screen& day4 = t.fe.snapshots()[6];
  const std::string fixtures4 = PostSeasonGame::screen_text(day4);
  EXPECT_NE(fixtures4.find("JA  4 . ottelut ovat:"), std::string::npos);
  // 3-1 series: the lower seed at home in game 4; the decided series are not shown.
  EXPECT_EQ(day4.row_text(3), "Liiga07  - Liiga02");
  EXPECT_EQ(day4.row_text(4), "Liiga06  - Liiga03");
  EXPECT_EQ(fixtures4.find("Liiga01"), std::string::npos);
  EXPECT_EQ(fixtures4.find("Div"), std::string::npos);
  // The call to play is a line of its own; the wait shows its "? " below it.
  EXPECT_EQ(day4.row_text(5), "");
  EXPECT_EQ(day4.row_text(6), "RETURN KUN HALUAT PELATA...");
  EXPECT_EQ(day4.cell(6, 1).color, 12);
  EXPECT_EQ(t.fe.prompts()[6], "?");

  // The day-4 results come from the redraw: seed 2 won 4-1 away in the first draw, 2-1 in
  // the one shown.
  const Screen* result4 = t.screen_at(" RETURN...", 3);
  ASSERT_NE(result4, nullptr);
  EXPECT_EQ(result4->row_text(1), "JA TULOKSET OVAT SEURAAVAT:");
  EXPECT_EQ(result4->row_text(3), test::zone_row("Liiga07  - Liiga02", " 1  -  2"));
  EXPECT_EQ(result4->row_text(4), test::zone_row("Liiga06  - Liiga03", " 4  -  0"));
  EXPECT_EQ(result4->cell(3, 1).color, 12);
  EXPECT_EQ(result4->row_text(6), "JA TILANTEET OTTELUPAREISSA OVAT:");
  EXPECT_EQ(result4->row_text(8), test::zone_row("Liiga01  - Liiga08", " 3 - 0"));
  EXPECT_EQ(result4->row_text(9), test::zone_row("Liiga02  - Liiga07", " 3 - 1"));
  EXPECT_EQ(result4->row_text(10), test::zone_row("Liiga03  - Liiga06", " 2 - 2"));
  EXPECT_EQ(result4->row_text(12), test::zone_row("Div01    - Div06", " 0 - 3"));
  EXPECT_EQ(result4->cell(12, 1).color, 4);
  EXPECT_EQ(t.fe.prompts()[7], " RETURN...");

  // 3-2 series: game 5 with the higher seed at home, alone on the screen.
  const Screen& day5 = t.fe.snapshots()[8];
  EXPECT_EQ(day5.row_text(1), "JA  5 . ottelut ovat:");
  EXPECT_EQ(day5.row_text(3), "Liiga03  - Liiga06");
  EXPECT_EQ(day5.row_text(4), "");
  EXPECT_EQ(day5.row_text(5), "RETURN KUN HALUAT PELATA...");

  // Winners 1, 2, 3, 5 and division 2, 4, 6 in seed order.
  EXPECT_EQ(p.league_semis.name, (std::array<std::string, 5>{"", league_club(1), league_club(2),
                                                             league_club(3), league_club(5)}));
  EXPECT_EQ(p.qualification_semis.name[1], league_club(12));
  EXPECT_EQ(p.qualification_semis.name[2], division_club(2));
  EXPECT_EQ(p.qualification_semis.name[4], division_club(6));
}

TEST(QuarterFinals, AllSweptStillOpensAFourthGameDay) {
  PostSeasonGame t;
  t.fe.keep_snapshots(true);
  seed_play_offs(t.g);
  t.game_day(
      "HHHH"
      "HHH");
  t.game_day(
      "AAAA"
      "AAA");
  t.game_day(
      "HHHH"
      "HHH");
  t.answers(6);
  play_quarter_finals(t.g);
  EXPECT_EQ(t.fe.inputs(), 6);
  EXPECT_EQ(t.s().post.game_number, 4);
  EXPECT_EQ(t.s().post.league_semis.name[4], league_club(4));
}

TEST(SeedSemiFinals, WinnersTakeTheirPlacesInSeedOrder) {
  PostSeasonGame t;
  t.fe.keep_snapshots(true);
  t.s().own_series = 1;
  t.s().own_slot = 6;
  PostSeasonRecord& p = t.s().post;
  seed_play_offs(t.g);
  for (int seed : {1, 2, 6, 4}) {
    p.league_seeds.wins[static_cast<size_t>(seed)] = 3;
  }
  for (int seed : {6, 2, 4}) {
    p.division_seeds.wins[static_cast<size_t>(seed)] = 3;
  }
  seed_semi_finals(t.g);
  EXPECT_EQ(p.league_semis.name[3], league_club(4));
  EXPECT_EQ(p.league_semis.name[4], league_club(6));
  EXPECT_EQ(p.qualification_semis.name[2], division_club(2));
  EXPECT_EQ(p.qualification_semis.name[3], division_club(4));
  EXPECT_EQ(p.qualification_semis.name[4], division_club(6));

  // The semi-finals are 1 v 6 and 2 v 4; the league's 12th is at home in game 1.
  t.fe.answer("");
  EXPECT_THROW(play_semi_finals(t.g), InputClosed);
  ASSERT_GE(t.fe.snapshots().size(), 2u);
  const Screen& semis = t.fe.snapshots()[0];
  EXPECT_EQ(semis.row_text(1), "JA SEMIFINAALEISSA KOHTAAVAT:");
  EXPECT_EQ(semis.row_text(3), "Liiga01  - Liiga06");
  EXPECT_EQ(semis.row_text(4), "Liiga02  - Liiga04");
  EXPECT_EQ(semis.row_text(5), "Liiga12  - Div06");
  EXPECT_EQ(semis.row_text(6), "Div02    - Div04");
  EXPECT_EQ(semis.cell(5, 1).color, 4);
  EXPECT_EQ(t.fe.prompts()[0], "Returnia...");
  const Screen& day1 = t.fe.snapshots()[1];
  EXPECT_EQ(day1.row_text(3), "Liiga01  - Liiga06");
  EXPECT_EQ(day1.row_text(5), "Liiga12  - Div06");
  EXPECT_EQ(t.s().season_record[3].outcome, "Semif.");
}

TEST(SemiFinals, OwnOutcomeOnlyForClubsOfTheirOwnSeries) {
  struct Case {
    int series, slot;
    std::string outcome;
  };
  const Case cases[] = {
      {2, 3, "karsinta sf."},
      {1, 12, ""},  // the league's 12th in the qualification semi-finals
      {1, 5, ""},   // out in the quarter-finals
  };
  for (const Case& c : cases) {
    PostSeasonGame t;
    t.s().own_series = static_cast<float>(c.series);
    t.s().own_slot = static_cast<float>(c.slot);
    PostSeasonRecord& p = t.s().post;
    seed_play_offs(t.g);
    for (int seed : {1, 2, 3, 4}) {
      p.league_seeds.wins[static_cast<size_t>(seed)] = 3;
    }
    for (int seed : {1, 2, 3}) {
      p.division_seeds.wins[static_cast<size_t>(seed)] = 3;
    }
    seed_semi_finals(t.g);
    t.fe.answer("");
    EXPECT_THROW(play_semi_finals(t.g), InputClosed);
    EXPECT_EQ(t.s().season_record[3].outcome, c.outcome) << c.series << " " << c.slot;
  }
}

TEST(SemiFinals, PlayToThreeWinsAndPickTheFinalists) {
  PostSeasonGame t;
  t.fe.keep_snapshots(true);
  PostSeasonRecord& p = t.s().post;
  seed_play_offs(t.g);
  for (int seed : {1, 2, 3, 4}) {
    p.league_seeds.wins[static_cast<size_t>(seed)] = 3;
  }
  for (int seed : {1, 2, 3}) {
    p.division_seeds.wins[static_cast<size_t>(seed)] = 3;
  }
  seed_semi_finals(t.g);
  // League 1 v 4 goes to seed 4 3-0, 2 v 3 to seed 2 3-1; qualification 1 v 4 to the
  // league's 12th 3-0, 2 v 3 to position 3 3-0.
  t.game_day(
      "AH"
      "HA");
  t.game_day(
      "HA"
      "AH");
  t.game_day(
      "AA"
      "HA");
  t.game_day(
      "AA"
      "AH");  // only league 2 v 3 is open, with 3 at home
  t.answers(9);
  play_semi_finals(t.g);
  EXPECT_EQ(t.fe.inputs(), 9);
  EXPECT_EQ(p.league_semis.wins, (std::array<float, 5>{0, 0, 3, 1, 3}));
  EXPECT_EQ(p.league_finalists.name[1], league_club(2));
  EXPECT_EQ(p.league_finalists.name[2], league_club(4));
  EXPECT_EQ(p.qualification_finalists.name[1], league_club(12));
  EXPECT_EQ(p.qualification_finalists.name[2], division_club(2));

  ASSERT_GE(t.fe.snapshots().size(), 3u);
  const Screen& day1 = t.fe.snapshots()[1];
  EXPECT_EQ(day1.row_text(1), "JA  1 . OTTELUT OVAT:");
  // The call to play is a line of its own; the wait shows its "? " below it.
  EXPECT_EQ(day1.row_text(7), "");
  EXPECT_EQ(day1.row_text(8), "RETURNIA PELATAKSESI...");
  EXPECT_EQ(day1.cell(8, 1).color, 12);
  EXPECT_EQ(t.fe.prompts()[1], "?");
  // Results and status below the fixtures; the status wait has the bare question mark.
  EXPECT_EQ(t.fe.prompts()[2], "?");
  const std::string text = PostSeasonGame::screen_text(t.fe.snapshots()[2]);
  EXPECT_NE(text.find(test::zone_row("Liiga01  - Liiga04", " 1  -  4") + "\n"), std::string::npos);
  EXPECT_NE(text.find(test::zone_row("Liiga12  - Div03", " 7  -  1") + "\n"), std::string::npos);
  EXPECT_NE(text.find(test::zone_row("Liiga01  - Liiga04", " 0 - 1") + "\n"), std::string::npos);
  EXPECT_NE(text.find(test::zone_row("Liiga02  - Liiga03", " 1 - 0") + "\n"), std::string::npos);
}

}  // namespace
}  // namespace rl
