/*
 * Scripts the random draws and the player's key presses, runs one whole news round for the league
 * or the division, then checks club strengths, money, the number of draws and the screen rows.
 * Clubs are handled in slot order from a single stream of draws, so the pushes must follow the
 * same order and every quiet club still needs its share. News items work on the running strength,
 * so an earlier gain or loss decides whether a later item applies. Screens are read from
 * snapshots, which have to be switched on before the news runs.
 */
#include "postseason/news.h"

#include <gtest/gtest.h>

#include "postseason/post_season_fixture.h"

namespace rl {
namespace {

using test::division_club;
using test::league_club;
using test::PostSeasonGame;

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Twelve draws that leave any league club alone (item 6 takes no draw).
void quiet_league_club(PostSeasonGame& t) {
  // The order matters because each position feeds a particular item. The ninth draw fires its item
  // when low (0.1 in a case below) and the tenth when high (0.9), hence 0.6 and 0.4 here. An item
  // that takes an extra draw shifts everything after it.
  t.rng.push(0.05f, 0.8f, 0.4f, 0.5f, 0.9f, 0.8f, 0.8f, 0.5f, 0.6f, 0.4f, 0.5f, 0.5f);
}
// Six draws that leave any division club alone (items 1 and 2 take none).
void quiet_division_club(PostSeasonGame& t) {
  t.rng.push(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
}

// The gains add up from separate rewards. The title is worth 25, silver 15, and the regular-season
// places 12, 10, 9 and 7, with 5 for places five to eight. So slot 1 gets 25 + 12 = 37 in the
// second case and slot 6 gets 25 + 5 = 30 in the third. The own club is paid instead: 900000 for
// silver plus 650000 for first place makes 1550000.
TEST(LeagueNews, PrizeMoneyToTheOwnClubStrengthToTheOthers) {
  struct Case {
    int own_series, champion, silver;
    float money;
    // Indexed by slot from 1 to 12; element 0 only pads the array.
    std::array<float, 13> gain;
  };
  const Case cases[] = {
      // Own club in slot 1: champion and regular-season winner, both paid.
      {1, 1, 2, 2150000, {0, 0, 25, 9, 7, 5, 5, 5, 5, 0, 0, 0, 0}},
      // Own club in the division: no money; the league's winners get strength.
      {2, 1, 2, 0, {0, 37, 25, 9, 7, 5, 5, 5, 5, 0, 0, 0, 0}},
      // Own club 1st but silver; the 6th club took the title.
      {1, 6, 1, 1550000, {0, 0, 10, 9, 7, 5, 30, 5, 5, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    PostSeasonGame t;
    t.fe.keep_snapshots(true);
    t.s().own_series = static_cast<float>(c.own_series);
    t.s().money = 0;
    // Index 3 has to be the season the fixture is in, since the news looks up the medallists there
    // by name.
    t.s().champion_by_season[3] = league_club(c.champion);
    t.s().silver_by_season[3] = league_club(c.silver);
    for (int slot = 1; slot <= 12; ++slot) {
      t.s().league.strength[slot] = 1000;  // above every chance threshold
      quiet_league_club(t);
    }
    t.answers(4);
    league_news(t.g);
    SCOPED_TRACE(c.champion);
    EXPECT_EQ(t.s().money, c.money);
    for (int slot = 1; slot <= 12; ++slot) {
      EXPECT_EQ(t.s().league.strength[slot], 1000 + c.gain[static_cast<size_t>(slot)]) << slot;
    }
    EXPECT_EQ(t.fe.inputs(), 4);
    // Twelve clubs with twelve draws each; handing out the rewards takes none.
    EXPECT_EQ(t.rng.draws(), 144);
    // A snapshot is kept for each wait for input, so index 0 is the reward screen and index 1 the
    // chance news.
    const Screen& rewards = t.fe.snapshots()[0];
    EXPECT_EQ(rewards.row_text(1), "***LIIGAUUTISIA***");
    EXPECT_EQ(rewards.cell(1, 1).color, 14);
    EXPECT_EQ(rewards.cell(2, 1).color, 8);
    // Covers the first two cases. The rows are the same in both, although the own club is paid in
    // one and not in the other.
    if (c.champion == 1) {
      EXPECT_EQ(rewards.row_text(2), "Liiga01  nettoaa mestaruudestaan 1500000 pekkaa!");
      EXPECT_EQ(rewards.row_text(3), "Liiga01  saa runkosarjan voitosta 650000 pekkaa!");
      EXPECT_EQ(rewards.row_text(4), "Liiga02  nettoaa kakkossijastaan 900000 pekkaa!");
      EXPECT_EQ(rewards.row_text(5), "Liiga02  saa runkosarjan 2. sijastaan 400000 pekkaa!");
      EXPECT_EQ(rewards.row_text(6), "Liiga03  saa runkosarjan 3. sijastaan 300000 pekkaa!");
      EXPECT_EQ(rewards.row_text(7), "Liiga04  saa runkosarjan 4. sijastaan 200000 pekkaa!");
      EXPECT_EQ(rewards.row_text(8), "Liiga05  saa playoff-bonuksen (125000 pekkaa).");
      EXPECT_EQ(rewards.row_text(12), "?");
    }
  }
}

TEST(LeagueNews, ChanceItemsActOnTheStrengthLeftByTheEarlierOnes) {
  // The draws are slot 1's script alone: twelve values, or thirteen when item 12 fires and needs
  // one for its amount. The lines hold what follows the padded club name.
  struct Case {
    float strength;
    int place;
    std::vector<float> draws;
    float after;
    std::vector<std::string> lines;
  };
  // In the first case the second loss is 45, giving 251 - 45 = 206. In the last, a draw of 0.0
  // makes item 12 take its minimum of 5, and the final 0.9 then adds 55: 100 - 5 + 55 = 150.
  const Case cases[] = {
      // 450 loses 199; then 251 is not above 300 but still above 250.
      {450,
       1,
       {0.5f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f, 0.1f, 0.9f, 0.6f, 0.4f, 0.5f, 0.5f},
       206,
       {" kaatuu sisäisiin riitoihin! Pelaajat kävelevät ulos!",
        " menettää useita pelaajiaan ulkomaille."}},
      // 205 is below item 4's limit, but a club outside the play-offs sells players.
      {205,
       10,
       {0.5f, 0.1f, 0.4f, 0.1f, 0.1f, 0.8f, 0.8f, 0.5f, 0.6f, 0.4f, 0.5f, 0.5f},
       175,
       {" ei päässyt play-offeihin ja myy pelaajiaan konkurssin uhatessa!"}},
      // A weak play-off club gains experience without a draw; 170 is then too strong for item 7.
      {150,
       3,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f, 0.9f, 0.6f, 0.4f, 0.5f, 0.5f},
       170,
       {":n nuori joukkue saa rutkasti kokemusta Play-offeista!"}},
      {130,
       9,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f, 0.9f, 0.6f, 0.4f, 0.5f, 0.5f},
       142,
       {" saa uuden sponsorin joka ostaa joukkueelle uusia pelaajia!"}},
      {110,
       9,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.8f, 0.1f, 0.9f, 0.6f, 0.4f, 0.5f, 0.5f},
       193,
       {" saa uuden, RIKKAAN sponsorin joka ostaa joukkueelle uusia pelaajia!",
        " lähtee tosissaan mukaan mestaruustaistoon rahan voimalla!"}},
      {100,
       10,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.8f, 0.8f, 0.5f, 0.1f, 0.9f, 0.5f, 0.5f},
       97,
       {":n veteraanipelaajia siirtyy eläkkeelle.",
        ":n juniorityö tuottaa lupaavan nuoren tähden!"}},
      // Item 12 takes a second draw for its amount: CINT(.999 x 15) + 5 = 20.
      {100,
       10,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.8f, 0.8f, 0.5f, 0.6f, 0.4f, 0.9f, 0.999f, 0.5f},
       80,
       {":n pelaajia siirtyy muihin joukkueisiin rahan voimalla!"}},
      {100,
       10,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.8f, 0.8f, 0.5f, 0.6f, 0.4f, 0.9f, 0.0f, 0.9f},
       150,
       {":n pelaajia siirtyy muihin joukkueisiin rahan voimalla!", " antaa rahan palaa kunnolla!"}},
  };
  for (const Case& c : cases) {
    PostSeasonGame t;
    // As the own club, slot 1 gets its place rewards in money, so only the chance items move its
    // strength. Otherwise place 1 would add 12 to the first case.
    t.s().own_slot = 1;
    // Slot 1 trades places with another slot, which keeps every place taken exactly once. For
    // place 1 both lines write the same value.
    t.s().league.position[1] = static_cast<float>(c.place);
    t.s().league.position[static_cast<size_t>(c.place)] = 1;
    t.s().league.strength[1] = c.strength;
    for (int slot = 2; slot <= 12; ++slot) {
      t.s().league.strength[slot] = 1000;
    }
    // The medals go to other clubs, so no title or silver reward reaches slot 1.
    t.s().champion_by_season[3] = league_club(12);
    t.s().silver_by_season[3] = league_club(11);
    t.s().money = 0;
    // Slot 1's draws go in first because its news comes first; the eleven quiet clubs follow.
    for (float d : c.draws) {
      t.rng.push(d);
    }
    for (int slot = 2; slot <= 12; ++slot) {
      quiet_league_club(t);
    }
    t.answers(4);
    t.fe.keep_snapshots(true);
    league_news(t.g);
    SCOPED_TRACE(c.strength);
    EXPECT_EQ(t.s().league.strength[1], c.after);
    // Every club used exactly its draws: the script ran out just as the news ended.
    EXPECT_EQ(t.rng.remaining(), 0u);
    EXPECT_EQ(t.rng.draws(), static_cast<int>(c.draws.size()) + 11 * 12);
    const std::string chance = PostSeasonGame::screen_text(t.fe.snapshots()[1]);
    for (const std::string& line : c.lines) {
      // The newlines on both sides make the match cover a full row, not just part of a longer
      // message.
      EXPECT_TRUE(has(chance, "\nLiiga01 " + line + "\n")) << line;
    }
  }
}

