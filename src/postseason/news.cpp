/*
 * Prints the news of both series and changes money and strengths as it goes. league_news pays for
 * medals and table places and then draws chance items for the league's clubs; division_news
 * handles the relegated club's losses and the division's items, then lifts the weakest clubs of
 * both series. Changes go straight into the game state, so each item sees the strength left by the
 * one before. The season's champion and silver entries must be in place first, and league_news has
 * to run before division_news for the rescue to catch the league's losses.
 */
#include "postseason/news.h"

#include <array>
#include <string_view>

#include "platform/numbers.h"

namespace rl {

namespace {

// What a league club earns for its medals and table place: money to the manager's own club,
// strength to any other club. The rows add up.
struct Reward {
  float money;
  float strength;
  std::string_view line;
};

constexpr Reward kChampion{1500000, 25, N_("%1$s nettoaa mestaruudestaan 1500000 pekkaa!")};
constexpr Reward kSilver{900000, 15, N_("%1$s nettoaa kakkossijastaan 900000 pekkaa!")};
// The first four rows are for places 1 to 4, and the last is shared by places 5 to 8. A champion
// that also won the regular season gets both rewards: 1500000 + 650000 = 2150000 in money, or 25 +
// 12 = 37 in strength.
constexpr std::array<Reward, 5> kPlaceRewards{{
    {650000, 12, N_("%1$s saa runkosarjan voitosta 650000 pekkaa!")},
    {400000, 10, N_("%1$s saa runkosarjan 2. sijastaan 400000 pekkaa!")},
    {300000, 9, N_("%1$s saa runkosarjan 3. sijastaan 300000 pekkaa!")},
    {200000, 7, N_("%1$s saa runkosarjan 4. sijastaan 200000 pekkaa!")},
    {125000, 5, N_("%1$s saa playoff-bonuksen (125000 pekkaa).")},
}};

// The rewards of league slot `slot`, in the order they are announced.
template <typename F>
void for_each_reward(const GameState& s, int slot, F&& f) {
  const auto season = static_cast<size_t>(season_index(s));
  const std::string& name = s.league.name[static_cast<size_t>(slot)];
  // Medal and table place are tested separately, so f may run twice for a club, or not at all for
  // one below place 8 without a medal.
  if (name == s.champion_by_season[season]) {
    f(kChampion);
  }
  if (name == s.silver_by_season[season]) {
    f(kSilver);
  }
  const int place = to_index(s.league.position[static_cast<size_t>(slot)]);
  if (place >= 1 && place <= 4) {
    f(kPlaceRewards[static_cast<size_t>(place - 1)]);
  } else if (place >= 5 && place <= 8) {
    f(kPlaceRewards[4]);
  }
}

// A line of news about a club: message is a text with "%1$s" for the club's name.
void announce(Game& g, const std::string& name, std::string_view message) {
  // The lines are stored untranslated under N_ and looked up here, when they are shown.
  g.con.print_message_line(tr(message), {name});
}

// With the player's club in the division this is false for every league slot, and then no league
// club is left out of the strength rewards.
bool own_league_slot(const GameState& s, int slot) {
  return to_index(s.own_series) == kLeague && own_slot_index(s) == slot;
}

// One league club's chance items. Every item but the sixth takes its random number whether
// or not its condition holds, so the draws do not depend on the club's strength.
void league_chance_items(Game& g, int slot) {
  GameState& s = g.s;
  // A reference into the table, so an item changes the strength that the next one tests. From 450,
  // the first item at r = 0.5 leaves 251, the third at r = 0.6 leaves 206, and the fourth, which
  // needs more than 210, no longer applies.
  float& strength = s.league.strength[static_cast<size_t>(slot)];
  const std::string& name = s.league.name[static_cast<size_t>(slot)];
  const int place = to_index(s.league.position[static_cast<size_t>(slot)]);
  auto item = [&](bool applies, float change, std::string_view line) {
    if (applies) {
      strength += change;
      announce(g, name, line);
    }
  };
  float r = g.rng.rnd();
  item(strength > 400 && r * 10 > 1, -199,
       N_("%1$s kaatuu sisäisiin riitoihin! Pelaajat kävelevät ulos!"));
  r = g.rng.rnd();
  item(strength > 300 && r * 10 < 7, -70, N_("%1$s hajoaa totaalisesti ulkomaiden rahaseuroihin!"));
  r = g.rng.rnd();
  item(strength > 250 && r * 10 > 5, -45, N_("%1$s menettää useita pelaajiaan ulkomaille."));
  r = g.rng.rnd();
  item(strength > 210 && r * 10 < 4, -15, N_("%1$s menettää joitakin pelaajiaan ulkomaille."));
  r = g.rng.rnd();
  item(strength > 200 && r * 10 < 8 && place >= 9 && place <= 11, -30,
       N_("%1$s ei päässyt play-offeihin ja myy pelaajiaan konkurssin uhatessa!"));
  item(strength < 160 && place >= 1 && place <= 8, 20,
       N_("%1$s:n nuori joukkue saa rutkasti kokemusta Play-offeista!"));
  r = g.rng.rnd();
  item(strength < 150 && r * 10 < 7, 12,
       N_("%1$s saa uuden sponsorin joka ostaa joukkueelle uusia pelaajia!"));
  r = g.rng.rnd();
  // Can follow the sponsor above: 120 becomes 132, is still below 135 and rises to 155.
  item(strength < 135 && r * 10 < 7, 23,
       N_("%1$s saa uuden, RIKKAAN sponsorin joka ostaa joukkueelle uusia pelaajia!"));
  r = g.rng.rnd();
  item(strength < 140 && r * 20 > 14, 60,
       N_("%1$s lähtee tosissaan mukaan mestaruustaistoon rahan voimalla!"));
  r = g.rng.rnd();
  item(r * 10 < 5, -10, N_("%1$s:n veteraanipelaajia siirtyy eläkkeelle."));
  r = g.rng.rnd();
  item(r * 10 > 5, 7, N_("%1$s:n juniorityö tuottaa lupaavan nuoren tähden!"));
  r = g.rng.rnd();
  if (r * 10 > 7) {
    // The size of the loss takes a second number, drawn only when the item applies: 0.4 gives 6 +
    // 5, a loss of 11. Drawing it outside the branch would shift the random numbers that follow.
    item(true, -(cint(g.rng.rnd() * 15) + 5),
         N_("%1$s:n pelaajia siirtyy muihin joukkueisiin rahan voimalla!"));
  }
  r = g.rng.rnd();
  item(r * 30 > 26, 55, N_("%1$s antaa rahan palaa kunnolla!"));
}

void division_chance_items(Game& g, int slot) {
  GameState& s = g.s;
  float& strength = s.division.strength[static_cast<size_t>(slot)];
  const std::string& name = s.division.name[static_cast<size_t>(slot)];
  // promoted_slot is the division slot of the club that came down from the league. That club has
  // its own losses in division_news, so the two items for clubs that missed promotion pass it by.
  const bool came_down = to_index(s.promoted_slot) == slot;
  auto item = [&](bool applies, float change, std::string_view message) {
    if (applies) {
      strength += change;
      announce(g, name, message);
    }
  };
  // This item and the next can both hit one club: 170 falls to 150 and then to 110, while 150
  // falls to 130 and stops there. Neither takes a random number.
  item(strength > 120 && !came_down, -20,
       N_("Nousua tavoitellut %1$s ei onnistunut-pelaajat lähtevät!"));
  item(strength > 140 && !came_down, -40,
       N_("Nousua tavoitellut %1$s ei onnistunut-pelaajat lähtevät!"));
  // From here six numbers are drawn for each club, whatever its strength. Sponsors can add up: 60
  // goes to 68 and then to 81, which is past the third one's limit of 62.
  float r = g.rng.rnd();
  item(strength < 82 && r * 10 > 6, 8, N_("%1$ssaa uuden sponsorin!"));
  r = g.rng.rnd();
  item(strength < 72 && r * 10 > 5, 13, N_("%1$ssaa uuden, hyvän sponsorin!"));
  r = g.rng.rnd();
  item(strength < 62 && r * 10 > 5, 16, N_("%1$ssaa uuden, loistavan sponsorin!"));
  r = g.rng.rnd();
  item(r * 20 > 10, -15, N_("Liigajoukkueet värväävät %1$s:n pelaajia!"));
  r = g.rng.rnd();
  item(r * 20 > 18, 45,
       N_("%1$s kuluttaa todella paljon rahaa! Uusia pelaajia ostetaan roimasti!"));
  r = g.rng.rnd();
  item(r * 10 > 5, -8, N_("%1$s:n veteraanipelaajia lopettaa uransa."));
}

void rescue(Game& g, TeamTable& t, int slot) {
  float& strength = t.strength[static_cast<size_t>(slot)];
  // A club at 35 or less, even below zero, is set to exactly 45; one at 36 is left alone.
  if (strength <= 35) {
    strength = 45;
    announce(g, t.name[static_cast<size_t>(slot)],
             N_("%1$s on luopumassa sarjapaikasta kun uusi omistaja pelastaa joukkueen!"));
  }
}

}  // namespace

void league_news(Game& g) {
  GameState& s = g.s;
  g.con.color(14);
  g.con.print_line(tr("***LIIGAUUTISIA***"));
  g.con.color(8);
  // The slot number counts within the player's own series, so without this test a division slot
  // would pick out some league club here.
  if (to_index(s.own_series) == kLeague) {
    const int own = own_slot_index(s);
    for_each_reward(s, own, [&](const Reward& r) {
      announce(g, s.league.name[static_cast<size_t>(own)], r.line);
      s.money += r.money;
    });
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The player's club has had its reward in money above and must not gain strength for it as
    // well.
    if (own_league_slot(s, slot)) {
      continue;
    }
    for_each_reward(s, slot, [&](const Reward& r) {
      announce(g, s.league.name[static_cast<size_t>(slot)], r.line);
      s.league.strength[static_cast<size_t>(slot)] += r.strength;
    });
  }
  g.con.wait_return();

  if (s.star_event == 1) {
    g.con.color(4);
    g.con.print_line(tr("Ossi Venkula poistuu kotoisasta liigasta NHL-kaukaloihin."));
    g.con.color(8);
  }
  // Unlike the rewards, this loop does not skip the player's club: the chance items move its
  // strength too.
  for (int slot = 1; slot <= kSlots; ++slot) {
    league_chance_items(g, slot);
    if (slot == 4 || slot == 8) {
      g.con.wait_return();
    }
  }
  g.con.wait_return();
}

void division_news(Game& g) {
  GameState& s = g.s;
  g.con.color(14);
  g.con.print_line(tr("***DIVISIOONAUUTISIA***"));
  g.con.color(8);
  const int relegated = to_index(s.promoted_slot);
  // Outside 1 to kSlots there is no relegated club to look up; the block is skipped, and its two
  // random numbers are not drawn.
  if (relegated >= 1 && relegated <= kSlots) {
    float& strength = s.division.strength[static_cast<size_t>(relegated)];
    const std::string& name = s.division.name[static_cast<size_t>(relegated)];
    float r = g.rng.rnd();
    // Both losses can come in the same news: 190 falls to 150, which is still above 130, and then
    // to 130. A start of 170 falls to 130 and stops there.
    if (strength > 160 && r * 10 < 8) {
      strength -= 40;
      g.con.print_message_line(
          tr("Divisioonaan tippunut %1$s menettää rutkasti pelaajiansa liigaan."), {name});
    }
    r = g.rng.rnd();
    if (strength > 130 && r * 10 < 6) {
      strength -= 20;
      g.con.print_message_line(tr("Divisioonaan tippunut %1$s menettää pelaajiansa liigaan."),
                               {name});
    }
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    division_chance_items(g, slot);
    if (slot == 6) {
      g.con.wait_return();
    }
  }
  // Runs after all the losses, so that no club in either series leaves the news at 35 or below.
  for (int slot = 1; slot <= kSlots; ++slot) {
    rescue(g, s.league, slot);
    rescue(g, s.division, slot);
  }
  g.con.wait_return();
}

}  // namespace rl
