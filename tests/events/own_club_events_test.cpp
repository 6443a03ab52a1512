/*
 * Plays the news about the manager's own club through the daily draw and checks the story told and
 * what it does to money, morale, strength, points, arena and the penalties for coming matches.
 * Most tests are tables of cases, each with a draw number, a change to the fixture, the further
 * draws, the expected lines and the expected fields. Expected values are results and not changes,
 * so they depend on the fixture's starting numbers. A case without lines or fields describes an
 * event that a guard keeps silent. Flags such as player_divorced and boom_league link the stories,
 * as one event sets what another, or the same one later, looks at.
 */
#include "events/own_club_events.h"

#include <gtest/gtest.h>

#include "events/event_cases.h"

namespace rl {
namespace {

using test::EventCase;
using test::in_division;
using test::manager_rnd;
using test::rnd_for;
using test::slot_rnd;

// The fixture: own club in league slot 3 (strength 112, 3 points), last opponent slot 7
// (7 points), 100000 pekkaa, morale 0, arena level 4, difficulty 3.
void hardest(GameState& s) {
  // The two easy flags need no change here: they are 0 at difficulty 3 and at 4 alike.
  s.difficulty = 4;
}

// Starting from 100000 pekkaa and morale 0, most results show the change directly: 180000 is a
// gift of 80000. Money has no floor, so a tax of 90000 on 50000 leaves -40000, and it may hold
// fractions: 1005 less its tenth is 904.5. The young talent costs 12 of the league club's 112 but
// 7 of the division club's 75, and morale moves the opposite way in the two series.
TEST(OwnClubEvents, MoneyAndMoraleStories) {
  // The lawsuit compares X = RND * 10 with 6: above it the suit is lost, below it won, and at
  // exactly 6 neither branch runs. The 0.6 case depends on single precision, where 0.6f * 10
  // rounds to exactly 6; in double precision it would lie slightly above, and the suit would be
  // lost.
  const EventCase cases[] = {
      {"rock star's legacy",
       58,
       {},
       {},
       {"Ikääntynyt rokkitähti, 'Raikka', kuolee ja lahjoittaa koko omaisuutensa",
        "joukkueelle (80.000 pekkaa)."},
       {{"money", 180000}}},
      {"comedian, the own club's name with its ending",
       25,
       {},
       {},
       {"Lavakoomikko Eemu Tanttari, julistaa kääntyneensä Liiga3  :n kannat-",
        "tajaksi ja lahjoittaa sen osoitukseksi joukkueelle 70000 pekkaa."},
       {{"money", 170000}}},
      {"rock concert at arena level 4",
       84,
       {},
       {},
       {"Joukkueesi pelikentällä pidetään suuri rock-konsertti. Tuotto:  90000  pekkaa."},
       {{"money", 190000}}},
      {"young talent leaves, league",
       105,
       {},
       {},
       {"Joukkueen nuori, lupaava taituri siirtyy NHL:ään kesken kauden. Nyyh!",
        "Mighty Ducks korvaa menetyksen 30000 pekalla!"},
       {{"money", 130000}, {"league.strength[3]", 100}, {"morale", -2}}},
      {"young talent leaves, division",
       298,
       in_division,
       {},
       {"Joukkueen nuori, lupaava taituri siirtyy NHL:ään kesken kauden. Nyyh!",
        "Mighty Ducks korvaa menetyksen 30000 pekalla!"},
       {{"money", 130000}, {"division.strength[3]", 68}, {"morale", 2}}},
      {"extra tax in the league takes the money below zero",
       4,
       [](GameState& s) { s.money = 50000; },
       {},
       {"Aaaaargh! Verokarhu päättää mätkäistä  90000  pekan lisäveron joukkueellesi!"},
       {{"money", -40000}}},
      {"extra tax in the division",
       233,
       in_division,
       {},
       {"Aaaaargh! Verokarhu päättää mätkäistä  30000  pekan lisäveron joukkueellesi!"},
       {{"money", 70000}}},
      {"clean drug tests change nothing",
       156,
       {},
       {},
       {"Kaikki pelaajasi olivat puhtaita huumausainetesteissä."},
       {}},
      {"fortune teller, league",
       123,
       {},
       {},
       {"Ennustajaeukko lupaa KOLMEA peräkkäistä mestaruutta!"},
       {{"morale", 5}}},
      {"fortune teller, division",
       213,
       in_division,
       {},
       {"Ennustajaeukko lupaa LIIGANOUSUA!"},
       {{"morale", 5}}},
      {"a manager eyes your job",
       47,
       {},
       {manager_rnd(5)},
       {"Manageri Manu5 kyttää paikkaa joukkueessa.",
        "Moraali laskee todella alas, pelaajat pelkäävät", "valmentajanvaihdosta!"},
       {{"morale", -40}}},
      {"fan merchandise",
       299,
       {},
       {},
       {"Fanituotteet myyvät TODELLA hyvin! Viime kuukauden voitto 40000 pekkaa."},
       {{"money", 140000}}},
      {"board member takes a tenth of 1000",
       96,
       [](GameState& s) { s.money = 1000; },
       {},
       {"Yksi johtokunnan jäsen katoaa, vieden mukanaan 10-osan kassasta!"},
       {{"money", 900}}},
      {"board member's tenth is not rounded",
       69,
       [](GameState& s) { s.money = 1005; },
       {},
       {"Yksi johtokunnan jäsen katoaa, vieden mukanaan 10-osan kassasta!"},
       {{"money", 904.5f}}},
      {"television rights",
       100,
       {},
       {},
       {"Ravo TV ostaa seuraavan ottelunne televisiointioikeudet.",
        "He maksavat joukkueelle 90000 pekkaa."},
       {{"money", 190000}}},
      {"bank failure clears a debt",
       146,
       [](GameState& s) { s.money = -250000; },
       {},
       {"Pankki, jossa joukkueen tili (tai velka...) on, MENEE KONKURSSIIN!",
        "KAIKKI pankin säästöt & velat mitätöidään, ja kansa vaatii rahojaan",
        "takaisin... TURHAAN!!!"},
       {{"money", 0}}},
      {"nappy advertisement",
       6,
       {},
       {},
       {"Mainostoimisto maksaa 55000 pekkaa joukkueen esiintymisestä vaippa-",
        "mainoksessa. Ihmiset nauravat, ja moraali laskee!"},
       {{"money", 155000}, {"morale", -3}}},
      {"tabloid lawsuit lost (X = 7)",
       172,
       {},
       {0.7f},
       {"Ilta-Ravo kirjoittaa kohuartikkelin sinusta ja Mira Kaskeniuksesta!",
        "Haastat Ilta-Ravon oikeuteen!", "Ilta-Ravo voittaa jutun ja maksat kulut, 60000 pekkaa.",
        "Lisäksi moraali laskee ilkeän jutun tehdessä pelaajat surullisiksi!"},
       {{"money", 40000}, {"morale", -4}}},
      {"tabloid lawsuit won (X = 5.99...)",
       239,
       {},
       {0.599f},
       {"Ilta-Ravo kirjoittaa kohuartikkelin sinusta ja Mira Kaskeniuksesta!",
        "Haastat Ilta-Ravon oikeuteen!", "Voitat jutun ja IR maksaa sinulle 60000 pekkaa!",
        "Lisäksi moraali nousee koska IR oli väärässä!"},
       {{"money", 160000}, {"morale", 4}}},
      {"tabloid lawsuit with X exactly 6 decides nothing",
       172,
       {},
       {0.6f},
       {"Ilta-Ravo kirjoittaa kohuartikkelin sinusta ja Mira Kaskeniuksesta!",
        "Haastat Ilta-Ravon oikeuteen!"},
       {}},
      {"abuse allegation: the own slot number is drawn again",
       150,
       {},
       {slot_rnd(3), slot_rnd(5)},
       {"Eino Karvander Liiga5  :stä väittää joutuneensa hyväksikäytetyksi",
        "juniorivuosinaan pelattuaan valmentamassasi joukkueessa, Jukureissa.",
        "Jotkut pelaajista alkavat hieman 'vieroksua' sinua, ja päätäsi vaaditaan",
        "vadille! Saat kuitenkin pitää paikkasi, koska todisteita ei ole."},
       {{"morale", -10}}},
      {"abuse allegation from the division skips league slot 3 too, -16 at difficulty 4",
       240,
       [](GameState& s) {
         // This event compares slot numbers whatever the series. League slot 3 is another club
         // now, yet both draws of it are rejected, and slot 12 is the first accepted.
         in_division(s);
         // Raises the loss of morale from 10 to 16.
         hardest(s);
       },
       {slot_rnd(3), slot_rnd(3), slot_rnd(12)},
       {"Eino Karvander Liiga12 :stä väittää joutuneensa hyväksikäytetyksi",
        "juniorivuosinaan pelattuaan valmentamassasi joukkueessa, Jukureissa.",
        "Jotkut pelaajista alkavat hieman 'vieroksua' sinua, ja päätäsi vaaditaan",
        "vadille! Saat kuitenkin pitää paikkasi, koska todisteita ei ole."},
       {{"morale", -16}}},
      {"bank error",
       183,
       {},
       {},
       {"Pankkinne on tehnyt virheen. Tilillänne on 500.000 pekkaa liikaa.",
        "Kukaan ei huomaa mitään..."},
       {{"money", 600000}}},
      {"bank error at difficulty 4",
       183,
       hardest,
       {},
       {"Pankkinne on tehnyt virheen. Tilillänne on 500.000 pekkaa liikaa.",
        "Kukaan ei huomaa mitään...",
        "paitsi eräs pelaaja, jonka vaikeneminen maksaa 200.000 pekkaa!"},
       {{"money", 400000}}},
      {"sports show",
       310,
       {},
       {},
       {"Urheilu-Ruuttu tekee joukkueestanne suuren jutun!", "Moraali nousee kohisten..."},
       {{"morale", 4}}},
      {"sports show at difficulty 4",
       310,
       hardest,
       {},
       {"Urheilu-Ruuttu tekee joukkueestanne suuren jutun!", "Moraali nousee kohisten...",
        "kunnes UR näyttää kuvaa missä valmentaja kaivelee haaroväliään!"},
       {{"morale", 1}}},
      {"tax-arrears documentary",
       311,
       {},
       {},
       {"P-STUDIO tekee reportaasin joukkueenne verorästien takia.",
        "Juttu on valetta, mutta se laskee moraalia kun pelaajat pelkäävät",
        "palkanmaksun viivästymistä."},
       {{"morale", -4}}},
      {"tax-arrears documentary at difficulty 4",
       311,
       hardest,
       {},
       {"P-STUDIO tekee reportaasin joukkueenne verorästien takia.",
        "Juttu on valetta, mutta se laskee moraalia kun pelaajat pelkäävät",
        "palkanmaksun viivästymistä."},
       {{"morale", -6}}},
      {"charity game show",
       106,
       {},
       {},
       {"Raunon Pselit kutsuu sinut pselailemaan! Pseli menee kuitenkin todella",
        "pserseelleen, mutta Lastenklinikka saa jokatapauksessa rahaa.",
        "Moraali nousee hyväntekeväisyystempauksen johdosta."},
       {{"morale", 4}}},
  };
  test::run_event_cases(cases);
}

// The story stops at a prompt before its last line, and the "?" is expected between the news and
// the joke. The extra last field is there for this wait; the table cases leave it out.
TEST(OwnClubEvents, HoaxPlaneCrashWaitsBeforeTheJoke) {
  test::run_event_case({"hoax plane crash",
                        66,
                        {},
                        {},
                        {"KAIKKI pelaajasi ovat saaneet surmansa lento-onnettomuudessa!",
                         "Johtokunta kehottaa sinua etsimään uusia kiekkoilijoita.", "?",
                         "USKOITKO? Ainakin ensimmäisellä kerralla..."},
                        {},
                        1});
}

// The signs matter here. A lasting or one-day penalty is taken off the own performance, so a
// positive value weakens the team and a negative one lifts it: the lockout guest's -15 is worth 15
// more per match. An opponent bonus is added to the other side, so the heavy goalkeeper's -100
// hurts the opponent and the concussed defenceman's 20 helps him. The events that last for a drawn
// time set an amount and a count of days together.
TEST(OwnClubEvents, PenaltiesAndBonusesForTheNextMatches) {
  // A printed number brings a blank on each side, and the text around it has its own, so the
  // double blanks in the expected lines are part of the format.
  const std::string rehab = "Hyökkääjä Ripa Loukola joutuu huumevieroitukseen ";
  // Lengths are CINT(RND * k) + base. Rehabilitation uses 6 and 1, so 0.99 gives 6 + 1 = 7 games;
  // the stimulant uses 4 and 1, so 0.99 gives 5 weeks. Fever and stimulant both work with half the
  // own strength: 112 gives 56 in the league, and 75 gives 37.5 in the division, kept unrounded.
  const EventCase cases[] = {
      {"drug rehabilitation, league, 4 games",
       56,
       {},
       {rnd_for(4, 6, 1)},
       {rehab + " 4  pelin ajaksi!!!"},
       {{"lasting_penalty", 9}, {"lasting_penalty_days", 4}}},
      {"drug rehabilitation, division, 7 games",
       174,
       in_division,
       {0.99f},
       {rehab + " 7  pelin ajaksi!!!"},
       {{"lasting_penalty", 5}, {"lasting_penalty_days", 7}}},
      {"fever: half the own strength for one day",
       306,
       {},
       {},
       {"Omituinen kuumetauti iskee joukkueeseen. Puolet pelaajista makaa pe-",
        "tissä seuraavan ottelun ajan!!"},
       {{"day_penalty", 56}, {"morale", -6}}},
      {"fever in the division, the half unrounded",
       307,
       in_division,
       {},
       {"Omituinen kuumetauti iskee joukkueeseen. Puolet pelaajista makaa pe-",
        "tissä seuraavan ottelun ajan!!"},
       {{"day_penalty", 37.5f}, {"morale", -6}}},
      {"assault and ban",
       319,
       {},
       {},
       {"Pelaaja Mattias Brynlund hakkasi edellisessä ottelussa erään pelaajan",
        "henkihieveriin! Hän saa 5 ottelun pelikiellon, ja muiden pelaajien moraa-", "li laskee!"},
       {{"lasting_penalty", 10}, {"lasting_penalty_days", 5}, {"morale", -5}}},
      {"lockout guest is a boost",
       70,
       {},
       {},
       {"NHL on lakossa 6 ottelun ajan, ja Pasi Kotti saapuu Denveristä,",
        "Coloradosta, joukkueeseesi pitämään kuntoaan yllä!"},
       {{"lasting_penalty", -15}, {"lasting_penalty_days", 6}}},
      {"new stimulant for 3 weeks",
       24,
       {},
       {rnd_for(3, 4, 1)},
       {"On löytynyt uusi piriste, PEKKIINI, jota ei ole vielä ehditty kieltää.",
        "Laki aineen kiellosta astuu kuitenkin voimaan  3  viikon kuluttua,",
        "ja tohtorinne pumppaa pelaajat täyteen huumetta niin pitkäksi aikaa kuin", "mahdollista!"},
       {{"lasting_penalty", -56}, {"lasting_penalty_days", 3}}},
      {"new stimulant in the division, the half unrounded",
       24,
       in_division,
       {0.99f},
       {"On löytynyt uusi piriste, PEKKIINI, jota ei ole vielä ehditty kieltää.",
        "Laki aineen kiellosta astuu kuitenkin voimaan  5  viikon kuluttua,",
        "ja tohtorinne pumppaa pelaajat täyteen huumetta niin pitkäksi aikaa kuin", "mahdollista!"},
       {{"lasting_penalty", -37.5f}, {"lasting_penalty_days", 5}}},
      {"300-kilo goalkeeper, league",
       53,
       {},
       {},
       {"Molemmat maalivahtinne ovat loukkaantuneet! Ainoa halukas tuuraaja on",
        "300-kiloinen Pallo-Mäkinen, joka kaikeksi onneksi tukkii maalin TOSI tehok-",
        "kaasti, mutta vain 1 ottelun ajan!"},
       {{"opponent_bonus", -100}, {"opponent_bonus_days", 1}}},
      {"300-kilo goalkeeper, division",
       252,
       in_division,
       {},
       {"Molemmat maalivahtinne ovat loukkaantuneet! Ainoa halukas tuuraaja on",
        "300-kiloinen Pallo-Mäkinen, joka kaikeksi onneksi tukkii maalin TOSI tehok-",
        "kaasti, mutta vain 1 ottelun ajan!"},
       {{"opponent_bonus", -50}, {"opponent_bonus_days", 1}}},
      {"defenceman concussed, league, 5 games",
       203,
       {},
       {0.99f},
       {"Auts! Venäläispakki Oleg Turbanov törmää harjoituksissa pää edellä laitaan",
        "ja on seuraavat  5  ottelua pyörällä päästään!"},
       {{"opponent_bonus", 20}, {"opponent_bonus_days", 5}}},
      {"defenceman concussed, division, 2 games",
       204,
       in_division,
       {0.0f},
       {"Auts! Venäläispakki Oleg Turbanov törmää harjoituksissa pää edellä laitaan",
        "ja on seuraavat  2  ottelua pyörällä päästään!"},
       {{"opponent_bonus", 10}, {"opponent_bonus_days", 2}}},
  };
  test::run_event_cases(cases);
}

// A running lasting penalty or opponent bonus is never overwritten: those events print
// nothing and draw nothing.
TEST(OwnClubEvents, ARunningPenaltyOrBonusStopsTheEventsThatWouldSetOne) {
  // The amount and the days differ from what these events would set, so an overwritten penalty
  // could not pass for the old one.
  const auto penalty_running = [](GameState& s) {
    s.lasting_penalty = 10;
    s.lasting_penalty_days = 2;
  };
  const auto bonus_running = [](GameState& s) {
    s.opponent_bonus = 30;
    // One day left is enough to block a new bonus.
    s.opponent_bonus_days = 1;
  };
  // Rehabilitation (56, 57, 174), the ban (319, 280), the lockout guest (30, 70) and the stimulant
  // (24) share the one lasting penalty, so any of them blocks the others until its days run out.
  for (int n : {56, 57, 174, 319, 280, 30, 70, 24}) {
    test::run_event_case({"lasting penalty running", n, penalty_running, {}, {}, {}});
  }
  // The heavy goalkeeper (53, 252) and the concussed defenceman (203, 204) share the opponent
  // bonus in the same way.
  for (int n : {53, 252, 203, 204}) {
    test::run_event_case({"opponent bonus running", n, bonus_running, {}, {}, {}});
  }
  // The one-day penalty is no guard: a second one-day event replaces it.
  test::run_event_case({"fever over a running one-day penalty",
                        306,
                        [](GameState& s) { s.day_penalty = 36; },
                        {},
                        {"Omituinen kuumetauti iskee joukkueeseen. Puolet pelaajista makaa pe-",
                         "tissä seuraavan ottelun ajan!!"},
                        {{"day_penalty", 56}, {"morale", -6}}});
}

// One flag makes the two stories take turns. The divorce needs player_divorced at 0 and sets it to
// 1; the stag night needs it at 1 and puts it back to 0. Each is therefore silent until the other
// has been told, and a change to one must keep the other's condition in mind.
TEST(OwnClubEvents, DivorceAndStagNightAlternate) {
  const std::vector<std::string> divorce = {
      "Ville Kaarlamon avioliitto päättyy eroon! Mies on onnellinen kun pääsee",
      "eroon vaimostaan ja parantaa otteitaan!"};
  const std::vector<std::string> stag = {
      "Pelaaja Ville Kaarlamon polttarit ovat seuraavana iltana. Koko joukkue on",
      "mukana ja seuraavaan otteluun he tulevat todennäköisesti krapulassa!"};
  const auto divorced = [](GameState& s) { s.player_divorced = 1; };
  // The divorce adds strength for good, 6 in the league (112 to 118) and 3 in the division (75 to
  // 78), while the stag night costs the next match alone, 36 or 18.
  const EventCase cases[] = {
      {"stag night before any divorce", 303, {}, {}, {}, {}},
      {"divorce, league",
       249,
       {},
       {},
       divorce,
       {{"league.strength[3]", 118}, {"player_divorced", 1}}},
      {"divorce, division",
       182,
       in_division,
       {},
       divorce,
       {{"division.strength[3]", 78}, {"player_divorced", 1}}},
      {"no second divorce", 249, divorced, {}, {}, {}},
      {"stag night, league",
       303,
       divorced,
       {},
       stag,
       {{"day_penalty", 36}, {"player_divorced", 0}}},
      {"stag night, division",
       320,
       [&](GameState& s) {
         divorced(s);
         in_division(s);
       },
       {},
       stag,
       {{"day_penalty", 18}, {"player_divorced", 0}}},
  };
  test::run_event_cases(cases);
}

// The fire needs level 7 and a difficulty above 1. It takes 4 levels at difficulty 4 (7 to 3) and
// 3 at difficulty 2 (10 to 7). The extension adds one level, stops at 10 and is not offered at
// difficulty 4. The silent cases sit on these limits: level 6 for the fire, level 10 for the
// extension.
TEST(OwnClubEvents, ArenaLevelEvents) {
  const std::vector<std::string> fire = {
      "Hallissa riehunut tulipalo huonontaa sen ominaisuuksia. ÖRR!"};
  const std::vector<std::string> extension = {
      "Salaperäinen rahoitusyhtiö 'VÄLIVETO INC.' kustantaa hallinne laajennuksen!"};
  // Builds a setter for one arena level and difficulty. The parameters are copied into it, since
  // it runs after this call has ended.
  const auto level = [](float l, float difficulty) {
    return [=](GameState& s) {
      s.arena_level = l;
      s.difficulty = difficulty;
      // The events may look at these flags instead of the difficulty, so all three have to agree:
      // difficulty 2 sets the first flag, difficulty 1 sets both, and 3 and 4 set neither.
      s.events_easy = difficulty <= 2 ? 1 : 0;
      s.events_easiest = difficulty == 1 ? 1 : 0;
    };
  };
  const EventCase cases[] = {
      {"fire at level 7, difficulty 4", 39, level(7, 4), {}, fire, {{"arena_level", 3}}},
      {"fire at level 10, difficulty 2", 39, level(10, 2), {}, fire, {{"arena_level", 7}}},
      {"no fire below level 7", 39, level(6, 3), {}, {}, {}},
      {"no fire at difficulty 1", 39, level(9, 1), {}, {}, {}},
      {"extension from level 9", 115, level(9, 1), {}, extension, {{"arena_level", 10}}},
      {"no extension at level 10", 115, level(10, 3), {}, {}, {}},
      {"no extension at difficulty 4", 115, level(4, 4), {}, {}, {}},
  };
  test::run_event_cases(cases);
}

// The star always brings 17 strength in these cases, 112 to 129 in the league and 75 to 92 in the
// division. The rest is decided part by part: the arena grows by one level if it is below 6 and
// the difficulty is 3 or lower, and the 500000 comes if the club has less than that and the
// difficulty is 2 or lower.
TEST(OwnClubEvents, NhlStarJoinsWithWhatTheDifficultyAllows) {
  const std::string first = "Jaska Holmala, loistava NHL-pelaaja, palaa kotimaahan monien vuosien";
  // Ends with a comma whether or not a gift follows, so the player-alone cases expect it too.
  const std::string second = "jälkeen. Hän liittyy joukkueeseen ilmaiseksi,";
  const std::string arena = "kustantaa hallin laajennuksen,";
  const std::string gift = "ja lahjoittaa seuralle 500000 pekkaa!";
  // Leaves the easy flags as the fixture has them, and the gift is still expected at difficulty 2,
  // so this story's limits go by the difficulty itself.
  const auto at = [](float difficulty, float level, float money) {
    return [=](GameState& s) {
      s.difficulty = difficulty;
      s.arena_level = level;
      s.money = money;
    };
  };
  // The third case has level 6 and 500000 pekkaa, the first values that no longer qualify. In the
  // fourth, level 1 and no money would earn both extras, so the difficulty alone holds them back.
  const EventCase cases[] = {
      {"difficulty 2, 100000 pekkaa, level 5",
       312,
       at(2, 5, 100000),
       {},
       {first, second, arena, gift},
       {{"arena_level", 6}, {"money", 600000}, {"league.strength[3]", 129}}},
      {"difficulty 3: no gift",
       312,
       at(3, 5, 100000),
       {},
       {first, second, arena},
       {{"arena_level", 6}, {"league.strength[3]", 129}}},
      {"difficulty 2, level 6, 500000 pekkaa: the player alone",
       312,
       at(2, 6, 500000),
       {},
       {first, second},
       {{"league.strength[3]", 129}}},
      {"difficulty 4: the player alone",
       312,
       at(4, 1, 0),
       {},
       {first, second},
       {{"league.strength[3]", 129}}},
      {"division: the own division entry",
       312,
       [&](GameState& s) {
         // One pekka under the limit still earns the gift: 499999 + 500000 = 999999.
         at(1, 1, 499999)(s);
         in_division(s);
       },
       {},
       {first, second, arena, gift},
       {{"arena_level", 2}, {"money", 999999}, {"division.strength[3]", 92}}},
  };
  test::run_event_cases(cases);
}

// Two points move from the own club to the last opponent, slot 7, in the table of the own series:
// 3 and 7 become 1 and 9 in the league, 23 and 27 become 21 and 29 in the division. Difficulty 4
// takes two more from the own club and gives them to nobody, which leaves 3 - 4 = -1, as points
// are not stopped at 0.
TEST(OwnClubEvents, OpponentsProtestTakesPointsInTheOwnSeries) {
  // Manager entry 15 would need RND = 14 / 14 = 1, which RND never reaches. The 0.001 taken off
  // gives 0.999 * 14 = 13.986, which still rounds to 14 and so to entry 15.
  const EventCase cases[] = {
      {"league, difficulty 3",
       61,
       {},
       {manager_rnd(2)},
       {"Liiga7  :n manageri Manu2 nostaa kanteen joukkuettasi vastaan.",
        "Protesti menee läpi, ja teiltä vähennetään 2 pistettä!!", "Liiga7   saa 2 lisäpistettä."},
       {{"league.points[3]", 1}, {"league.points[7]", 9}}},
      {"league, difficulty 4: two more points and a fourth line",
       61,
       hardest,
       {manager_rnd(15) - 0.001f},
       {"Liiga7  :n manageri Manu15 nostaa kanteen joukkuettasi vastaan.",
        "Protesti menee läpi, ja teiltä vähennetään 2 pistettä!!", "Liiga7   saa 2 lisäpistettä.",
        "Jääkiekkoliitto ottaa pois lisärangaistuksena 2 pinnaa!"},
       {{"league.points[3]", -1}, {"league.points[7]", 9}}},
      {"division",
       61,
       in_division,
       {manager_rnd(1)},
       {"Divari7 :n manageri Manu1 nostaa kanteen joukkuettasi vastaan.",
        "Protesti menee läpi, ja teiltä vähennetään 2 pistettä!!", "Divari7  saa 2 lisäpistettä."},
       {{"division.points[3]", 21}, {"division.points[7]", 29}}},
  };
  test::run_event_cases(cases);
}

// Covers the conditions that decide whether a story is told at all: the series, the difficulty,
// the money at hand and the boom flags. Each guard is tried by changing what it looks at, and the
// empty lines and fields say that nothing may happen.
TEST(OwnClubEvents, SeriesDifficultyAndFlagGuards) {
  const std::vector<std::string> spirit = {
      "Olet onnistunut luomaan käsittämättömän yhteishengen, ja joukkue",
      "on valmis taistelemaan tiensä liigaan!!!"};
  const std::vector<std::string> gold = {
      "Uusi ohjelmanjulistuksesi 'KULTA ON VÄRIMME' saa aikaan todellisen",
      "jääkiekkobuumin! Kansa ryntää hallille ja taistelu mestaruudesta on", "todella alkanut!"};
  // Difficulty and flag are set together, since an event may read either of them.
  const auto easy = [](GameState& s) {
    s.difficulty = 2;
    s.events_easy = 1;
  };
  // The easiest level counts as easy too, so both flags go up.
  const auto easiest = [](GameState& s) {
    s.difficulty = 1;
    s.events_easy = 1;
    s.events_easiest = 1;
  };
  // The gold campaign replaces gate_adjust and does not add to it: 3000 becomes 40000 at
  // difficulty 1 and not 43000, and -3000 becomes 20000 at difficulty 4. The board member needs
  // more than 1 pekka in the till, so neither 1 pekka nor a debt gives a story.
  const EventCase cases[] = {
      {"manager eyes your job: league only", 77, in_division, {}, {}, {}},
      {"bank failure off at difficulty 2",
       146,
       [&](GameState& s) {
         easy(s);
         // The same debt is wiped out at the fixture's difficulty 3, so its survival here comes
         // from the difficulty.
         s.money = -250000;
       },
       {},
       {},
       {}},
      {"bank failure at difficulty 4 takes savings too",
       146,
       [](GameState& s) {
         s.difficulty = 4;
         // The balance is set to 0 whatever its sign, so savings are lost just as debts are
         // cleared.
         s.money = 700000;
       },
       {},
       {"Pankki, jossa joukkueen tili (tai velka...) on, MENEE KONKURSSIIN!",
        "KAIKKI pankin säästöt & velat mitätöidään, ja kansa vaatii rahojaan",
        "takaisin... TURHAAN!!!"},
       {{"money", 0}}},
      {"board member: nothing with 1 pekka", 96, [](GameState& s) { s.money = 1; }, {}, {}, {}},
      {"board member: nothing in debt", 69, [](GameState& s) { s.money = -5000; }, {}, {}, {}},
      {"team spirit in the division", 285, in_division, {}, spirit, {{"boom_division", 1}}},
      {"team spirit: division only", 285, {}, {}, {}, {}},
      {"team spirit: once while the boom lasts",
       285,
       [](GameState& s) {
         in_division(s);
         // The series is right in this case, so the running boom is what stops the story.
         s.boom_division = 1;
       },
       {},
       {},
       {}},
      {"gold campaign, difficulty 3",
       263,
       {},
       {},
       gold,
       {{"boom_league", 1}, {"gate_adjust", 30000}}},
      {"gold campaign, difficulty 1",
       263,
       [&](GameState& s) {
         easiest(s);
         // A value other than 0 to start from, so that replacing and adding give different
         // results.
         s.gate_adjust = 3000;
       },
       {},
       gold,
       {{"boom_league", 1}, {"gate_adjust", 40000}}},
      {"gold campaign, difficulty 4",
       263,
       [](GameState& s) {
         s.difficulty = 4;
         s.gate_adjust = -3000;
       },
       {},
       gold,
       {{"boom_league", 1}, {"gate_adjust", 20000}}},
      {"gold campaign: league only", 263, in_division, {}, {}, {}},
      {"gold campaign: once while the boom lasts",
       263,
       [](GameState& s) { s.boom_league = 1; },
       {},
       {},
       {}},
  };
  test::run_event_cases(cases);
}

}  // namespace
}  // namespace rl
