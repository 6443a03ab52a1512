/*
 * Runs the two choices made before a season: a training strategy and a bet on the champion. The
 * strategy is stored as one of two flags or none. The bet compares each league club's strength
 * with the league average, looks the difference up in an odds table, and stores odds, stake and
 * chosen slot in the game state.
 */
#include "postseason/season_opening.h"

#include <array>
#include <string>
#include <string_view>

namespace rl {

namespace {

constexpr float kMaxStake = 1000000;

struct OddsRow {
  float d_at_least;
  float odds;
};

// The first row whose bound the difference reaches gives the odds.
constexpr std::array<OddsRow, 20> kOddsTable{{
    {100, 1.1f}, {90, 1.25f}, {80, 1.35f}, {70, 1.45f}, {60, 1.65f}, {50, 1.9f},  {40, 2.1f},
    {30, 2.4f},  {20, 2.8f},  {10, 3.7f},  {-10, 4.9f}, {-20, 7},    {-30, 11},   {-40, 18},
    {-50, 28},   {-60, 39},   {-70, 54},   {-80, 70},   {-90, 121},  {-100, 260},
}};
// For differences below the last bound, -100.
constexpr float kLongestOdds = 300;

// Strategies with fewer than four lines leave the rest empty, and choose_strategy skips those when
// printing.
struct StrategyText {
  std::string_view title;
  std::array<std::string_view, 4> lines;
};

constexpr std::array<StrategyText, 3> kStrategies{{
    {N_("1. 'Gennadi Volnik' - strategia"),
     {N_("Joukkueen huippukunto ajoittuu play-offeihin."),
      N_("Koko kesä treenataan täysillä, ja sarjan alkuvaihessa pojat tuppaavat"),
      N_("olemaan hiukan väsyneitä. Loppua kohden tahti kuitenkin paranee, ja"),
      N_("pleijareissa tahti on hirmuinen!")}},
    {N_("2. 'Kaikki peliin' - strategia"),
     {N_("Kaikki pistetään peliin heti sarjan alusta alkaen! Tahti on"),
      N_("kova, mutta pojat hiipuvat kevättä kohden melkoisesti...")}},
    {N_("3. 'Tasainen puurtaminen' - strategia"),
     {N_("Tasainen puurto läpi koko kauden, ei pahempia heilahteluja")}},
}};

// Shown again until the answer is 1, 2 or 3.
void choose_strategy(Game& g) {
  GameState& s = g.s;
  for (;;) {
    g.con.cls();
    g.con.color(5);
    g.con.print_line(tr("On kesä, ja aika määrätä mihin joukkue ajoittaa huippukuntonsa!"));
    g.con.print_line(tr("Tarjolla on muutamia vaihtoehtoja..."));
    g.con.print_line();
    for (const StrategyText& strategy : kStrategies) {
      g.con.color(14);
      g.con.print_line(tr(strategy.title));
      g.con.color(12);
      for (std::string_view line : strategy.lines) {
        if (!line.empty()) {
          g.con.print_line(tr(line));
        }
      }
      g.con.print_line();
    }
    g.con.color(8);
    g.con.print_line();
    g.con.print_line(tr("Valintasi on..."));
    const std::string answer = g.con.input_text("");
    // The answer is compared as text, so anything other than the bare digit brings the screen up
    // again.
    if (answer == "1") {
      s.strategy_peak = 1;
      return;
    }
    if (answer == "2") {
      s.strategy_all_in = 1;
      return;
    }
    if (answer == "3") {
      // The steady strategy has no flag of its own: both stay at the 0 that start_season gave
      // them.
      return;
    }
  }
}

// The average includes the club being rated. With an average of 200, a club of strength 235 is 35
// above it, reaches the bound of 30 and gets odds of 2.4.
void compute_odds(GameState& s) {
  float sum = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    sum += s.league.strength[slot];
  }
  const float average = sum / static_cast<float>(kSlots);
  for (int slot = 1; slot <= kSlots; ++slot) {
    s.champion_bet_odds[slot] = champion_odds(s.league.strength[slot] - average);
  }
}

void champion_bet(Game& g) {
  GameState& s = g.s;
  g.con.cls();
  g.con.color(12);
  g.con.print_line(tr("Ja nyt on aika vuosittaisen MESTARIVEIKKAUKSEN!!"));
  g.con.print_line(tr("Tässä ehdokkaat, suluissa joukkueen kerroin."));
  g.con.print_line();
  // Must precede the list, which prints the stored odds.
  compute_odds(s);
  g.con.color(14);
  for (int slot = 1; slot <= kSlots; ++slot) {
    g.con.print_number(static_cast<float>(slot));
    g.con.print(".");
    g.con.print(s.league.name[slot]);
    g.con.print_number_in_next_zone(s.champion_bet_odds[slot]);
    g.con.newline();
  }
  g.con.color(12);
  float stake = 0;
  do {
    g.con.print_line();
    stake = g.con.input_number(tr("Panoksesi (miljoona maksimi, return: en osallistu)"));
    // Refused below minus a million as above a million: a negative stake adds its amount to
    // the money, and two of -3.4e38 would make it infinite.
  } while (stake > kMaxStake || stake < -kMaxStake);
  // No bet this season: last season's stake must not pay again on the same slot.
  s.champion_bet_stake = stake;
  // Leaves before a club is asked for, so champion_bet_team keeps its old value; the stake of 0
  // stored above is what marks the season as without a bet.
  if (stake == 0) {
    return;
  }
  // The money is not checked; a negative stake adds money and never pays.
  s.money -= stake;
  // The number typed is the slot shown in the list, so it is asked for again until it lies within
  // 1 to kSlots.
  do {
    s.champion_bet_team = g.con.input_number(tr("Ja mestarin numero on..."));
  } while (s.champion_bet_team < 1 || s.champion_bet_team > kSlots);
  g.con.print_line();
  g.con.print_line(tr("OK. Veikkauksesi on rekisteröity..."));
  g.con.wait_return();
}

}  // namespace

// Depends on the rows running from the highest bound to the lowest. A difference of 5 misses 10
// but reaches -10, giving 4.9; exactly -100 still gives 260, and anything lower falls through to
// 300.
float champion_odds(float d) {
  for (const OddsRow& row : kOddsTable) {
    if (d >= row.d_at_least) {
      return row.odds;
    }
  }
  return kLongestOdds;
}

void season_opening(Game& g) {
  // start_season clears this flag, which makes the opening due again in the next season.
  g.s.opening_done = 1;
  choose_strategy(g);
  champion_bet(g);
}

}  // namespace rl
