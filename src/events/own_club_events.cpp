/*
 * Runs the news about the manager's own club: an event tests its guards, prints fixed or filled-in
 * Finnish lines and then changes the game state directly. Money, morale, strength and arena level
 * change at once and stay changed, while timed effects go through three channels: the day penalty,
 * the lasting penalty and the opponent bonus. Events that use the lasting penalty or the opponent
 * bonus return early while that channel is busy, so they never overwrite a running effect. Guards
 * come before the draws and the text, so an event that is held back leaves no trace.
 */
#include "events/own_club_events.h"

#include <span>
#include <string_view>

#include "events/event_kit.h"
#include "platform/numbers.h"

namespace rl::events {

namespace {

using Story = std::string_view[];

// Sums and match counts written out in these stories are plain text. The event that prints a story
// holds the same figure in its code, so the two must be changed together.
constexpr Story kHoaxCrash = {"KAIKKI pelaajasi ovat saaneet surmansa lento-onnettomuudessa!",
                              "Johtokunta kehottaa sinua etsimään uusia kiekkoilijoita."};
constexpr Story kHoaxJoke = {"USKOITKO? Ainakin ensimmäisellä kerralla..."};
constexpr Story kRockStar = {
    "Ikääntynyt rokkitähti, 'Raikka', kuolee ja lahjoittaa koko omaisuutensa",
    "joukkueelle (80.000 pekkaa)."};
// Starts in the middle of a word: comedian_supporter prints the first half, ending in a hyphen, on
// the line before.
constexpr Story kComedianGift = {
    "tajaksi ja lahjoittaa sen osoitukseksi joukkueelle 70000 pekkaa."};
constexpr Story kTalentLeaves = {
    "Joukkueen nuori, lupaava taituri siirtyy NHL:ään kesken kauden. Nyyh!",
    "Mighty Ducks korvaa menetyksen 30000 pekalla!"};
constexpr Story kCleanTests = {"Kaikki pelaajasi olivat puhtaita huumausainetesteissä."};
constexpr Story kFortuneLeague = {"Ennustajaeukko lupaa KOLMEA peräkkäistä mestaruutta!"};
constexpr Story kFortuneDivision = {"Ennustajaeukko lupaa LIIGANOUSUA!"};
constexpr Story kJobEyed = {"Moraali laskee todella alas, pelaajat pelkäävät",
                            "valmentajanvaihdosta!"};
constexpr Story kFanMerchandise = {
    "Fanituotteet myyvät TODELLA hyvin! Viime kuukauden voitto 40000 pekkaa."};
constexpr Story kBoardMember = {"Yksi johtokunnan jäsen katoaa, vieden mukanaan 10-osan kassasta!"};
constexpr Story kTelevision = {"Ravo TV ostaa seuraavan ottelunne televisiointioikeudet.",
                               "He maksavat joukkueelle 90000 pekkaa."};
constexpr Story kBankFails = {"Pankki, jossa joukkueen tili (tai velka...) on, MENEE KONKURSSIIN!",
                              "KAIKKI pankin säästöt & velat mitätöidään, ja kansa vaatii rahojaan",
                              "takaisin... TURHAAN!!!"};
constexpr Story kFever = {"Omituinen kuumetauti iskee joukkueeseen. Puolet pelaajista makaa pe-",
                          "tissä seuraavan ottelun ajan!!"};
constexpr Story kStagNight = {
    "Pelaaja Ville Kaarlamon polttarit ovat seuraavana iltana. Koko joukkue on",
    "mukana ja seuraavaan otteluun he tulevat todennäköisesti krapulassa!"};
constexpr Story kDivorce = {
    "Ville Kaarlamon avioliitto päättyy eroon! Mies on onnellinen kun pääsee",
    "eroon vaimostaan ja parantaa otteitaan!"};
constexpr Story kNappyAdvert = {
    "Mainostoimisto maksaa 55000 pekkaa joukkueen esiintymisestä vaippa-",
    "mainoksessa. Ihmiset nauravat, ja moraali laskee!"};
constexpr Story kTabloid = {"Ilta-Ravo kirjoittaa kohuartikkelin sinusta ja Mira Kaskeniuksesta!",
                            "Haastat Ilta-Ravon oikeuteen!"};
constexpr Story kTabloidLost = {"Ilta-Ravo voittaa jutun ja maksat kulut, 60000 pekkaa."};
constexpr Story kTabloidLostMorale = {
    "Lisäksi moraali laskee ilkeän jutun tehdessä pelaajat surullisiksi!"};
constexpr Story kTabloidWon = {"Voitat jutun ja IR maksaa sinulle 60000 pekkaa!"};
constexpr Story kTabloidWonMorale = {"Lisäksi moraali nousee koska IR oli väärässä!"};
constexpr Story kAssault = {
    "Pelaaja Mattias Brynlund hakkasi edellisessä ottelussa erään pelaajan",
    "henkihieveriin! Hän saa 5 ottelun pelikiellon, ja muiden pelaajien moraa-", "li laskee!"};
constexpr Story kAbuseRest = {
    "juniorivuosinaan pelattuaan valmentamassasi joukkueessa, Jukureissa.",
    "Jotkut pelaajista alkavat hieman 'vieroksua' sinua, ja päätäsi vaaditaan",
    "vadille! Saat kuitenkin pitää paikkasi, koska todisteita ei ole."};
constexpr Story kLockout = {"NHL on lakossa 6 ottelun ajan, ja Pasi Kotti saapuu Denveristä,",
                            "Coloradosta, joukkueeseesi pitämään kuntoaan yllä!"};
constexpr Story kArenaFire = {"Hallissa riehunut tulipalo huonontaa sen ominaisuuksia. ÖRR!"};
constexpr Story kFinancing = {
    "Salaperäinen rahoitusyhtiö 'VÄLIVETO INC.' kustantaa hallinne laajennuksen!"};
constexpr Story kBankError = {"Pankkinne on tehnyt virheen. Tilillänne on 500.000 pekkaa liikaa.",
                              "Kukaan ei huomaa mitään..."};
constexpr Story kBankErrorSilence = {
    "paitsi eräs pelaaja, jonka vaikeneminen maksaa 200.000 pekkaa!"};
constexpr Story kStimulant = {
    "On löytynyt uusi piriste, PEKKIINI, jota ei ole vielä ehditty kieltää."};
constexpr Story kStimulantEnd = {
    "ja tohtorinne pumppaa pelaajat täyteen huumetta niin pitkäksi aikaa kuin", "mahdollista!"};
constexpr Story kProtestPasses = {"Protesti menee läpi, ja teiltä vähennetään 2 pistettä!!"};
constexpr Story kProtestExtra = {"Jääkiekkoliitto ottaa pois lisärangaistuksena 2 pinnaa!"};
constexpr Story kSportsShow = {"Urheilu-Ruuttu tekee joukkueestanne suuren jutun!",
                               "Moraali nousee kohisten..."};
constexpr Story kSportsShowTwist = {
    "kunnes UR näyttää kuvaa missä valmentaja kaivelee haaroväliään!"};
constexpr Story kTaxDocumentary = {
    "P-STUDIO tekee reportaasin joukkueenne verorästien takia.",
    "Juttu on valetta, mutta se laskee moraalia kun pelaajat pelkäävät",
    "palkanmaksun viivästymistä."};
constexpr Story kNhlStar = {"Jaska Holmala, loistava NHL-pelaaja, palaa kotimaahan monien vuosien",
                            "jälkeen. Hän liittyy joukkueeseen ilmaiseksi, "};
constexpr Story kNhlStarArena = {"kustantaa hallin laajennuksen,"};
constexpr Story kNhlStarMoney = {"ja lahjoittaa seuralle 500000 pekkaa!"};
constexpr Story kHeavyGoalie = {
    "Molemmat maalivahtinne ovat loukkaantuneet! Ainoa halukas tuuraaja on",
    "300-kiloinen Pallo-Mäkinen, joka kaikeksi onneksi tukkii maalin TOSI tehok-",
    "kaasti, mutta vain 1 ottelun ajan! "};
constexpr Story kConcussion = {
    "Auts! Venäläispakki Oleg Turbanov törmää harjoituksissa pää edellä laitaan"};
constexpr Story kTeamSpirit = {"Olet onnistunut luomaan käsittämättömän yhteishengen, ja joukkue",
                               "on valmis taistelemaan tiensä liigaan!!!"};
constexpr Story kGoldCampaign = {
    "Uusi ohjelmanjulistuksesi 'KULTA ON VÄRIMME' saa aikaan todellisen",
    "jääkiekkobuumin! Kansa ryntää hallille ja taistelu mestaruudesta on", "todella alkanut!"};
constexpr Story kCharityShow = {
    "Raunon Pselit kutsuu sinut pselailemaan! Pseli menee kuitenkin todella",
    "pserseelleen, mutta Lastenklinikka saa jokatapauksessa rahaa.",
    "Moraali nousee hyväntekeväisyystempauksen johdosta."};

// Difficulty 4 gets the harsher branch in several events; nhl_star_for_free and gold_campaign also
// compare the raw number with other steps.
bool hardest(const Game& g) {
  return g.s.difficulty == 4;
}

// A story whose value changes, and at difficulty 4 ends harder: the twist's lines (where it
// has any) and a further change.
void tell_with_hardest_twist(Game& g,
                             std::span<const std::string_view> story,
                             std::span<const std::string_view> twist,
                             float& value,
                             float change,
                             float twist_change) {
  say_lines(g, story);
  if (hardest(g)) {
    say_lines(g, twist);
  }
  // value refers into the game state, so both additions take effect there. In bank_error money
  // rises by 500000, and at difficulty 4 the second step takes 200000 back, which leaves a gain of
  // 300000.
  value += change;
  if (hardest(g)) {
    value += twist_change;
  }
}

}  // namespace

// A positive amount in set_lasting_penalty weakens the own club, here by 9 or 5 as by_series
// picks. The number of matches in the text is the same one that sets the length.
void drug_rehabilitation(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  const int days = draw_range(g, 6, 1);
  say(g, {"Hyökkääjä Ripa Loukola joutuu huumevieroitukseen ", num(days), " pelin ajaksi!!!"});
  set_lasting_penalty(g, by_series(g, 9, 5), days);
}

// Changes nothing in the game state. The wait between the two texts is what makes the hoax work:
// the joke line appears only after the player has answered the first one.
void hoax_plane_crash(Game& g) {
  say_lines(g, kHoaxCrash);
  g.con.wait_return();
  say_lines(g, kHoaxJoke);
}

void rock_star_legacy(Game& g) {
  say_lines(g, kRockStar);
  g.s.money += 80000;
}

void comedian_supporter(Game& g) {
  say(g, {"Lavakoomikko Eemu Tanttari, julistaa kääntyneensä ", own_team_name(g.s), ":n kannat-"});
  say_lines(g, kComedianGift);
  g.s.money += 70000;
}

void rock_concert(Game& g) {
  // The takings grow with the arena: level 3 gives 20000 * 3 + 10000 = 70000.
  const float takings = 20000 * g.s.arena_level + 10000;
  say(g, {"Joukkueesi pelikentällä pidetään suuri rock-konsertti. Tuotto: ", num(takings),
          " pekkaa. "});
  g.s.money += takings;
}

void talent_leaves_for_nhl(Game& g) {
  say_lines(g, kTalentLeaves);
  g.s.money += 30000;
  own_strength(g.s) -= by_series(g, 12, 7);
  // The two values have opposite signs, so the same loss lowers morale in one series and raises it
  // in the other.
  g.s.morale += by_series(g, -2, 2);
}

void extra_tax(Game& g) {
  const float tax = by_series(g, 90000, 30000);
  say(g, {"Aaaaargh! Verokarhu päättää mätkäistä ", num(tax), " pekan lisäveron joukkueellesi!"});
  // Money has no lower limit here and may go below zero; a negative balance is a debt, which
  // bank_failure wipes out as well.
  g.s.money -= tax;
}

void clean_drug_tests(Game& g) {
  say_lines(g, kCleanTests);
}

void fortune_teller(Game& g) {
  // Both stories must keep the same number of lines. std::span takes a fixed length from each
  // array, and the two branches of the conditional need one common type, so a line added to just
  // one of them would not compile.
  say_lines(g, own_in_league(g) ? std::span(kFortuneLeague) : std::span(kFortuneDivision));
  g.s.morale += 5;
}

// Told only in the league. The guard stands before draw_manager, so in the other case no random
// number is used.
void manager_eyes_your_job(Game& g) {
  if (!own_in_league(g)) {
    return;
  }
  const int m = draw_manager(g);
  say(g, {"Manageri ", manager(g, m), " kyttää paikkaa joukkueessa."});
  say_lines(g, kJobEyed);
  g.s.morale -= 40;
}

void fan_merchandise(Game& g) {
  say_lines(g, kFanMerchandise);
  g.s.money += 40000;
}

void board_member_absconds(Game& g) {
  // Also covers a debt, where taking away a tenth would make the debt smaller: -1000 would become
  // -900.
  if (g.s.money < 2) {
    return;
  }
  say_lines(g, kBoardMember);
  // A tenth exactly, fractions and all.
  g.s.money -= g.s.money / 10;
}

void television_rights(Game& g) {
  say_lines(g, kTelevision);
  g.s.money += 90000;
}

// Sets money to zero from either side, so it is a loss for a club with savings and a relief for
// one in debt. With events_easy at 1 it does not happen.
void bank_failure(Game& g) {
  if (g.s.events_easy == 1) {
    return;
  }
  say_lines(g, kBankFails);
  g.s.money = 0;
}

void fever_epidemic(Game& g) {
  say_lines(g, kFever);
  // The own strength itself is left alone: half of it, 40 for a strength of 80, is handed over as
  // a penalty for the day, while the morale loss below stays.
  set_day_penalty(g, own_strength(g.s) / 2);
  g.s.morale -= 6;
}

// Takes turns with player_divorce through player_divorced: the stag night needs the flag set and
// clears it, the divorce needs it not to be 1 and sets it. Neither can therefore come twice in a
// row.
void stag_night(Game& g) {
  if (g.s.player_divorced == 0) {
    return;
  }
  say_lines(g, kStagNight);
  set_day_penalty(g, by_series(g, 36, 18));
  g.s.player_divorced = 0;
}

void player_divorce(Game& g) {
  if (g.s.player_divorced == 1) {
    return;
  }
  say_lines(g, kDivorce);
  // This gain is permanent, and stag_night does not take it back, so each further round of divorce
  // adds it again.
  own_strength(g.s) += by_series(g, 6, 3);
  g.s.player_divorced = 1;
}

void nappy_advertisement(Game& g) {
  say_lines(g, kNappyAdvert);
  g.s.money += 55000;
  g.s.morale -= 3;
}

void tabloid_lawsuit(Game& g) {
  say_lines(g, kTabloid);
  // Compared unconverted: exactly 6 decides nothing.
  const float x = g.rng.rnd() * 10;
  // A draw of 0.7 gives 7 and loses the case; 0.5 gives 5 and wins it. The two tests stand apart
  // instead of using else, so that 6 falls through both.
  if (x > 6) {
    say_lines(g, kTabloidLost);
    g.s.money -= 60000;
    say_lines(g, kTabloidLostMorale);
    g.s.morale -= 4;
  }
  if (x < 6) {
    say_lines(g, kTabloidWon);
    g.s.money += 60000;
    say_lines(g, kTabloidWonMorale);
    g.s.morale += 4;
  }
}

// The guard holds back the whole event, so the morale loss is skipped too while another lasting
// penalty runs.
void assault_and_ban(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  say_lines(g, kAssault);
  set_lasting_penalty(g, 10, 5);
  g.s.morale -= 5;
}

void abuse_allegation(Game& g) {
  // A league club whose slot number is not the own one, whichever series that is in.
  const int slot = *draw_club(g, {kLeague, OwnSlot::any_series});
  say(g, {"Eino Karvander ", club_name(g, kLeague, slot),
          ":stä väittää joutuneensa hyväksikäytetyksi"});
  // The empty twist means that difficulty 4 adds no text: morale drops by 10 + 6 = 16 there, and
  // by 10 otherwise.
  tell_with_hardest_twist(g, kAbuseRest, {}, g.s.morale, -10, -6);
}

void lockout_guest(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  say_lines(g, kLockout);
  // A negative penalty is a boost. It takes up the same channel as the real penalties, so while
  // the guest plays, drug_rehabilitation, assault_and_ban and new_stimulant are held back.
  set_lasting_penalty(g, -15, 6);
}

void arena_fire(Game& g) {
  // The lower limit of 7 keeps the result from falling too far: level 7 drops to 4, or to 3 at
  // difficulty 4.
  if (g.s.events_easiest == 1 || g.s.arena_level < 7) {
    return;
  }
  tell_with_hardest_twist(g, kArenaFire, {}, g.s.arena_level, -3, -1);
}

void financing_company(Game& g) {
  // Level 9 can still grow to 10; from 10 upwards, and at difficulty 4, the offer does not come.
  if (hardest(g) || g.s.arena_level >= 10) {
    return;
  }
  say_lines(g, kFinancing);
  g.s.arena_level += 1;
}

void bank_error(Game& g) {
  tell_with_hardest_twist(g, kBankError, kBankErrorSilence, g.s.money, 500000, -200000);
}

void new_stimulant(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  const int weeks = draw_range(g, 4, 1);
  say_lines(g, kStimulant);
  say(g, {"Laki aineen kiellosta astuu kuitenkin voimaan ", num(weeks), " viikon kuluttua,"});
  say_lines(g, kStimulantEnd);
  // A boost of half the own strength, unrounded.
  set_lasting_penalty(g, -own_strength(g.s) / 2, weeks);
}

// Uses own_opponent as a slot in the own club's series, so it must still name the club that
// protests when this runs. The series is settled first, because both the club's name and its
// points are looked up with it.
void opponent_protest(Game& g) {
  const int series = own_in_league(g) ? kLeague : kDivision;
  const int opponent = to_index(g.s.own_opponent);
  const int m = draw_manager(g);
  const std::string& name = club_name(g, series, opponent);
  say(g, {name, ":n manageri ", manager(g, m), " nostaa kanteen joukkuettasi vastaan."});
  say_lines(g, kProtestPasses);
  say(g, {name, " saa 2 lisäpistettä."});
  if (hardest(g)) {
    say_lines(g, kProtestExtra);
  }
  // The own club loses 2 points, or 2 + 2 = 4 at difficulty 4 to match the extra line above. The
  // opponent gains 2 in either case.
  own_points(g.s) -= hardest(g) ? 4 : 2;
  team_table(g.s, series).points[static_cast<size_t>(opponent)] += 2;
}

void sports_show(Game& g) {
  // At difficulty 4 the twist takes back 3 of the 4 points, so morale still ends 1 higher.
  tell_with_hardest_twist(g, kSportsShow, kSportsShowTwist, g.s.morale, 4, -3);
}

void tax_documentary(Game& g) {
  tell_with_hardest_twist(g, kTaxDocumentary, {}, g.s.morale, -4, -2);
}

// The two gifts are tested separately, and the added strength of 17 comes in every case. At
// difficulty 3 the arena can grow but no money comes; at 4 the player is all there is.
void nhl_star_for_free(Game& g) {
  GameState& s = g.s;
  say_lines(g, kNhlStar);
  if (s.difficulty < 4 && s.arena_level < 6) {
    say_lines(g, kNhlStarArena);
    s.arena_level += 1;
  }
  // Tested against the balance before the gift: 499999 still gets the money, 500000 does not.
  if (s.difficulty < 3 && s.money < 500000) {
    say_lines(g, kNhlStarMoney);
    s.money += 500000;
  }
  own_strength(s) += 17;
}

// A negative bonus weakens the opponent, which is how the goalkeeper who blocks the goal is
// expressed. It lasts for 1 match and shares its channel with defenceman_concussed, so only one of
// the two runs at a time.
void heavy_substitute_goalie(Game& g) {
  if (opponent_bonus_running(g)) {
    return;
  }
  say_lines(g, kHeavyGoalie);
  set_opponent_bonus(g, by_series(g, -100, -50), 1);
}

void defenceman_concussed(Game& g) {
  if (opponent_bonus_running(g)) {
    return;
  }
  const int days = draw_range(g, 3, 2);
  say_lines(g, kConcussion);
  say(g, {"ja on seuraavat ", num(days), " ottelua pyörällä päästään!"});
  // Positive here: the dazed defenceman is counted as a gain for the opponent and not as a loss of
  // own strength.
  set_opponent_bonus(g, by_series(g, 20, 10), days);
}

// Its only effect here is to set boom_division, which also serves as the guard: the event does not
// repeat while the flag stays 1.
void division_team_spirit(Game& g) {
  if (!own_in_division(g) || g.s.boom_division == 1) {
    return;
  }
  say_lines(g, kTeamSpirit);
  g.s.boom_division = 1;
}

void gold_campaign(Game& g) {
  GameState& s = g.s;
  if (!own_in_league(g) || s.boom_league == 1) {
    return;
  }
  say_lines(g, kGoldCampaign);
  s.boom_league = 1;
  // The middle value is set first and then replaced at the two ends: difficulty 1 gets 40000, 4
  // gets 20000, and 2 and 3 keep 30000.
  s.gate_adjust = 30000;
  if (s.difficulty == 1) {
    s.gate_adjust = 40000;
  }
  if (hardest(g)) {
    s.gate_adjust = 20000;
  }
}

void charity_game_show(Game& g) {
  say_lines(g, kCharityShow);
  g.s.morale += 4;
}

}  // namespace rl::events
