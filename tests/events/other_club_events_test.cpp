/*
 * Plays the news about other clubs through the daily draw and checks the lines on the screen and
 * the strengths or modifiers left behind. A case gives the draw number, a change to the fixture,
 * the draws that follow the number, the expected lines and the expected fields. The draws are
 * listed in the order the event takes them, rejected rounds included, so changing the order inside
 * an event breaks its cases. Clubs are rejected for being the manager's own or, in most of these
 * events, for having a modifier running.
 */
#include "events/other_club_events.h"

#include <gtest/gtest.h>

#include "events/event_cases.h"

namespace rl {
namespace {

using test::EventCase;
using test::in_division;
using test::manager_rnd;
using test::rnd_for;
using test::slot_rnd;

// The fixture: own club in league slot 3; league slot k has strength 100 + 4k, division
// slot k 60 + 5k; no club modifier runs.
void modifier_running(TeamTable& t, int slot, float days) {
  // The amount does not make a club busy; that is decided by the days.
  t.temp_modifier[slot] = -10;
  // Above 0 the club is passed over by the events that respect a running modifier; at 0 or below
  // it is free again.
  t.temp_modifier_days[slot] = days;
}

// A rejected club costs the whole round, not just the slot. In the first case managers 2 and 2 are
// equal, so both are drawn again; 4 and 9 differ, but slot 3 is the own club and throws them away
// too; 1, 5 and slot 6 stand. Strengths follow from 100 + 4k: slot 6 falls from 124 to 104.
// Lengths are CINT(RND * k) + base: for the work permits 0.99 * 3 rounds to 3, and the base of 3
// makes it 6 games.
TEST(OtherClubEvents, LeagueClubStories) {
  const EventCase cases[] = {
      {"sponsor bankruptcy: managers drawn again while equal, the own slot again with them",
       314,
       // The counter is not looked at: slot 6 is taken with its modifier running.
       [](GameState& s) { modifier_running(s.league, 6, 3); },
       {manager_rnd(2), manager_rnd(2), manager_rnd(4), manager_rnd(9), slot_rnd(3), manager_rnd(1),
        manager_rnd(5), slot_rnd(6)},
       {"Liiga6  :n sponsori VAVIDIZAV on mennyt konkurssiin. Velkojat ovat",
        "joukkueen kimpussa, ja syntipukiksi leimataan manageri Manu1.",
        "Hän saa potkut, ja tilalle palkataan Manu5.",
        "Palkanmaksu viivästyy, ja muutama joukkueen pelaaja siirtyy ulkomaille."},
       {{"league.strength[6]", 104}}},
      {"sponsor bankruptcy from the division may hit league slot 3",
       208,
       in_division,
       {manager_rnd(1), manager_rnd(2), slot_rnd(3)},
       {"Liiga3  :n sponsori VAVIDIZAV on mennyt konkurssiin. Velkojat ovat",
        "joukkueen kimpussa, ja syntipukiksi leimataan manageri Manu1.",
        "Hän saa potkut, ja tilalle palkataan Manu2.",
        "Palkanmaksu viivästyy, ja muutama joukkueen pelaaja siirtyy ulkomaille."},
       {{"league.strength[3]", 92}}},
      {"work permits for 5 games",
       185,
       {},
       {slot_rnd(4), rnd_for(5, 3, 3)},
       {"Liigasta:", "Liiga4  :llä on ongelmia ulkolaisvahvistustensa, Lubos Kradnyn sekä",
        "Sergei Vilkan, työlupien kanssa. Joukkue heikentyy merkittävästi  5",
        "ottelun ajaksi kun kyseiset herrat eivät pelaa."},
       {{"league.modifier[4]", -35}, {"league.modifier_days[4]", 5}}},
      {"work permits: a club with a running modifier is drawn again with the days",
       245,
       [](GameState& s) { modifier_running(s.league, 4, 2); },
       {slot_rnd(4), 0.0f, slot_rnd(5), 0.99f},
       {"Liigasta:", "Liiga5  :llä on ongelmia ulkolaisvahvistustensa, Lubos Kradnyn sekä",
        "Sergei Vilkan, työlupien kanssa. Joukkue heikentyy merkittävästi  6",
        "ottelun ajaksi kun kyseiset herrat eivät pelaa."},
       {{"league.modifier[5]", -35}, {"league.modifier_days[5]", 6}}},
      {"manager's problems: the own slot drawn again with the days and the manager",
       135,
       {},
       {slot_rnd(3), 0.5f, manager_rnd(4), slot_rnd(1), 0.99f, manager_rnd(7)},
       {"Liigasta:", "Liiga1  :n manageri Manu7:lla on henkilökohtaisia ongelmia,",
        "ja ne heijastuvat tällä hetkellä joukkueen peliin."},
       {{"league.modifier[1]", -50}, {"league.modifier_days[1]", 12}}},
      {"forward injured, own club in division slot 12, league slot 12 hit",
       55,
       [](GameState& s) {
         // The own club moves to the division, so league slot 12 is another club although it has
         // the own slot's number, and the first draw is accepted.
         in_division(s);
         s.own_slot = 12;
       },
       {slot_rnd(12), 0.0f},
       {"Liigasta:", "Auts! Liiga12 :n liukas venäläishyökkääjä Vasili Morkin loukkaa",
        "nivusensa kun viuhuva lämäri kolahtaa sopivasti oikeaan paikkaan.",
        "Mies on poissa  1  viikkoa."},
       {{"league.modifier[12]", -15}, {"league.modifier_days[12]", 1}}},
      {"manager wizard: a quarter of the strength, rounded half to even",
       127,
       [](GameState& s) { s.league.strength[5] = 122; },
       {manager_rnd(3), slot_rnd(5), 0.99f},
       {"Liigasta:", "Managerivelho Manu3 on saanut psyykattua Liiga5  :n",
        "käsittämättömään vireeseen! Hänen ns. 'ABCD'- ohjelmansa puree!"},
       {{"league.modifier[5]", 30}, {"league.modifier_days[5]", 9}}},
      {"wizard's system flops: two different managers",
       277,
       {},
       {manager_rnd(2), manager_rnd(2), manager_rnd(2), manager_rnd(8), slot_rnd(10), 0.0f},
       {"Liigasta:", "Managerivelho Manu2:n HabaDobo-systeemi on osoittautunut",
        "suureksi flopiksi! Liiga10  :n pelaajat eivät pysty noudattamaan",
        "käsittämättömiä kuvioita. Manu2 saa potkut,tilalle tulee",
        "Manu8 jolla on kova tehtävä saada joukkue jaloilleen."},
       {{"league.modifier[10]", -40}, {"league.modifier_days[10]", 6}}},
      {"accident on a club of strength 114",
       267,
       [](GameState& s) { s.league.strength[2] = 114; },
       {slot_rnd(2)},
       {"Liigasta:", "Liiga2   on joutunut kauhean tapaturman uhriksi.",
        "Heidän tshekkivahvistuksensa Bohuslav Kratena törmäsi ed. ottelussa",
        "laitaan kohtalokkain seurauksin. Koko joukkue on shokissa!"},
       {{"league.strength[2]", 100}, {"league.modifier[2]", -33}, {"league.modifier_days[2]", 44}}},
      {"the press: the coach is manager entry 11 of club 11",
       268,
       {},
       {slot_rnd(11)},
       {"Liigasta:", "Manu11 valmentaa joukkuetta Liiga11",
        ". SINÄ kyttäät lehtien mukaan hänen paikkaansa,",
        "ja Liiga11 :n pakka menee täydellisesti sekaisin!"},
       {{"league.modifier[11]", -15}, {"league.modifier_days[11]", 5}}},
  };
  test::run_event_cases(cases);
}

// The promotion push gives half the strength without rounding: 101 gives 50.5, and slot 9 with 60
// + 45 = 105 gives 52.5. The top club is searched for in slot order and not drawn; its draws are
// the manager and the days, CINT(RND * 10) + 7, so 0.5 gives 12. In the case with no club above
// 120 the strongest is slot 12 with exactly 120, which does not count.
TEST(OtherClubEvents, DivisionClubStories) {
  const std::vector<std::string> teamwork = {
      "Taitavista yksilöistä koostuvalla joukkueella on kuitenkin",
      "tällä hetkellä suuria ongelmia yhteispelinsä kanssa."};
  // The returning star shares 218; its flag keeps it quiet here.
  const auto star_told = [](GameState& s) { s.star_event = 1; };
  const EventCase cases[] = {
      {"promotion push after match day 30 lasts 15 days, half the strength unrounded",
       54,
       [](GameState& s) {
         // Both push cases fit a length of 45 less the match day: 30 leaves 15 days, and match day
         // 1 below leaves 44.
         s.match_day = 30;
         s.division.strength[8] = 101;
       },
       {manager_rnd(6), slot_rnd(8)},
       {"Divisioonasta:", "Divari8  on päättänyt manageriguru Manu6:n johdolla",
        "nousta liigaan! He ovat hirmukunnossa!"},
       {{"division.modifier[8]", 50.5f}, {"division.modifier_days[8]", 15}}},
      {"promotion push: the own division slot drawn again with the manager",
       54,
       [](GameState& s) {
         in_division(s);
         // Slot 8 is now the own club, so the first round is dropped with its manager 6, and
         // manager 2 goes with slot 9.
         s.own_slot = 8;
         s.match_day = 1;
       },
       {manager_rnd(6), slot_rnd(8), manager_rnd(2), slot_rnd(9)},
       {"Divisioonasta:", "Divari9  on päättänyt manageriguru Manu2:n johdolla",
        "nousta liigaan! He ovat hirmukunnossa!"},
       {{"division.modifier[9]", 52.5f}, {"division.modifier_days[9]", 44}}},
      {"top club: no division club above 120", 218, star_told, {}, {}, {}},
      {"top club: the first above 120 without a running modifier",
       218,
       [&](GameState& s) {
         star_told(s);
         // Slot 5 is strong enough but busy. Slot 9 is taken before the stronger slot 11, because
         // the first match wins and not the highest strength.
         s.division.strength[5] = 130;
         modifier_running(s.division, 5, 3);
         s.division.strength[9] = 125;
         s.division.strength[11] = 140;
       },
       {manager_rnd(4), 0.5f},
       {"Divisioonasta:", "Manageri Manu4:llä on käsissään huippujoukkue Divari9", teamwork[0],
        teamwork[1]},
       {{"division.modifier[9]", -30}, {"division.modifier_days[9]", 12}}},
      {"top club: the own division club is passed over",
       218,
       [](GameState& s) {
         // The star's flag stays unset here, and the top club's story is still expected.
         in_division(s);
         s.own_slot = 5;
         s.division.strength[5] = 130;
         s.division.strength[9] = 125;
       },
       {manager_rnd(1), 0.0f},
       {"Divisioonasta:", "Manageri Manu1:llä on käsissään huippujoukkue Divari9", teamwork[0],
        teamwork[1]},
       {{"division.modifier[9]", -30}, {"division.modifier_days[9]", 7}}},
      {"top club: division slot 3 counts while the own club plays in the league",
       218,
       [&](GameState& s) {
         star_told(s);
         // One above the limit, in the slot that has the own club's number in the other series.
         s.division.strength[3] = 121;
       },
       {manager_rnd(1), 0.99f},
       {"Divisioonasta:", "Manageri Manu1:llä on käsissään huippujoukkue Divari3", teamwork[0],
        teamwork[1]},
       {{"division.modifier[3]", -30}, {"division.modifier_days[3]", 17}}},
  };
  test::run_event_cases(cases);
}

// Where every club the event could pick has a modifier running, it draws nothing and
// prints nothing.
TEST(OtherClubEvents, NoClubToPickMeansNothingHappens) {
  const auto busy = [](int series) {
    // Captures the series by value, because the setter is called after busy() has returned.
    return [=](GameState& s) {
      for (int k = 1; k <= kSlots; ++k) {
        // The own league slot stays free, which shows that the event does not fall back on it. In
        // the division slot 3 is another club while the manager is in the league, so it has to be
        // busy as well.
        if (!(series == kLeague && k == 3)) {
          modifier_running(team_table(s, series), k, 1);
        }
      }
    };
  };
  // The sponsor bankruptcy, 314 and 208, is left out because it takes a club whether or not a
  // modifier runs. No draws are listed, so an event has to see that no club is left before it
  // draws.
  for (int n : {185, 245, 135, 215, 45, 55, 127, 272, 277, 267, 268}) {
    test::run_event_case({"league clubs all busy", n, busy(kLeague), {}, {}, {}});
  }
  test::run_event_case({"division clubs all busy", 54, busy(kDivision), {}, {}, {}});
}

}  // namespace
}  // namespace rl