TEST(LeagueNews, StarLeavesForTheNhl) {
  PostSeasonGame t;
  t.fe.keep_snapshots(true);
  t.s().star_event = 1;
  t.answers(4);
  league_news(t.g);
  const Screen& chance = t.fe.snapshots()[1];
  const std::string text = PostSeasonGame::screen_text(chance);
  EXPECT_TRUE(has(text, "Ossi Venkula poistuu kotoisasta liigasta NHL-kaukaloihin.\n"));
}

// promoted_slot holds the division slot of the club that came down, with 0 for none. That slot has
// its own losses and skips those of clubs that missed promotion.
TEST(DivisionNews, RelegatedClubLosesPlayersAndIsSpared) {
  for (float promoted : {4.0f, 0.0f}) {
    PostSeasonGame t;
    t.fe.keep_snapshots(true);
    t.s().promoted_slot = promoted;
    t.s().division.name[4] = league_club(7);  // came down from the league
    t.s().division.strength[4] = 200;
    // 170 suffers both losses, 170 - 20 - 40 = 110, while 130 suffers only the first and also ends
    // at 110. 120 is too weak for either.
    t.s().division.strength[2] = 170;
    t.s().division.strength[3] = 130;
    t.s().division.strength[5] = 120;
    // A relegated club uses two draws more, 74 in all against 72. Pushing them without one would
    // leave two over and fail the remaining() check.
    if (promoted != 0) {
      t.rng.push(0.5f, 0.5f);
    }
    for (int slot = 1; slot <= 12; ++slot) {
      quiet_division_club(t);
    }
    t.answers(2);
    division_news(t.g);
    SCOPED_TRACE(promoted);
    EXPECT_EQ(t.rng.remaining(), 0u);
    EXPECT_EQ(t.fe.inputs(), 2);
    EXPECT_EQ(t.s().division.strength[2], 110);
    EXPECT_EQ(t.s().division.strength[3], 110);
    EXPECT_EQ(t.s().division.strength[5], 120);
    const Screen& screen = t.fe.snapshots()[0];
    EXPECT_EQ(screen.row_text(1), "***DIVISIOONAUUTISIA***");
    // Strength 140 comes out on both paths, so only the rows show which set of losses was applied.
    if (promoted != 0) {
      // 200 - 40 = 160, still above 130: another 20; not aiming to go up.
      EXPECT_EQ(t.s().division.strength[4], 140);
      EXPECT_EQ(screen.row_text(2),
                "Divisioonaan tippunut Liiga07  menettää rutkasti pelaajiansa liigaan.");
      EXPECT_EQ(screen.row_text(3), "Divisioonaan tippunut Liiga07  menettää pelaajiansa liigaan.");
      EXPECT_EQ(screen.row_text(4), "Nousua tavoitellut Div02    ei onnistunut-pelaajat lähtevät!");
      EXPECT_EQ(screen.row_text(5), "Nousua tavoitellut Div02    ei onnistunut-pelaajat lähtevät!");
      EXPECT_EQ(screen.row_text(6), "Nousua tavoitellut Div03    ei onnistunut-pelaajat lähtevät!");
      EXPECT_EQ(screen.row_text(7), "?");
    } else {
      // No slot is spared when nobody came down: 200 - 20 - 40.
      EXPECT_EQ(t.s().division.strength[4], 140);
      EXPECT_FALSE(has(PostSeasonGame::screen_text(screen), "Divisioonaan tippunut"));
      EXPECT_EQ(screen.row_text(2), "Nousua tavoitellut Div02    ei onnistunut-pelaajat lähtevät!");
      EXPECT_EQ(screen.row_text(5), "Nousua tavoitellut Liiga07  ei onnistunut-pelaajat lähtevät!");
    }
  }
}

