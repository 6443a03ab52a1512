/*
 * Plays visits to player_market, which opens on the buyer's screen and moves between buying and
 * selling on "99". A deal draws one random number for the player's strength, changes the money and
 * the strength in the club's own series table, waits for an answer, and shows a screen again.
 * Closed transfers or a refusal by the board end the visit after a single wait. Queued answers
 * must follow this order exactly, and the numbered snapshots show which screen was up at each
 * input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/action_fixture.h"
#include "actions/actions.h"
#include "platform/numbers.h"

namespace rl {
namespace {

using test::ActionGame;

// Buying prices, with tier n at index n - 1. The selling prices differ, for example 60000 instead
// of 145000 for tier 1.
const std::vector<std::string> kBuyLines = {
    "1. Ykkösdivisioonan vakiopelaaja, 145000 pekkaa",
    "2. Ykkösdivisioonan huippupelaaja, 215000 pekkaa",
    "3. Perustason liigapelaaja, 280000 pekkaa",
    "4. Huipputason liigapelaaja, 370000 pekkaa",
    "5. Ulkomailla pelaava kotimainen ammattilaiskiekkoilija, 580000 pekkaa",
    "6. Ulkomaalaisvahvistus (taidoista ei tarkkaa tietoa), 530000 pekkaa",
    "7. NHL-tasoinen ulkomaalaisvahvistus, 1000000 pekkaa",
};

// The buyer's screen lists each tier the money reaches, tested line by line.
TEST(PlayerMarket, BuyerListsTheTiersTheMoneyReaches) {
  struct Case {
    float money;
    std::vector<int> tiers;
  };
  // Prices do not rise steadily with the tier: 550000 reaches tier 6 at 530000 but not tier 5 at
  // 580000, so the list has a gap in its numbers.
  const Case cases[] = {
      {144999, {}},
      {145000, {1}},
      {369999, {1, 2, 3}},
      {550000, {1, 2, 3, 4, 6}},
      {580000, {1, 2, 3, 4, 5, 6}},
      {1000000, {1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(format_number(c.money));
    ActionGame t;
    t.s().money = c.money;
    t.fe.answer("");
    player_market(t.g);
    EXPECT_EQ(t.row(1), "Pelaajamarkkinat! (OSTAJAN MARKKINAT)");
    std::string balance = "Pankkitilinne saldo:" + format_number(c.money);
    balance.pop_back();  // the row is read without its trailing blank
    EXPECT_EQ(t.row(6), balance);
    // Lines are packed from row 8 whatever their tier numbers, so with 550000 tier 6 stands on row
    // 12, right under tier 4.
    for (size_t k = 0; k < c.tiers.size(); ++k) {
      EXPECT_EQ(t.row(8 + static_cast<int>(k)), kBuyLines[c.tiers[k] - 1]);
      EXPECT_EQ(t.color_at(8 + static_cast<int>(k), 1), 8);
    }
    // One blank row separates the list from the prompt: row 9 when nothing is affordable, row 16
    // when seven tiers are listed.
    const int prompt_row = 9 + static_cast<int>(c.tiers.size());
    EXPECT_EQ(t.row(prompt_row - 1), "");
    EXPECT_EQ(t.row(prompt_row),
              c.tiers.empty() ? "Mitä haluatte?" : "Ja mitä saisi olla, herra Testi");
    EXPECT_EQ(t.color_at(prompt_row, 1), 12);
    EXPECT_EQ(t.fe.answers_left(), 0u);
  }
}

// Each tier's price and its strength draw CINT(RND * span) + base at the ends of the range
// and at a half that rounds to even.
TEST(PlayerMarket, EachTierHasItsPriceAndStrengthDraw) {
  struct Case {
    bool buying;
    int tier;
    float price;
    float draw;
    float strength;
  };
  // Tier 1 adds a base of 1 to a draw over a span of 3: 0.5 gives 1.5, rounded to 2, so 3; 0.99
  // gives 2.97, rounded to 3, so 4. Tier 7 is wider when bought, up to 26, than when sold, up to
  // 23.
  const Case cases[] = {
      {true, 1, 145000, 0.0f, 1},    {true, 1, 145000, 0.5f, 3},  // 1.5 rounds to 2
      {true, 1, 145000, 0.99f, 4},   {true, 2, 215000, 0.99f, 6},   {true, 3, 280000, 0.5f, 5},
      {true, 3, 280000, 0.99f, 8},  // 2.5 rounds to 2
      {true, 4, 370000, 0.99f, 11},  {true, 5, 580000, 0.0f, 10},   {true, 5, 580000, 0.99f, 14},
      {true, 6, 530000, 0.99f, 18},  {true, 7, 1000000, 0.0f, 16},  {true, 7, 1000000, 0.99f, 26},
      {false, 1, 60000, 0.99f, 4},   {false, 2, 90000, 0.0f, 2},    {false, 3, 110000, 0.99f, 8},
      {false, 4, 160000, 0.99f, 11}, {false, 5, 280000, 0.99f, 14}, {false, 6, 265000, 0.0f, 2},
      {false, 6, 265000, 0.99f, 18}, {false, 7, 500000, 0.0f, 16},  {false, 7, 500000, 0.99f, 23},
      {false, 7, 500000, 0.5f, 20},  // 3.5 rounds to 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.buying ? "buy" : "sell") + " tier " + std::to_string(c.tier) +
                 " draw " + format_number(c.draw));
    ActionGame t;
    const float money = 2000000;
    t.s().money = money;
    // Above the board's league floor of 130, so the sale itself is never refused here.
    t.s().league.strength[1] = 150;
    t.rng.push(c.draw);
    t.fe.keep_snapshots(true);
    if (!c.buying) {
      t.fe.answer("99");
    }
    // The tier, the wait after the deal, and one answer for the screen that follows. After a tier
    // 7 sale at 0.99 the strength is 127, so that last answer ends the board's refusal instead of
    // leaving the seller's screen.
    t.fe.answer(std::to_string(c.tier), "", "");
    player_market(t.g);
    EXPECT_EQ(t.rng.draws(), 1);
    if (c.buying) {
      EXPECT_EQ(t.s().money, money - c.price);
      EXPECT_EQ(t.s().league.strength[1], 150 + c.strength);
      // The deal's message stands before the wait, which is input 1 when buying and input 2 when
      // selling because "99" came first.
      EXPECT_EQ(t.line_before_question(1),
                "Pelaaja tuo " + format_number(c.strength) + " lisää voimaa joukkueeseenne!");
    } else {
      EXPECT_EQ(t.s().money, money + c.price);
      EXPECT_EQ(t.s().league.strength[1], 150 - c.strength);
      EXPECT_EQ(t.line_before_question(2),
                "Pelaaja vie " + format_number(c.strength) + " voimaa joukkueestanne!");
    }
    EXPECT_EQ(t.fe.answers_left(), 0u);
  }
}

TEST(PlayerMarket, ATierTheMoneyDoesNotReachDoesNothing) {
  ActionGame t;
  // Enough for tier 6 at 530000 but 30000 short of tier 5, so an affordable higher number must not
  // let tier 5 through.
  t.s().money = 550000;
  t.s().league.strength[1] = 150;
  t.fe.keep_snapshots(true);
  // No wait follows the ignored tier, so the empty answer goes straight to the redrawn screen and
  // leaves.
  t.fe.answer("5", "");
  player_market(t.g);
  EXPECT_EQ(t.rng.draws(), 0);
  EXPECT_EQ(t.s().money, 550000);
  EXPECT_EQ(t.s().league.strength[1], 150);
  // The second question is the same buyer's screen, drawn again.
  EXPECT_EQ(t.asked_row(1, 1), "Pelaajamarkkinat! (OSTAJAN MARKKINAT)");
  EXPECT_FALSE(t.shows("Pelaaja tuo"));
}

// The counter reads the next match day: the market is open on 23 and closed from 24.
TEST(PlayerMarket, TransfersCloseAfterMatchDay23) {
  for (const float day : {22.0f, 23.0f, 24.0f, 44.0f, 46.0f}) {
    SCOPED_TRACE(format_number(day));
    ActionGame t;
    t.s().match_day = day;
    t.s().money = 1000000;
    // One empty answer is enough on either side of the limit: it leaves the open market or ends
    // the wait under the closing notice.
    t.fe.answer("");
    player_market(t.g);
    const bool closed = day > 23;
    EXPECT_EQ(t.row(2), closed ? "Valitettavasti siirtoaika on umpeutunut." : "");
    EXPECT_EQ(t.shows("PAINAMALLA 99"), !closed);
    EXPECT_EQ(t.fe.answers_left(), 0u);
  }
}

TEST(PlayerMarket, NinetyNineSwitchesScreensAndAnEmptyAnswerLeavesEither) {
  ActionGame t;
  t.s().money = 100;
  t.s().league.strength[1] = 150;
  t.fe.keep_snapshots(true);
  // Three switches end on the seller's screen, so the empty answer is tested there.
  t.fe.answer("99", "99", "99", "");
  player_market(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  ASSERT_EQ(t.fe.snapshots().size(), 4u);
  EXPECT_EQ(t.asked_row(0, 1), "Pelaajamarkkinat! (OSTAJAN MARKKINAT)");
  EXPECT_EQ(t.asked_row(1, 1), "Pelaajamarkkinat! (MYYJÄN MARKKINAT)");
  EXPECT_EQ(t.asked_row(2, 1), "Pelaajamarkkinat! (OSTAJAN MARKKINAT)");
  EXPECT_EQ(t.asked_row(3, 1), "Pelaajamarkkinat! (MYYJÄN MARKKINAT)");
  // The seller's screen lists every tier whatever the money.
  EXPECT_EQ(t.asked_row(1, 8), "1. Ykkösdivisioonan vakiopelaaja, 60000 pekkaa");
  EXPECT_EQ(t.asked_row(1, 14), "7. NHL-tasoinen ulkomaalaisvahvistus, 500000 pekkaa");
  EXPECT_EQ(t.asked_row(1, 16), "Ja mitä myisitte, herra Testi");
  EXPECT_EQ(t.s().money, 100);
}

// The board lets a team at the floor sell and refuses one just below it, back to the menu.
TEST(PlayerMarket, BoardRefusesSalesBelowItsFloor) {
  struct Case {
    int series;
    float strength;
    bool refused;
  };
  // The floor is 130 in the league and 50 in the division; strength 129 in series 2 shows that the
  // league's floor is not applied to a division club.
  const Case cases[] = {
      {1, 130, false}, {1, 129.9f, true}, {2, 50, false}, {2, 49.5f, true}, {2, 129, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.series) + " " + format_number(c.strength));
    ActionGame t;
    t.s().own_series = static_cast<float>(c.series);
    // The strength has to go into the table of the club's own series, since that is the one the
    // board looks at.
    team_table(t.s(), c.series).strength[1] = c.strength;
    t.fe.answer("99", "");
    player_market(t.g);
    EXPECT_EQ(t.row(2), c.refused ? "Johtokunta ei suostu myyntiin!" : "");
    EXPECT_EQ(t.shows("Ja mitä myisitte"), !c.refused);
    EXPECT_EQ(t.fe.answers_left(), 0u);
  }
}

TEST(PlayerMarket, ASaleBelowTheFloorIsRefusedOnTheNextSellersScreen) {
  ActionGame t;
  // Exactly at the floor, so the first sale is allowed. The board judges the strength before a
  // sale and not the result, which lets it drop to 129.
  t.s().league.strength[1] = 130;
  t.rng.push(0.0f);  // one strength
  t.fe.keep_snapshots(true);
  // Sell, wait, then the refusal's wait ends the visit: no buyer's screen follows.
  t.fe.answer("99", "1", "", "");
  player_market(t.g);
  EXPECT_EQ(t.s().league.strength[1], 129);
  EXPECT_EQ(t.s().money, 60000);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.asked_row(3, 2), "Johtokunta ei suostu myyntiin!");
  EXPECT_EQ(t.fe.inputs(), 4);
}

TEST(PlayerMarket, AnUnknownAnswerOnTheSellersScreenChangesNothing) {
  ActionGame t;
  t.s().league.strength[1] = 150;
  t.s().money = 1000;
  t.fe.keep_snapshots(true);
  // "0" is an unknown tier here and not a way out; the fifth input still finds the seller's
  // screen, and the empty answer leaves it.
  t.fe.answer("99", "x", "8", "0", "");
  player_market(t.g);
  EXPECT_EQ(t.rng.draws(), 0);
  EXPECT_EQ(t.s().money, 1000);
  EXPECT_EQ(t.s().league.strength[1], 150);
  EXPECT_FALSE(t.shows("Pelaaja vie"));
  EXPECT_EQ(t.asked_row(4, 1), "Pelaajamarkkinat! (MYYJÄN MARKKINAT)");
}

// A division club's deals change the division table only.
TEST(PlayerMarket, DealsChangeTheOwnSeriesTable) {
  ActionGame t;
  t.s().own_series = 2;
  t.s().own_slot = 4;
  t.s().money = 145000;
  t.s().division.strength[4] = 60;
  const float league_before = t.s().league.strength[4];
  // A draw of 0 gives tier 1 its lowest strength, 1, both when bought and when sold, so the two
  // deals cancel out.
  t.rng.push(0.0f, 0.0f);
  // Buy tier 1, wait, switch, sell tier 1, wait, leave. Money goes from 145000 to 0 and then to
  // 60000.
  t.fe.answer("1", "", "99", "1", "", "");
  player_market(t.g);
  EXPECT_EQ(t.s().division.strength[4], 60 + 1 - 1);
  EXPECT_EQ(t.s().league.strength[4], league_before);
  EXPECT_EQ(t.s().money, 60000);
  EXPECT_EQ(t.fe.answers_left(), 0u);
}

}  // namespace
}  // namespace rl
