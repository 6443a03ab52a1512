#include <string>

#include "actions/actions.h"
#include "platform/numbers.h"
#include "screens/standings.h"

namespace rl {

namespace {

constexpr float kPranksPerSeason = 3;
// Protests are not taken after this match day.
constexpr float kLastProtestDay = 40;
constexpr float kDrugPrice = 150000;
constexpr float kBombPrice = 3000000;

// The own series' positions, brought up to date as its table screen would.
void rank_own_series(Game& g) {
  if (to_index(g.s.own_series) == kLeague) {
    rank_league(g);
  } else {
    rank_division(g);
  }
}

// The list of the own series' other clubs. The victim's slot, or 0 to leave the screen.
int choose_victim(Game& g) {
  GameState& s = g.s;
  const TeamTable& t = own_table(s);
  const int own = own_slot_index(s);
  g.con.color(14);
  g.con.print_line(tr("Tässä valikossa voit tehdä jäynää vastustajillesi!"));
  g.con.print_line(tr("Suluissa joukkueen sijoitus sarjassa! (RETURN peruuttaa)"));
  g.con.print_line();
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (slot == own) {
      continue;
    }
    g.con.color(slot);
    g.con.print_number(static_cast<float>(slot));
    g.con.print(" ");
    g.con.print(t.name[slot]);
    g.con.print("(");
    g.con.print_number(t.position[slot]);
    g.con.print_line(")");
  }
  g.con.color(14);
  g.con.print_line();
  g.con.print_line(tr("Valitse uhri ilkeyksillesi..."));
  g.con.color(8);
  // Rounded as every slot is; the own club and numbers off the table are no victims.
  const float victim = cint(g.con.input_number(""));
  if (victim == 0) {
    return 0;
  }
  if (victim < 1 || victim > kSlots || victim == static_cast<float>(own)) {
    return -1;
  }
  return static_cast<int>(victim);
}

float choose_action(Game& g) {
  g.con.cls();
  g.con.color(14);
  g.con.print_line(tr("OK, uhri on valittu! Mikä on toiminta?"));
  g.con.print_line();
  g.con.color(12);
  g.con.print_line(tr("1. Protesti (ilmainen)"));
  g.con.print_line();
  g.con.print_line(tr("2. Huumausaineiden myynti pelaajille (150.000 pekkaa)"));
  g.con.print_line();
  g.con.print_line(tr("3. Pommi-isku joukkueen matkabussiin (3.000.000 pekkaa)"));
  g.con.print_line();
  g.con.color(9);
  g.con.print_line(tr("4. PERUUTUS"));
  g.con.print_line();
  g.con.color(8);
  const float action = g.con.input_number("");
  g.con.color(14);
  return action;
}

// False when the protest is refused: it is then not counted.
bool protest(Game& g, int victim) {
  GameState& s = g.s;
  TeamTable& t = own_table(s);
  if (s.match_day > kLastProtestDay) {
    g.con.print_line(tr("HEE HEE! Kierroksen 40 jälkeen ei protestia oteta vastaan!!"));
    g.con.wait_return();
    return false;
  }
  // Exactly 50 is neither: the protest is filed and nothing comes of it.
  const float r = g.rng.rnd() * 99 + 1;
  if (r > 50) {
    g.con.print_line(tr("Voi voi. Protesti osui omaan nilkkaan! Sinulta vähennetään 3 pistettä!"));
    own_points(s) -= 3;
    s.morale -= 1;
  }
  if (r < 50) {
    // TRANSLATORS: %1$s is the club's name (eight characters, blanks filled in).
    g.con.print_message_line(tr("Hee hee! %1$s:n pistepussi kevenee 3:lla!!"), {t.name[victim]});
    t.points[victim] -= 3;
  }
  g.con.wait_return();
  return true;
}

void drug_sale(Game& g, int victim) {
  GameState& s = g.s;
  TeamTable& t = own_table(s);
  const bool league = to_index(s.own_series) == kLeague;
  s.money -= kDrugPrice;
  g.con.print_message_line(
      league ? tr("Hah Hah Haa! %1$s:n tähtipelaaja jää kiinni ja KUOLEE yliannostukseen!")
             : tr("Hah Hah Haa! %1$s:n pelaaja jää kiinni ja KUOLEE yliannostukseen!"),
      {t.name[victim]});
  t.strength[victim] += 1 - cint(g.rng.rnd() * (league ? 25.0f : 12.0f));
  // Both series' tests are drawn; only the own series' one counts.
  const float league_test = g.rng.rnd() * 100;
  const float division_test = g.rng.rnd() * 100;
  if (league ? league_test > 70 : division_test > 70) {
    g.con.print_line(
        tr("Mutta voi! Diilerikin napataan ja joudut pulittamaan hänen vaitiolostaan!"));
    g.con.print_line(league ? tr("Mies veloittaa 200000 pekkaa!")
                            : tr("Mies veloittaa 60000 pekkaa!"));
    s.money -= league ? 200000.0f : 60000.0f;
  }
  g.con.wait_return();
}

void bomb(Game& g, int victim) {
  GameState& s = g.s;
  TeamTable& t = own_table(s);
  s.money -= kBombPrice;
  t.strength[victim] = 0.15f * t.strength[victim];
  g.con.print_message_line(tr("PUMM! Matkalla vieraspeliin %1$s:n bussi räjähtää."),
                           {t.name[victim]});
  g.con.print_line(
      tr("Iskun tekijäksi ilmoittautuu AVA, ja poliisi on ymmällään: 'miksi?"
         "?'"));
  // TRANSLATORS: %1$s is a manager's name.
  g.con.print_message_line(tr("Joukkue joutuu turvautumaan junioreihinsa. Manageri %1$s vannoo"),
                           {s.manager_names[13]});
  g.con.print_line(tr("löytävänsä syyllisen! :)"));
  g.con.wait_return();
}

// The action menu for a chosen victim, until a prank is played or the manager cancels.
void play_prank(Game& g, int victim) {
  GameState& s = g.s;
  for (;;) {
    const float action = choose_action(g);
    if (action == 4) {
      return;
    }
    if (action == 1) {
      if (protest(g, victim)) {
        s.pranks_this_season += 1;
      }
      return;
    }
    if (action == 2 && s.money >= kDrugPrice) {
      drug_sale(g, victim);
      s.pranks_this_season += 1;
      return;
    }
    if (action == 3 && s.money >= kBombPrice) {
      bomb(g, victim);
      s.pranks_this_season += 1;
      return;
    }
  }
}

}  // namespace

void pranks_menu(Game& g) {
  for (;;) {
    g.con.cls();
    rank_own_series(g);
    if (g.s.pranks_this_season >= kPranksPerSeason) {
      g.con.print_line(tr("OLET TEHNYT JÄYNÄÄ JO 3 KERTAA! EI ONNISTU ENÄÄ!"));
      g.con.wait_return();
      return;
    }
    const int victim = choose_victim(g);
    if (victim == 0) {
      return;
    }
    if (victim > 0) {
      play_prank(g, victim);
      return;
    }
  }
}

}  // namespace rl