TEST(DivisionNews, ChanceItemsOfAWeakClub) {
  PostSeasonGame t;
  t.fe.keep_snapshots(true);
  // 60 starts below the third item's limit of 62, but the two sponsors lift it to 81 first. The
  // third draw is used up without effect.
  t.s().division.strength[1] = 60;
  // +8 (68), +13 (81), not below 62, -15 (66), +45 (111), -8 (103)
  t.rng.push(0.7f, 0.6f, 0.9f, 0.6f, 0.95f, 0.6f);
  for (int slot = 2; slot <= 12; ++slot) {
    quiet_division_club(t);
  }
  t.answers(2);
  division_news(t.g);
  EXPECT_EQ(t.s().division.strength[1], 103);
  const Screen& screen = t.fe.snapshots()[0];
  EXPECT_EQ(screen.row_text(2), "Div01   saa uuden sponsorin!");
  EXPECT_EQ(screen.row_text(3), "Div01   saa uuden, hyvän sponsorin!");
  EXPECT_EQ(screen.row_text(4), "Liigajoukkueet värväävät Div01   :n pelaajia!");
  EXPECT_EQ(screen.row_text(5),
            "Div01    kuluttaa todella paljon rahaa! Uusia pelaajia ostetaan roimasti!");
  EXPECT_EQ(screen.row_text(6), "Div01   :n veteraanipelaajia lopettaa uransa.");
  // The prompt comes straight after the fifth message, which shows that the third item printed
  // nothing.
  EXPECT_EQ(screen.row_text(7), "?");
}

