/*
 * Follows the last round of the post-season from the semi-final results to the champion screen.
 * The league final and the qualification final run side by side in the same PostSeasonRecord,
 * whose arrays count from 1 and leave element 0 as filler. Each test writes that record by hand,
 * queues what random numbers and answers it needs before the call, and then reads the record, the
 * screen or the snapshots taken on the way. Most tests enter at a single step, while play_finals
 * is run once through preview, game days and crowning.
 */
#include "postseason/finals.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "postseason/play_offs.h"
#include "postseason/post_season_fixture.h"

namespace rl {
namespace {

using test::division_club;
using test::league_club;
using test::PostSeasonGame;

// Position 1 meets 4 and position 2 meets 3, so each case names one winner from either pair.
// Finalist 1 is the winner with the smaller position: winners 4 and 2 give the order 2, 4.
TEST(ChooseFinalists, LowerSemiFinalPositionGetsHomeAdvantage) {
  struct Case {
    int winner_1v4, winner_2v3, first, second;
  };
  const Case cases[] = {{1, 2, 1, 2}, {1, 3, 1, 3}, {4, 2, 2, 4}, {4, 3, 3, 4}};
  for (const Case& c : cases) {
    PostSeasonGame t;
    PostSeasonRecord& p = t.s().post;
    for (int i = 1; i <= 4; ++i) {
      p.league_semis.name[i] = league_club(i);
      // Strengths of 10 and 20 times the position tell both the position and the bracket a value
      // was copied from: 30 can only be league position 3, while 80 is qualification position 4.
      p.league_semis.strength[i] = static_cast<float>(10 * i);
      p.qualification_semis.name[i] = division_club(i);
      p.qualification_semis.strength[i] = static_cast<float>(20 * i);
    }
    p.league_semis.wins = {0, 0, 0, 0, 0};
    // Three wins mark a semi-final as won; the losers stay at 0.
    p.league_semis.wins[static_cast<size_t>(c.winner_1v4)] = 3;
    p.league_semis.wins[static_cast<size_t>(c.winner_2v3)] = 3;
    // The same positions win in both brackets, so one pair of expected values serves both.
    p.qualification_semis.wins = p.league_semis.wins;
    choose_finalists(t.g);
    SCOPED_TRACE(c.winner_1v4 * 10 + c.winner_2v3);
    EXPECT_EQ(p.league_finalists.name[1], league_club(c.first));
    EXPECT_EQ(p.league_finalists.name[2], league_club(c.second));
    EXPECT_EQ(p.league_finalists.strength[1], 10 * c.first);
    EXPECT_EQ(p.league_finalists.strength[2], 10 * c.second);
    EXPECT_EQ(p.qualification_finalists.name[1], division_club(c.first));
    EXPECT_EQ(p.qualification_finalists.strength[2], 20 * c.second);
  }
}

// Finals between league seeds 2 and 5 and, in the qualification, the clubs in the given
// qualification semi-final positions (1 = the league's 12th, 2..4 = division seeds).
struct PreviewGame : PostSeasonGame {
  // The seeds are indexed by position less one. With the default, positions 2, 3 and 4 hold
  // division seeds 1, 3 and 6; the leading 0 is not read, as position 1 belongs to the league's
  // 12th.
  PreviewGame(int q1, int q2, std::array<int, 4> division_seed_of = {0, 1, 3, 6}) {
    // Seeding comes first, and the names and strengths below are then written over its result.
    seed_play_offs(g);
    PostSeasonRecord& p = s().post;
    p.qualification_semis.name[1] = league_club(12);
    for (int i = 2; i <= 4; ++i) {
      p.qualification_semis.name[i] = division_club(division_seed_of[static_cast<size_t>(i - 1)]);
    }
    p.league_finalists.name = {"", league_club(2), league_club(5)};
    // Level strengths keep the favourite and underdog lines out unless a test sets others.
    p.league_finalists.strength = {0, 100, 100};
    p.qualification_finalists.name = {"", p.qualification_semis.name[q1],
                                      p.qualification_semis.name[q2]};
    p.qualification_finalists.strength = {0, 100, 100};
    fe.keep_snapshots(true);
    fe.answer("");
  }
  std::string run() {
    // The text comes from the first snapshot, the preview as it stood at its prompt, and not from
    // whatever the screen holds afterwards.
    finals_preview(g);
    return screen_text(fe.snapshots().at(0));
  }
};

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(FinalsPreview, FavouriteLineFollowsTheStrengths) {
  struct Case {
    float first, second;
    bool underdog, favourite;
  };
  // Finalist 1 has the home advantage in all three cases; only its strength against finalist 2's
  // picks the extra line. At 100 against 100 neither line may appear.
  const Case cases[] = {{90, 100, true, false}, {110, 100, false, true}, {100, 100, false, false}};
  for (const Case& c : cases) {
    PreviewGame t(1, 2);
    t.s().post.league_finalists.strength = {0, c.first, c.second};
    const std::string text = t.run();
    SCOPED_TRACE(c.first);
    EXPECT_TRUE(has(text, "Kotiedun finaalisarjaan saa Liiga02 ,\n"));
    EXPECT_EQ(has(text, "\nmutta joukkue lähteekin altavastaajana mukaan ja tarvitsee etua.\n"),
              c.underdog);
    EXPECT_EQ(has(text, "\njoka lähtee ennakkosuosikkina tuleviin otteluihin!\n"), c.favourite);
  }
}

TEST(FinalsPreview, SecondFinalistsManager) {
  {
    // Another club: manager CINT(.5 x 9) + 1 = 5, the half going to the even 4.
    PreviewGame t(1, 2);
    t.rng.push(0.5f);
    const std::string text = t.run();
    EXPECT_TRUE(has(text,
                    "Toinen Ravo-liigan loppuottelija on Liiga05 , jonka manageri\n"
                    "Valmentaja5 on piiskannut hyvin vauhtiin kuluvalla kaudella!\n"));
  }
  {
    PreviewGame t(1, 2);
    // Slot 5 is finalist 2 here, so the manager's own name replaces a drawn coach and no random
    // number is queued. Reaching the final already records silver.
    t.s().own_slot = 5;
    const std::string text = t.run();
    EXPECT_TRUE(has(text, "jonka manageri\nTesti Manageri on piiskannut hyvään vauhtiin.\n"));
    EXPECT_EQ(t.s().season_record[3].outcome, "HOPEA");
  }
  {
    // As finalist 1 the manager is not named; finalist 2 gets a coach from the list.
    PreviewGame t(1, 2);
    t.s().own_slot = 2;
    // CINT(0 x 9) + 1 = 1, the first coach.
    t.rng.push(0.0f);
    const std::string text = t.run();
    EXPECT_TRUE(has(text, "\nValmentaja1 on piiskannut hyvin vauhtiin kuluvalla kaudella!\n"));
    EXPECT_FALSE(has(text, "Testi Manageri"));
    EXPECT_EQ(t.s().season_record[3].outcome, "HOPEA");
  }
}

// The lines hang on two things: whether the league's 12th is a finalist, and which division seeds
// are. The expected texts show club names filled out to eight characters, so Div06 is followed by
// three blanks before any separator; at the end of a row the blanks are gone.
TEST(FinalsPreview, QualificationLinesDependOnWhoReachedTheFinal) {
  const std::string league_club_edge =
      "Liiga12 :lla on takana kova kausi liigassa, ja voisi olettaa\n";
  const std::string league_club_out = "Liigassa pelannut Liiga12  ei ole enää mukana.\n";
  const std::string hungry = "Liiga12 :n niputtanut ";
  const std::string division_winner = "Divarin runkosarjan voittanut ";
  const std::string average = "Divarissa kovin keskinkertaisesti pärjännyt ";
  const std::string bull = "Viimeisenä divarin jatkopeleihin ponnistanut ";
  struct Case {
    int q1, q2;
    // Element 0 is filler; the others go to positions 2, 3 and 4 in turn.
    std::array<int, 4> seeds;  // division seed in positions 2..4
    std::vector<std::string> shown;
    std::vector<std::string> not_shown;
  };
  const Case cases[] = {
      // The league's 12th against division seed 3.
      {1, 3, {0, 1, 3, 6}, {league_club_edge}, {league_club_out, hungry, division_winner, bull}},
      // Seed 1 against seed 6, who beat the league's 12th.
      {2,
       4,
       {0, 1, 3, 6},
       {league_club_out, "Kotiedun finaaliin saa siten Div01\n", hungry,
        "Liiga12 :n niputtanut Div06    lähtee todella nälkäisenä finaaliin!\n",
        "Divarin runkosarjan voittanut Div01    katselee myös himokkaasti\nliigan suuntaan.\n",
        "Viimeisenä divarin jatkopeleihin ponnistanut Div06   on härän\n"
        "vimmalla raivannut vastustajansa pois alta. Miten käynee nyt?\n"},
       {league_club_edge}},
      // Seed 5 as finalist 2 beat the league's 12th; seed 6 as finalist 1 gets no bull line.
      {3,
       4,
       {0, 2, 6, 5},
       {league_club_out, hungry,
        "Divarissa kovin keskinkertaisesti pärjännyt Div05    on yllättänyt\n"
        "kaikki jyräämällä vastuttamattomasti tietänsä ylemmälle sarjatasolle.\n"},
       {league_club_edge, division_winner, bull}},
  };
  for (const Case& c : cases) {
    // For the last case, q1 = 3 picks seed 6 and q2 = 4 picks seed 5. Position 4 is the one that
    // met the league's 12th in the semi-final, hence the line about having beaten it.
    PreviewGame t(c.q1, c.q2, c.seeds);
    const std::string text = t.run();
    SCOPED_TRACE(c.q1 * 10 + c.q2);
    for (const std::string& line : c.shown) {
      EXPECT_TRUE(has(text, line)) << line;
    }
    for (const std::string& line : c.not_shown) {
      EXPECT_FALSE(has(text, line)) << line;
    }
  }
}

TEST(FinalsPreview, OwnDivisionClubInTheQualificationFinal) {
  PreviewGame t(1, 3);
  t.s().own_series = 2;
  // Position 3 holds division seed 3 by default, so the own club is finalist 2.
  t.s().own_slot = 3;
  (void)t.run();
  EXPECT_EQ(t.s().season_record[3].outcome, "karsinnan finaali");
  EXPECT_EQ(t.fe.prompts()[0], "Returnia...");
}

TEST(Finals, FourWinsWithTheBetterSeedAtHomeInOddGames) {
  PreviewGame t(1, 3);
  PostSeasonRecord& p = t.s().post;
  p.league_finalists.wins = {0, 0, 0};
  p.qualification_finalists.wins = {0, 0, 0};
  // Must be queued ahead of the game days, since the preview draws before the first game.
  t.rng.push(0.3f);  // the preview's manager
  // League: finalist 2 wins games 1-3, finalist 1 games 4-7 (4-3). Qualification: finalist 1
  // sweeps 4-0 and is then drawn but not shown; a level qualification game on day 5 redraws.
  t.game_day("AH");
  t.game_day("HA");
  t.game_day("AH");
  t.game_day("AA");
  // The level game makes the whole day be drawn again from the next entry, so eight entries cover
  // seven days and this league result does not count.
  t.game_day("HQ");
  t.game_day("HH");
  t.game_day("AH");
  t.game_day("HH");
  // One answer for the preview and two for each of the seven days: after the list of games and
  // after the status.
  t.answers(1 + 7 * 2);
  play_finals(t.g);

  EXPECT_EQ(p.league_finalists.wins, (std::array<float, 3>{0, 4, 3}));
  EXPECT_EQ(p.qualification_finalists.wins, (std::array<float, 3>{0, 4, 0}));
  // One past the seventh and last game.
  EXPECT_EQ(p.game_number, 8);
  // One draw for the coach, then four for each of the eight entries, the redrawn day included.
  EXPECT_EQ(t.rng.draws(), 1 + 8 * 4);
  EXPECT_EQ(t.fe.inputs(), 15);

  // Snapshot 0 is the preview; day d has its games at 2d - 1 and its status at 2d, so day 4's
  // games are at 7 and day 5's status at 10.
  const Screen& game4 = t.fe.snapshots()[7];
  EXPECT_EQ(game4.row_text(1), "JA  4 . OTTELUT FINAALISARJOISSA OVAT:");
  // On an even day finalist 2 stands first, as the home side.
  EXPECT_EQ(game4.row_text(3), "Liiga05  - Liiga02");
  EXPECT_EQ(game4.row_text(4), "Div03    - Liiga12");
  EXPECT_EQ(t.fe.prompts()[7], "RETURNIA PELATAKSESI...");

  const Screen& status5 = t.fe.snapshots()[10];
  EXPECT_EQ(t.fe.prompts()[10], "Returnia...?");
  EXPECT_EQ(status5.row_text(1), "JA  5 . OTTELUT FINAALISARJOISSA OVAT:");
  EXPECT_EQ(status5.row_text(3), "Liiga02  - Liiga05");
  EXPECT_EQ(status5.row_text(4), "");  // the qualification final is over
  EXPECT_EQ(status5.row_text(7), test::zone_row("Liiga02  - Liiga05", " 4  -  0"));
  EXPECT_EQ(status5.row_text(9), "JA TILANTEET FINAALISARJOISSA OVAT:");
  // After five days finalist 1 has won games 4 and 5 against three for finalist 2.
  EXPECT_EQ(status5.row_text(11), test::zone_row("Liiga02  - Liiga05", " 2  -  3"));
  // The finished final keeps its line in the standings though its games are no longer listed.
  EXPECT_EQ(status5.row_text(12), test::zone_row("Liiga12  - Div03", " 4  -  0"));
  EXPECT_EQ(status5.cell(12, 1).color, 4);

  // The champion screen follows the last status.
  EXPECT_EQ(t.s().champion_by_season[3], league_club(2));
  EXPECT_EQ(t.s().qualification_winner_by_season[3], league_club(12));
}

struct ChampionGame : PostSeasonGame {
  // League final won by league_club(champion) over league_club(silver).
  ChampionGame(int champion, int silver) {
    PostSeasonRecord& p = s().post;
    p.league_finalists.name = {"", league_club(champion), league_club(silver)};
    p.league_finalists.wins = {0, 4, 2};
    p.qualification_finalists.name = {"", league_club(12), division_club(2)};
    // Finalist 2 wins here, so the qualification winner cannot simply be the first name.
    p.qualification_finalists.wins = {0, 3, 4};
  }
};

TEST(CrownChampion, HistoryAndTheChampionScreen) {
  ChampionGame t(1, 4);
  // The same club as champion of season 2 brings out the repeat line in season 3.
  t.s().champion_by_season[2] = league_club(1);
  crown_champion(t.g);
  EXPECT_EQ(t.s().champion_by_season[3], league_club(1));
  EXPECT_EQ(t.s().silver_by_season[3], league_club(4));
  EXPECT_EQ(t.s().qualification_winner_by_season[3], division_club(2));
  EXPECT_EQ(t.row(1), "JA RAVO-LIIGAN MESTARI ON...Liiga01");
  EXPECT_EQ(t.color_at(1, 1), 13);
  EXPECT_EQ(t.row(2), "joka voitti mestaruuden myös viime kaudella!!");
  EXPECT_EQ(t.row(3), "Mestarijoukkue voitti myös runkosarjan!");
  EXPECT_EQ(t.row(4), "TOISEKSI JÄI...Liiga04");
  // The manager's club won: gold, the mark and the board's words.
  EXPECT_EQ(t.row(5), "LLLOISTAVAA! Johtokunta onnittelee mestaruudesta!");
  EXPECT_EQ(t.s().season_record[3].outcome, "KULTA");
  EXPECT_EQ(t.s().own_champion_mark[3], league_club(1));
  EXPECT_EQ(t.s().own_silver_mark[3], "");
}

TEST(CrownChampion, SilverForTheOwnClubAndNoRepeatInTheFirstSeason) {
  ChampionGame t(3, 1);
  t.s().season = 1;
  // The preview normally writes this; crown_champion is called alone here and must leave it as it
  // is.
  t.s().season_record[1].outcome = "HOPEA";
  crown_champion(t.g);
  EXPECT_EQ(t.row(1), "JA RAVO-LIIGAN MESTARI ON...Liiga03");
  // With no repeat line and no regular season line, the runner-up moves up to row 2.
  EXPECT_EQ(t.row(2), "TOISEKSI JÄI...Liiga01");
  EXPECT_EQ(t.row(3), "LLLOISTAVAA! Johtokunta onnittelee hopeatilasta!");
  EXPECT_EQ(t.s().own_silver_mark[1], league_club(1));
  EXPECT_EQ(t.s().own_champion_mark[1], "");
  EXPECT_EQ(t.s().season_record[1].outcome, "HOPEA");
}

TEST(CrownChampion, ChampionBetPaysOnlyAStakeOnTheChampionsSlot) {
  struct Case {
    float team, stake, paid;
  };
  // A win pays stake times odds, 1000 x 3.5 = 3500, taking the money from 10000 to 13500. A zero
  // or negative stake on the right slot pays nothing and takes nothing.
  const Case cases[] = {{3, 1000, 3500}, {3, 0, 0}, {4, 1000, 0}, {3, -500, 0}};
  for (const Case& c : cases) {
    ChampionGame t(3, 4);
    t.s().money = 10000;
    t.s().champion_bet_team = c.team;
    t.s().champion_bet_stake = c.stake;
    t.s().champion_bet_odds[3] = 3.5f;
    // Odds on the losing finalist too, so that paying the bet on slot 4 would show as 2000.
    t.s().champion_bet_odds[4] = 2.0f;
    crown_champion(t.g);
    SCOPED_TRACE(c.team * 10000 + c.stake);
    EXPECT_EQ(t.s().money, 10000 + c.paid);
    EXPECT_EQ(has(t.text(), "\nVOITIT MESTARUUSVEIKKAUKSESSA! VOITTOSUMMASI ON  3500\n"),
              c.paid > 0);
    if (c.paid > 0) {
      EXPECT_EQ(t.row(3), "VOITIT MESTARUUSVEIKKAUKSESSA! VOITTOSUMMASI ON  3500");
      EXPECT_EQ(t.color_at(3, 1), 15);
    }
  }
}

}  // namespace
}  // namespace rl
