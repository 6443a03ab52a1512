#include "events/own_club_events.h"

#include <initializer_list>
#include <string_view>

#include "platform/numbers.h"

namespace rl {

namespace {

// DRAFT stand-ins until the shared event helpers arrive.
using Lines = std::initializer_list<std::string_view>;
void tell(Game& g, Lines lines) {
  for (std::string_view line : lines) {
    g.con.print_line(line);
  }
}
bool in_league(const Game& g) {
  return to_index(g.s.own_series) == kLeague;
}
float by_series(const Game& g, float league, float division) {
  return in_league(g) ? league : division;
}
float draw_range(Game& g, float k, float b) {
  return cint(g.rng.rnd() * k) + b;
}
int draw_manager(Game& g) {
  return to_index(draw_range(g, 14, 1));
}
// END DRAFT

bool lasting_penalty_running(const Game& g) {
  return g.s.lasting_penalty_days > 0;
}
bool opponent_bonus_running(const Game& g) {
  return g.s.opponent_bonus_days > 0;
}
void set_lasting_penalty(GameState& s, float value, float days) {
  s.lasting_penalty = value;
  s.lasting_penalty_days = days;
}
void set_opponent_bonus(GameState& s, float value, float days) {
  s.opponent_bonus = value;
  s.opponent_bonus_days = days;
}

}  // namespace

void drug_rehabilitation(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  const float days = draw_range(g, 6, 1);
  g.con.print("Hyökkääjä Ripa Loukola joutuu huumevieroitukseen ");
  g.con.print_number(days);
  g.con.print_line(" pelin ajaksi!!!");
  set_lasting_penalty(g.s, by_series(g, 9, 5), days);
}

void hoax_plane_crash(Game& g) {
  tell(g, {"KAIKKI pelaajasi ovat saaneet surmansa lento-onnettomuudessa!",
           "Johtokunta kehottaa sinua etsimään uusia kiekkoilijoita."});
  g.con.wait_return();
  tell(g, {"USKOITKO? Ainakin ensimmäisellä kerralla..."});
}

void rock_star_legacy(Game& g) {
  tell(g, {"Ikääntynyt rokkitähti, 'Raikka', kuolee ja lahjoittaa koko omaisuutensa",
           "joukkueelle (80.000 pekkaa)."});
  g.s.money += 80000;
}

void comedian_supporter(Game& g) {
  g.con.print("Lavakoomikko Eemu Tanttari, julistaa kääntyneensä ");
  g.con.print(own_team_name(g.s));
  g.con.print_line(":n kannat-");
  tell(g, {"tajaksi ja lahjoittaa sen osoitukseksi joukkueelle 70000 pekkaa."});
  g.s.money += 70000;
}

void rock_concert(Game& g) {
  const float takings = 20000 * g.s.arena_level + 10000;
  g.con.print("Joukkueesi pelikentällä pidetään suuri rock-konsertti. Tuotto: ");
  g.con.print_number(takings);
  g.con.print_line(" pekkaa. ");
  g.s.money += takings;
}

void talent_leaves_for_nhl(Game& g) {
  tell(g, {"Joukkueen nuori, lupaava taituri siirtyy NHL:ään kesken kauden. Nyyh!",
           "Mighty Ducks korvaa menetyksen 30000 pekalla!"});
  g.s.money += 30000;
  own_strength(g.s) -= by_series(g, 12, 7);
  g.s.morale += by_series(g, -2, 2);
}

void extra_tax(Game& g) {
  const float tax = by_series(g, 90000, 30000);
  g.con.print("Aaaaargh! Verokarhu päättää mätkäistä ");
  g.con.print_number(tax);
  g.con.print_line(" pekan lisäveron joukkueellesi!");
  g.s.money -= tax;
}

void clean_drug_tests(Game& g) {
  tell(g, {"Kaikki pelaajasi olivat puhtaita huumausainetesteissä."});
}

void fortune_teller(Game& g) {
  g.con.print_line(in_league(g) ? "Ennustajaeukko lupaa KOLMEA peräkkäistä mestaruutta!"
                                : "Ennustajaeukko lupaa LIIGANOUSUA!");
  g.s.morale += 5;
}

void manager_eyes_your_job(Game& g) {
  if (!in_league(g)) {
    return;
  }
  const int manager = draw_manager(g);
  g.con.print("Manageri ");
  g.con.print(g.s.manager_names[manager]);
  g.con.print_line(" kyttää paikkaa joukkueessa.");
  tell(g, {"Moraali laskee todella alas, pelaajat pelkäävät", "valmentajanvaihdosta!"});
  g.s.morale -= 40;
}

void fan_merchandise(Game& g) {
  tell(g, {"Fanituotteet myyvät TODELLA hyvin! Viime kuukauden voitto 40000 pekkaa."});
  g.s.money += 40000;
}

void board_member_absconds(Game& g) {
  if (g.s.money < 2) {
    return;
  }
  tell(g, {"Yksi johtokunnan jäsen katoaa, vieden mukanaan 10-osan kassasta!"});
  // A tenth exactly, fractions and all.
  g.s.money -= g.s.money / 10;
}

void television_rights(Game& g) {
  tell(g, {"Ravo TV ostaa seuraavan ottelunne televisiointioikeudet.",
           "He maksavat joukkueelle 90000 pekkaa."});
  g.s.money += 90000;
}

void bank_failure(Game& g) {
  if (g.s.events_easy == 1) {
    return;
  }
  tell(g, {"Pankki, jossa joukkueen tili (tai velka...) on, MENEE KONKURSSIIN!",
           "KAIKKI pankin säästöt & velat mitätöidään, ja kansa vaatii rahojaan",
           "takaisin... TURHAAN!!!"});
  g.s.money = 0;
}

void fever_epidemic(Game& g) {
  tell(g, {"Omituinen kuumetauti iskee joukkueeseen. Puolet pelaajista makaa pe-",
           "tissä seuraavan ottelun ajan!!"});
  g.s.day_penalty = own_strength(g.s) / 2;
  g.s.morale -= 6;
}

void stag_night(Game& g) {
  if (g.s.player_divorced == 0) {
    return;
  }
  tell(g, {"Pelaaja Ville Kaarlamon polttarit ovat seuraavana iltana. Koko joukkue on",
           "mukana ja seuraavaan otteluun he tulevat todennäköisesti krapulassa!"});
  g.s.day_penalty = by_series(g, 36, 18);
  g.s.player_divorced = 0;
}

void player_divorce(Game& g) {
  if (g.s.player_divorced == 1) {
    return;
  }
  tell(g, {"Ville Kaarlamon avioliitto päättyy eroon! Mies on onnellinen kun pääsee",
           "eroon vaimostaan ja parantaa otteitaan!"});
  own_strength(g.s) += by_series(g, 6, 3);
  g.s.player_divorced = 1;
}

void nappy_advertisement(Game& g) {
  tell(g, {"Mainostoimisto maksaa 55000 pekkaa joukkueen esiintymisestä vaippa-",
           "mainoksessa. Ihmiset nauravat, ja moraali laskee!"});
  g.s.money += 55000;
  g.s.morale -= 3;
}

void tabloid_lawsuit(Game& g) {
  tell(g, {"Ilta-Ravo kirjoittaa kohuartikkelin sinusta ja Mira Kaskeniuksesta!",
           "Haastat Ilta-Ravon oikeuteen!"});
  // Compared unconverted: exactly 6 decides nothing.
  const float x = g.rng.rnd() * 10;
  if (x > 6) {
    tell(g, {"Ilta-Ravo voittaa jutun ja maksat kulut, 60000 pekkaa."});
    g.s.money -= 60000;
    tell(g, {"Lisäksi moraali laskee ilkeän jutun tehdessä pelaajat surullisiksi!"});
    g.s.morale -= 4;
  }
  if (x < 6) {
    tell(g, {"Voitat jutun ja IR maksaa sinulle 60000 pekkaa!"});
    g.s.money += 60000;
    tell(g, {"Lisäksi moraali nousee koska IR oli väärässä!"});
    g.s.morale += 4;
  }
}

void assault_and_ban(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  tell(g,
       {"Pelaaja Mattias Brynlund hakkasi edellisessä ottelussa erään pelaajan",
        "henkihieveriin! Hän saa 5 ottelun pelikiellon, ja muiden pelaajien moraa-", "li laskee!"});
  set_lasting_penalty(g.s, 10, 5);
  g.s.morale -= 5;
}

void abuse_allegation(Game& g) {
  // DRAFT: the other-club draw that compares with the own slot whatever the series.
  int slot = 0;
  do {
    slot = to_index(draw_range(g, 11, 1));
  } while (slot == own_slot_index(g.s));
  g.con.print("Eino Karvander ");
  g.con.print(g.s.league.name[slot]);
  g.con.print_line(":stä väittää joutuneensa hyväksikäytetyksi");
  tell(g, {"juniorivuosinaan pelattuaan valmentamassasi joukkueessa, Jukureissa.",
           "Jotkut pelaajista alkavat hieman 'vieroksua' sinua, ja päätäsi vaaditaan",
           "vadille! Saat kuitenkin pitää paikkasi, koska todisteita ei ole."});
  g.s.morale -= 10;
  if (g.s.difficulty == 4) {
    g.s.morale -= 6;
  }
}

void lockout_guest(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  tell(g, {"NHL on lakossa 6 ottelun ajan, ja Pasi Kotti saapuu Denveristä,",
           "Coloradosta, joukkueeseesi pitämään kuntoaan yllä!"});
  set_lasting_penalty(g.s, -15, 6);
}

void arena_fire(Game& g) {
  if (g.s.events_easiest == 1 || g.s.arena_level < 7) {
    return;
  }
  tell(g, {"Hallissa riehunut tulipalo huonontaa sen ominaisuuksia. ÖRR!"});
  g.s.arena_level -= 3;
  if (g.s.difficulty == 4) {
    g.s.arena_level -= 1;
  }
}

void financing_company(Game& g) {
  if (g.s.difficulty == 4 || g.s.arena_level >= 10) {
    return;
  }
  tell(g, {"Salaperäinen rahoitusyhtiö 'VÄLIVETO INC.' kustantaa hallinne laajennuksen!"});
  g.s.arena_level += 1;
}

void bank_error(Game& g) {
  tell(g, {"Pankkinne on tehnyt virheen. Tilillänne on 500.000 pekkaa liikaa.",
           "Kukaan ei huomaa mitään..."});
  if (g.s.difficulty == 4) {
    tell(g, {"paitsi eräs pelaaja, jonka vaikeneminen maksaa 200.000 pekkaa!"});
  }
  g.s.money += 500000;
  if (g.s.difficulty == 4) {
    g.s.money -= 200000;
  }
}

void new_stimulant(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  const float weeks = draw_range(g, 4, 1);
  tell(g, {"On löytynyt uusi piriste, PEKKIINI, jota ei ole vielä ehditty kieltää."});
  g.con.print("Laki aineen kiellosta astuu kuitenkin voimaan ");
  g.con.print_number(weeks);
  g.con.print_line(" viikon kuluttua,");
  tell(g, {"ja tohtorinne pumppaa pelaajat täyteen huumetta niin pitkäksi aikaa kuin",
           "mahdollista!"});
  // A boost of half the own strength, unrounded.
  set_lasting_penalty(g.s, -own_strength(g.s) / 2, weeks);
}

void opponent_protest(Game& g) {
  TeamTable& t = own_table(g.s);
  const int opponent = to_index(g.s.own_opponent);
  const int manager = draw_manager(g);
  g.con.print(t.name[opponent]);
  g.con.print(":n manageri ");
  g.con.print(g.s.manager_names[manager]);
  g.con.print_line(" nostaa kanteen joukkuettasi vastaan.");
  tell(g, {"Protesti menee läpi, ja teiltä vähennetään 2 pistettä!!"});
  g.con.print(t.name[opponent]);
  g.con.print_line(" saa 2 lisäpistettä.");
  const bool hardest = g.s.difficulty == 4;
  if (hardest) {
    tell(g, {"Jääkiekkoliitto ottaa pois lisärangaistuksena 2 pinnaa!"});
  }
  own_points(g.s) -= hardest ? 4 : 2;
  t.points[opponent] += 2;
}

void sports_show(Game& g) {
  tell(g, {"Urheilu-Ruuttu tekee joukkueestanne suuren jutun!", "Moraali nousee kohisten..."});
  if (g.s.difficulty == 4) {
    tell(g, {"kunnes UR näyttää kuvaa missä valmentaja kaivelee haaroväliään!"});
  }
  g.s.morale += 4;
  if (g.s.difficulty == 4) {
    g.s.morale -= 3;
  }
}

void tax_documentary(Game& g) {
  tell(g, {"P-STUDIO tekee reportaasin joukkueenne verorästien takia.",
           "Juttu on valetta, mutta se laskee moraalia kun pelaajat pelkäävät",
           "palkanmaksun viivästymistä."});
  g.s.morale -= 4;
  if (g.s.difficulty == 4) {
    g.s.morale -= 2;
  }
}

void nhl_star_for_free(Game& g) {
  GameState& s = g.s;
  tell(g, {"Jaska Holmala, loistava NHL-pelaaja, palaa kotimaahan monien vuosien",
           "jälkeen. Hän liittyy joukkueeseen ilmaiseksi, "});
  if (s.difficulty < 4 && s.arena_level < 6) {
    tell(g, {"kustantaa hallin laajennuksen,"});
    s.arena_level += 1;
  }
  if (s.difficulty < 3 && s.money < 500000) {
    tell(g, {"ja lahjoittaa seuralle 500000 pekkaa!"});
    s.money += 500000;
  }
  own_strength(s) += 17;
}

void heavy_substitute_goalie(Game& g) {
  if (opponent_bonus_running(g)) {
    return;
  }
  tell(g, {"Molemmat maalivahtinne ovat loukkaantuneet! Ainoa halukas tuuraaja on",
           "300-kiloinen Pallo-Mäkinen, joka kaikeksi onneksi tukkii maalin TOSI tehok-",
           "kaasti, mutta vain 1 ottelun ajan! "});
  set_opponent_bonus(g.s, by_series(g, -100, -50), 1);
}

void defenceman_concussed(Game& g) {
  if (opponent_bonus_running(g)) {
    return;
  }
  const float days = draw_range(g, 3, 2);
  tell(g, {"Auts! Venäläispakki Oleg Turbanov törmää harjoituksissa pää edellä laitaan"});
  g.con.print("ja on seuraavat ");
  g.con.print_number(days);
  g.con.print_line(" ottelua pyörällä päästään!");
  set_opponent_bonus(g.s, by_series(g, 20, 10), days);
}

void division_team_spirit(Game& g) {
  if (in_league(g) || g.s.boom_division == 1) {
    return;
  }
  tell(g, {"Olet onnistunut luomaan käsittämättömän yhteishengen, ja joukkue",
           "on valmis taistelemaan tiensä liigaan!!!"});
  g.s.boom_division = 1;
}

void gold_campaign(Game& g) {
  GameState& s = g.s;
  if (!in_league(g) || s.boom_league == 1) {
    return;
  }
  tell(g,
       {"Uusi ohjelmanjulistuksesi 'KULTA ON VÄRIMME' saa aikaan todellisen",
        "jääkiekkobuumin! Kansa ryntää hallille ja taistelu mestaruudesta on", "todella alkanut!"});
  s.boom_league = 1;
  s.gate_adjust = 30000;
  if (s.difficulty == 1) {
    s.gate_adjust = 40000;
  }
  if (s.difficulty == 4) {
    s.gate_adjust = 20000;
  }
}

void charity_game_show(Game& g) {
  tell(g, {"Raunon Pselit kutsuu sinut pselailemaan! Pseli menee kuitenkin todella",
           "pserseelleen, mutta Lastenklinikka saa jokatapauksessa rahaa.",
           "Moraali nousee hyväntekeväisyystempauksen johdosta."});
  g.s.morale += 4;
}

}  // namespace rl
