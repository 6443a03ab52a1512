/*
 * Exercises the post-season in two steps: season_summary alone on hand-set states, then
 * run_post_season from beginning to end. The summary tests compare screen rows, money, form and
 * counters with a table of expected values. The long test queues random values and empty answers
 * before the call, keeps copies of both tables, and afterwards compares champions, club exchange,
 * season record and screens with those copies and with each other. It therefore checks relations
 * that hold whichever way the games go, not fixed winners.
 */
#include "postseason/post_season.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>

#include "postseason/post_season_fixture.h"

namespace rl {
namespace {

using test::division_club;
using test::league_club;
using test::PostSeasonGame;

TEST(SeasonSummary, LinesFollowTheOwnSeason) {
  // `lines` holds the expected rows from row 1 downwards, and `money` is the gain on top of the
  // starting 1000.
  struct Case {
    int series, place;
    float peak, all_in, boom_league, boom_division;
    std::vector<std::string> lines;
    float money;
  };
  // The flags are set even where they must have no effect. Series 1, place 3 has boom_division = 1
  // and expects no boom line, because the boom of the other series doesn't count; series 2, place
  // 1 does the same with boom_league. Place 10 with peak = 1 gets no form line, while place 12
  // gets one ahead of the qualification line.
  const Case cases[] = {
      {1,
       3,
       1,
       0,
       0,
       1,
       {"Olemme Play-Offeissa mukana!", "Ja lisäksi olemme MAHTAVASSA VIREESSÄ!!"},
       0},
      {1,
       8,
       0,
       1,
       1,
       0,
       {"Olemme Play-Offeissa mukana!", "...mutta pelaajamme ovat TÄYSIN PUHKI!",
        "Kaupungissamme vallitsee JÄÄKIEKKOBUUMI!"},
       0},
      {1,
       10,
       1,
       0,
       0,
       0,
       {"Emme itse päässeet Play-Offeihin tänä vuonna, mutta", "muiden osalta pelit jatkuvat yhä!"},
       0},
      {1,
       12,
       1,
       0,
       0,
       0,
       {"Kuntomme on surkean kauden jälkeen viimein kohdallaan!!",
        "Joudumme osallistumaan hermojaraastavaan liigakarsintaan! AARGH!"},
       0},
      {2,
       1,
       1,
       0,
       1,
       0,
       {"Olemme Nousukarsinta-Playoffeissa mukana!", "Ja lisäksi olemme MAHTAVASSA VIREESSÄ!!",
        "Lisäksi voitimme divisioonan runkosarjan!"},
       200000},
      {2,
       4,
       0,
       1,
       0,
       1,
       {"Olemme Nousukarsinta-Playoffeissa mukana!", "...mutta pelaajamme ovat TÄYSIN PUHKI!",
        "Kaupungissamme vallitsee JÄÄKIEKKOBUUMI!", "Divisioonassa olimme ja pysymme!"},
       0},
      {2, 9, 1, 1, 0, 0, {"Divisioonassa olimme ja pysymme!"}, 0},
  };
  for (const Case& c : cases) {
    PostSeasonGame t;
    t.s().own_series = static_cast<float>(c.series);
    // The slot can stand for the place because the fixture gives each slot the position of its own
    // number.
    t.s().own_slot = static_cast<float>(c.place);
    t.s().strategy_peak = c.peak;
    t.s().strategy_all_in = c.all_in;
    t.s().boom_league = c.boom_league;
    t.s().boom_division = c.boom_division;
    t.s().money = 1000;
    // A value other than 0, so that the check below proves the summary clears it.
    t.s().promoted_slot = 5;
    // A colour different from the expected 8, which shows that the summary sets its own and
    // doesn't inherit the current one.
    t.con.color(3);
    season_summary(t.g);
    SCOPED_TRACE(c.series * 100 + c.place);
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(t.row(static_cast<int>(i) + 1), c.lines[i]);
    }
    // The row after the last expected line must be empty, so a surplus line fails too: with two
    // lines, row 3 is checked.
    EXPECT_EQ(t.row(static_cast<int>(c.lines.size()) + 1), "");
    EXPECT_EQ(t.color_at(1, 1), 8);
    EXPECT_EQ(t.s().money, 1000 + c.money);
    EXPECT_EQ(t.s().match_day, 46);
    EXPECT_EQ(t.s().promoted_slot, 0);
  }
}

TEST(SeasonSummary, ChristmasCupCostsForm) {
  for (float cup : {0.0f, 1.0f, 2.0f}) {
    // A fresh game for each value keeps one deduction from carrying over into the next. Just the
    // value 1 costs form, 10 - 4 = 6; both 0 and 2 leave it at 10.
    PostSeasonGame t;
    t.s().training_form = 10;
    t.s().christmas_cup = cup;
    season_summary(t.g);
    EXPECT_EQ(t.s().training_form, cup == 1 ? 6 : 10) << cup;
  }
}

std::string trim(std::string s) {
  // For a string of blanks find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
  // string is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The whole post-season with the places set by hand, RETURN for every wait and a few
// different random streams.
TEST(RunPostSeason, WholeRunLeavesAConsistentSeason) {
  struct Case {
    int series, slot, warm_up;
  };
  // Between them the cases put the manager in the play-offs, in league place 10, in the league's
  // 12th place and in the division. `warm_up` is how many values are queued ahead of the run.
  const Case cases[] = {{1, 2, 0},  {1, 10, 3}, {1, 12, 5}, {2, 1, 7},
                        {2, 5, 11}, {1, 1, 13}, {2, 3, 17}};
  for (const Case& c : cases) {
    PostSeasonGame t;
    SCOPED_TRACE(c.series * 100 + c.slot);
    // The champion and pairings checks read earlier screens, so snapshots must be on before the
    // run.
    t.fe.keep_snapshots(true);
    for (int slot = 1; slot <= 12; ++slot) {
      // League strengths run from 156 down to 112 and division strengths from 107 to 74, so each
      // league club starts stronger than each division club.
      t.s().league.strength[slot] = static_cast<float>(160 - 4 * slot);
      t.s().division.strength[slot] = static_cast<float>(110 - 3 * slot);
      // Points in slot order, so that the table screens at the start rank place = slot.
      t.s().league.points[slot] = static_cast<float>(100 - 2 * slot);
      t.s().division.points[slot] = static_cast<float>(100 - 2 * slot);
    }
    t.s().own_series = static_cast<float>(c.series);
    t.s().own_slot = static_cast<float>(c.slot);
    // Fetched after own_series is set, since that decides the table. It is a reference, so the
    // writes below land in the game state.
    TeamTable& own = own_table(t.s());
    own.wins[c.slot] = 20;
    own.ties[c.slot] = 4;
    own.losses[c.slot] = 20;
    own.goals_for[c.slot] = 150;
    own.goals_against[c.slot] = 140;
    t.s().money = 50000;
    for (int i = 0; i < c.warm_up; ++i) {
      // Stays in the range 0 to below 1: the longest warm-up ends at 16/17.
      t.rng.push(static_cast<float>(i) / 17.0f);
    }
    // Real copies, as the run may exchange names and strengths between the tables. The own name
    // and strength are saved for the same reason.
    const TeamTable league_before = t.s().league;
    const TeamTable division_before = t.s().division;
    const std::string own_name = own_team_name(t.s());
    const float own_strength = own.strength[c.slot];
    t.answers(400);

    run_post_season(t.g);

    const GameState& s = t.s();
    EXPECT_EQ(s.match_day, 46);
    EXPECT_EQ(s.new_season_pending, 1);
    EXPECT_GE(t.rng.reseeds(), 1);

    // Champion and silver are two different play-off clubs; the champion is the one named
    // on the champion screen.
    const std::string champion = s.champion_by_season[3];
    const std::string silver = s.silver_by_season[3];
    // Slot 0 is skipped, so the range covers slots 1 to 8, which are the eight best places here.
    const std::set<std::string> play_off_clubs(league_before.name.begin() + 1,
                                               league_before.name.begin() + 9);
    EXPECT_TRUE(play_off_clubs.count(champion));
    EXPECT_TRUE(play_off_clubs.count(silver));
    EXPECT_NE(champion, silver);
    // Without this flag the loop would pass silently if no champion screen had been shown.
    bool announced = false;
    for (size_t i = 0; i < t.fe.snapshots().size(); ++i) {
      const std::string first = t.fe.snapshots()[i].row_text(1);
      if (first.rfind("JA RAVO-LIIGAN MESTARI ON...", 0) == 0) {
        // Club names are padded to eight characters but the row text ends without the blanks,
        // hence the trim.
        EXPECT_EQ(first, "JA RAVO-LIIGAN MESTARI ON..." + trim(champion));
        announced = true;
        break;
      }
    }
    EXPECT_TRUE(announced);
    EXPECT_EQ(s.regular_winner_by_season[3], league_club(1));

    // Exactly one club moved each way, or none.
    std::vector<std::string> new_in_league;
    for (int slot = 1; slot <= 12; ++slot) {
      // Club names are unique, so a name absent from the old league table belongs to a newcomer.
      if (std::find(league_before.name.begin() + 1, league_before.name.end(),
                    s.league.name[slot]) == league_before.name.end()) {
        new_in_league.push_back(s.league.name[slot]);
      }
    }
    // "EI" marks a season without an exchange. Both name tables must then match the copies slot by
    // slot, not merely hold the same clubs.
    if (s.promoted_by_season[3] == "EI") {
      EXPECT_EQ(s.relegated_by_season[3], "EI");
      EXPECT_TRUE(new_in_league.empty());
      EXPECT_EQ(s.promoted_slot, 0);
      EXPECT_EQ(s.league.name, league_before.name);
      EXPECT_EQ(s.division.name, division_before.name);
    } else {
      // ASSERT rather than EXPECT, because the next line reads element 0.
      ASSERT_EQ(new_in_league.size(), 1u);
      EXPECT_EQ(new_in_league[0], s.promoted_by_season[3]);
      EXPECT_EQ(s.league.name[12], s.promoted_by_season[3]);
      EXPECT_EQ(s.relegated_by_season[3], league_club(12));
      // promoted_slot is the division slot the winner left, now taken by the relegated club. If
      // Div05 wins, it is 5: league slot 12 holds Div05 and division slot 5 holds Liiga12.
      EXPECT_EQ(s.division.name[static_cast<size_t>(s.promoted_slot)], league_club(12));
      EXPECT_EQ(s.qualification_winner_by_season[3], s.promoted_by_season[3]);
    }

    // The record is the regular season's, before any post-season change.
    const SeasonRecord& r = s.season_record[3];
    EXPECT_EQ(r.series_text, c.series == 1 ? "liiga  " : "div.   ");
    EXPECT_EQ(r.team_name, own_name);
    EXPECT_EQ(r.wins, 20);
    EXPECT_EQ(r.ties, 4);
    EXPECT_EQ(r.losses, 20);
    EXPECT_EQ(r.goals_for, 150);
    EXPECT_EQ(r.goals_against, 140);
    // From the points set above: slot 10 gives 80.
    EXPECT_EQ(r.points, 100 - 2 * c.slot);
    EXPECT_EQ(r.position, c.slot);
    EXPECT_EQ(r.strength, own_strength);

    // The outcome text agrees with the history.
    const bool own_champion = champion == own_name && c.series == 1;
    EXPECT_EQ(s.own_champion_mark[3], own_champion ? own_name : "");
    EXPECT_EQ(r.outcome == "KULTA", own_champion);
    EXPECT_EQ(s.own_silver_mark[3] == own_name, c.series == 1 && silver == own_name);
    EXPECT_EQ(s.own_regular_winner_mark[3], c.series == 1 && c.slot == 1 ? own_name : "");
    if (c.series == 1 && c.slot <= 8) {
      const std::set<std::string> league_outcomes{"1/4f.", "Semif.", "HOPEA", "KULTA"};
      EXPECT_TRUE(league_outcomes.count(r.outcome)) << r.outcome;
      // A lower bound: a play-off club must end with at least 175000.
      EXPECT_GE(s.money, 50000 + 125000);
    } else if (c.series == 1 && c.slot == 12) {
      EXPECT_EQ(r.outcome, s.relegated_by_season[3] == own_name ? "Putoaminen" : "Sarj. säil.");
      EXPECT_EQ(s.own_relegated_mark[3], s.relegated_by_season[3] == own_name ? own_name : "");
      EXPECT_EQ(own_team_name(s), own_name);  // the manager followed his club
    } else if (c.series == 1) {
      EXPECT_EQ(r.outcome, "");
    } else {
      const bool promoted = s.promoted_by_season[3] == own_name;
      EXPECT_EQ(r.outcome == "Sarjanousu", promoted);
      // A promoted manager changes series with his club, so the name looked up through the new
      // series and slot must still be the old one.
      EXPECT_EQ(s.own_series, promoted ? 1 : 2);
      EXPECT_EQ(own_team_name(s), own_name);
      const std::set<std::string> qualification_outcomes{"karsinta 1/4f.", "karsinta sf.",
                                                         "karsinnan finaali", "Sarjanousu"};
      EXPECT_EQ(qualification_outcomes.count(r.outcome), c.slot <= 6 ? 1u : 0u) << r.outcome;
      // Only the division's regular-season win pays; a promoted club sits in place 12.
      EXPECT_EQ(s.money, 50000 + (c.slot == 1 ? 200000 : 0));
    }

    // The pairings follow the summary on the screen that waits for "Returnia....".
    const Screen* pairings = t.screen_at("Returnia....");
    // screen_at returns null when no prompt matches, so stop here before the dereference.
    ASSERT_NE(pairings, nullptr);
    const std::string text = PostSeasonGame::screen_text(*pairings);
    // screen_text ends each row with a newline, so the double newline demands an empty row between
    // heading and first pair.
    EXPECT_NE(text.find("JA VASTAKKAIN PLAY-OFFIEN 1. KIERROKSELLA OVAT:\n\nLiiga01  - Liiga08\n"),
              std::string::npos);
    const std::string first_line =
        c.series == 1
            ? (c.slot <= 8    ? "Olemme Play-Offeissa mukana!"
               : c.slot <= 11 ? "Emme itse päässeet Play-Offeihin tänä vuonna, mutta"
                              : "Joudumme osallistumaan hermojaraastavaan liigakarsintaan! AARGH!")
            : (c.slot <= 6 ? "Olemme Nousukarsinta-Playoffeissa mukana!"
                           : "Divisioonassa olimme ja pysymme!");
    EXPECT_EQ(pairings->row_text(1), first_line);
    // screen_at accepts a partial match; this requires a prompt row equal to the whole text.
    EXPECT_NE(std::find(t.fe.prompts().begin(), t.fe.prompts().end(), "Returnia...."),
              t.fe.prompts().end());
  }
}

}  // namespace
}  // namespace rl