// The rescue runs after the chance items and covers both series. Slot 3 starts above the limit and
// qualifies only because its veterans retire first.
TEST(DivisionNews, NewOwnerRescuesClubsAtThirtyFiveOrLess) {
  PostSeasonGame t;
  t.fe.keep_snapshots(true);
  t.s().league.strength[9] = 35;
  t.s().league.strength[10] = 36;
  t.s().division.strength[1] = 30;
  t.s().division.strength[2] = 36;
  t.s().division.strength[3] = 38;
  for (int slot = 1; slot <= 12; ++slot) {
    if (slot == 3) {
      t.rng.push(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f);  // veterans retire: 38 - 8 = 30
    } else {
      quiet_division_club(t);
    }
  }
  t.answers(2);
  division_news(t.g);
  // The rescue sets strength to 45 rather than adding to it: 35 and 30 both end there, while 36 is
  // left alone.
  EXPECT_EQ(t.s().league.strength[9], 45);
  EXPECT_EQ(t.s().league.strength[10], 36);
  EXPECT_EQ(t.s().division.strength[1], 45);
  EXPECT_EQ(t.s().division.strength[2], 36);
  EXPECT_EQ(t.s().division.strength[3], 45);
  const std::string text = PostSeasonGame::screen_text(t.fe.snapshots()[1]);
  const std::string rescue = " on luopumassa sarjapaikasta kun uusi omistaja pelastaa joukkueen!";
  // One joined string also fixes the order: division clubs by slot, then league clubs, with
  // nothing between them or before the prompt.
  EXPECT_TRUE(has(text, "\n" + division_club(1) + rescue + "\n" + division_club(3) + rescue + "\n" +
                            league_club(9) + rescue + "\n?\n"));
  EXPECT_FALSE(has(text, league_club(10) + rescue));
}

}  // namespace
}  // namespace rl
