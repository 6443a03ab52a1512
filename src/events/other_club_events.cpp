/*
 * Runs the news about rival clubs: an event draws a club, prints its story in Finnish and changes
 * how strong that club is. The usual path is draw_club with a rule that passes over clubs already
 * under a modifier, a quiet return when no club fits, the story lines, and then set_club_modifier
 * with an amount (below zero weakens) and a length. Lambdas handed to draw_club also draw managers
 * and lengths, so the order of calls inside them fixes the order in which random numbers are used.
 * sponsor_bankruptcy and league_club_accident cut the stored strength itself.
 */
#include "events/other_club_events.h"

#include <string_view>

#include "events/event_kit.h"
#include "platform/numbers.h"

namespace rl::events {

namespace {

using Story = std::string_view[];

// Story is an array type without a bound, so a constant takes its length from its own list of
// lines.
constexpr Story kFromLeague = {"Liigasta:"};
constexpr Story kFromDivision = {"Divisioonasta:"};
constexpr Story kSponsorGone = {
    "Palkanmaksu viivästyy, ja muutama joukkueen pelaaja siirtyy ulkomaille."};
// Finishes the sentence that work_permit_trouble breaks off after the number of days, so the two
// have to be edited together. kProblemsEnd, kInjury and kWizardWorks continue a printed line in
// the same way.
constexpr Story kPermitsEnd = {"ottelun ajaksi kun kyseiset herrat eivät pelaa."};
constexpr Story kProblemsEnd = {"ja ne heijastuvat tällä hetkellä joukkueen peliin."};
constexpr Story kInjury = {"nivusensa kun viuhuva lämäri kolahtaa sopivasti oikeaan paikkaan."};
constexpr Story kWizardWorks = {"käsittämättömään vireeseen! Hänen ns. 'ABCD'- ohjelmansa puree!"};
constexpr Story kPromotionPush = {"nousta liigaan! He ovat hirmukunnossa!"};
constexpr Story kTeamworkProblems = {"Taitavista yksilöistä koostuvalla joukkueella on kuitenkin",
                                     "tällä hetkellä suuria ongelmia yhteispelinsä kanssa."};
constexpr Story kAccident = {"Heidän tshekkivahvistuksensa Bohuslav Kratena törmäsi ed. ottelussa",
                             "laitaan kohtalokkain seurauksin. Koko joukkue on shokissa!"};

// A league club without a running modifier, and not the own club when it plays there.
constexpr ClubRule kLeagueModifier{kLeague, OwnSlot::in_series, true};
constexpr ClubRule kDivisionModifier{kDivision, OwnSlot::in_series, true};

// Returns a reference, so a caller's -= changes the strength in the game state and not a copy. The
// slot is used as the index without an offset.
float& league_strength(Game& g, int slot) {
  return g.s.league.strength[static_cast<size_t>(slot)];
}

}  // namespace

void sponsor_bankruptcy(Game& g) {
  // The modifier counter is not looked at: the cut is for good.
  ManagerPair m;
  // The rule gives the series alone, and the result is used at once, with no branch for a missing
  // club. The managers are drawn before the slot; swapping the two would change what a seeded game
  // tells.
  const int slot = *draw_club(g, {kLeague}, [&] {
    m = draw_two_managers(g);
    return draw_slot(g);
  });
  say(g,
      {club_name(g, kLeague, slot), ":n sponsori VAVIDIZAV on mennyt konkurssiin. Velkojat ovat "});
  say(g, {"joukkueen kimpussa, ja syntipukiksi leimataan manageri ", manager(g, m.first), "."});
  say(g, {"Hän saa potkut, ja tilalle palkataan ", manager(g, m.second), "."});
  say_lines(g, kSponsorGone);
  league_strength(g, slot) -= 20;
}

void work_permit_trouble(Game& g) {
  int days = 0;
  // The lambda sets days and the code below reads it, so the text and the modifier share one
  // number. If the lambda runs again, the later value replaces the earlier one.
  const auto slot = draw_club(g, kLeagueModifier, [&] {
    const int s = draw_slot(g);
    days = draw_range(g, 3, 3);
    return s;
  });
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say(g, {club_name(g, kLeague, *slot),
          ":llä on ongelmia ulkolaisvahvistustensa, Lubos Kradnyn sekä"});
  say(g, {"Sergei Vilkan, työlupien kanssa. Joukkue heikentyy merkittävästi ", num(days)});
  say_lines(g, kPermitsEnd);
  set_club_modifier(g, kLeague, *slot, -35, days);
}

void manager_personal_problems(Game& g) {
  int days = 0;
  int m = 0;
  const auto slot = draw_club(g, kLeagueModifier, [&] {
    const int s = draw_slot(g);
    days = draw_range(g, 10, 2);
    m = draw_manager(g);
    return s;
  });
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say(g, {club_name(g, kLeague, *slot), ":n manageri ", manager(g, m),
          ":lla on henkilökohtaisia ongelmia,"});
  say_lines(g, kProblemsEnd);
  set_club_modifier(g, kLeague, *slot, -50, days);
}

void forward_injured(Game& g) {
  int days = 0;
  const auto slot = draw_club(g, kLeagueModifier, [&] {
    const int s = draw_slot(g);
    days = draw_range(g, 2, 1);
    return s;
  });
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say(g, {"Auts! ", club_name(g, kLeague, *slot),
          ":n liukas venäläishyökkääjä Vasili Morkin loukkaa"});
  say_lines(g, kInjury);
  // The number told as weeks is the very one given to the modifier as its length.
  say(g, {"Mies on poissa ", num(days), " viikkoa."});
  set_club_modifier(g, kLeague, *slot, -15, days);
}

void wizard_programme_works(Game& g) {
  int m = 0;
  int days = 0;
  const auto slot = draw_club(g, kLeagueModifier, [&] {
    m = draw_manager(g);
    const int s = draw_slot(g);
    days = draw_range(g, 6, 3);
    return s;
  });
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say(g, {"Managerivelho ", manager(g, m), " on saanut psyykattua ", club_name(g, kLeague, *slot),
          ":n"});
  say_lines(g, kWizardWorks);
  // The boost is a quarter of the club's present strength: 80 gives 20.
  set_club_modifier(g, kLeague, *slot, cint(league_strength(g, *slot) / 4), days);
}

void promotion_push(Game& g) {
  int m = 0;
  const auto slot = draw_club(g, kDivisionModifier, [&] {
    m = draw_manager(g);
    return draw_slot(g);
  });
  if (!slot) {
    return;
  }
  // To the end of the regular season, counted from the day just played.
  const float days = 45 - g.s.match_day;
  say_lines(g, kFromDivision);
  say(g, {club_name(g, kDivision, *slot), " on päättänyt manageriguru ", manager(g, m),
          ":n johdolla"});
  say_lines(g, kPromotionPush);
  const float strength = g.s.division.strength[static_cast<size_t>(*slot)];
  // A strength of 90 gives a boost of 45; after match day 30 it is set for 45 - 30 = 15 days.
  set_club_modifier(g, kDivision, *slot, strength / 2, days);
}

void top_club_teamwork(Game& g) {
  // Not a draw: the first strong division club in slot order that is free for a modifier.
  int slot = 0;
  // Slots count from 1, which leaves 0 free to mean that none was found and lets the loop stop at
  // the first hit. The limit is strict: a strength of exactly 120 does not qualify.
  for (int k = 1; k <= kSlots && slot == 0; ++k) {
    if (club_suitable(g, kDivisionModifier, k) &&
        g.s.division.strength[static_cast<size_t>(k)] > 120) {
      slot = k;
    }
  }
  if (slot == 0) {
    return;
  }
  // Drawn only once a club is found, so a day without one uses no random numbers here.
  const int m = draw_manager(g);
  const int days = draw_range(g, 10, 7);
  say_lines(g, kFromDivision);
  say(g, {"Manageri ", manager(g, m), ":llä on käsissään huippujoukkue ",
          club_name(g, kDivision, slot)});
  say_lines(g, kTeamworkProblems);
  set_club_modifier(g, kDivision, slot, -30, days);
}

// The change of manager is story only: the two drawn names fill the text, and the lasting effect
// is the modifier.
void wizard_system_flops(Game& g) {
  ManagerPair m;
  int days = 0;
  const auto slot = draw_club(g, kLeagueModifier, [&] {
    m = draw_two_managers(g);
    const int s = draw_slot(g);
    days = draw_range(g, 6, 6);
    return s;
  });
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say(g, {"Managerivelho ", manager(g, m.first), ":n HabaDobo-systeemi on osoittautunut"});
  say(g, {"suureksi flopiksi! ", club_name(g, kLeague, *slot),
          " :n pelaajat eivät pysty noudattamaan"});
  say(g, {"käsittämättömiä kuvioita. ", manager(g, m.first), " saa potkut,tilalle tulee"});
  say(g, {manager(g, m.second), " jolla on kova tehtävä saada joukkue jaloilleen."});
  set_club_modifier(g, kLeague, *slot, -40, days);
}

void league_club_accident(Game& g) {
  const auto slot = draw_club(g, kLeagueModifier);
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say(g, {club_name(g, kLeague, *slot), " on joutunut kauhean tapaturman uhriksi."});
  say_lines(g, kAccident);
  float& strength = league_strength(g, *slot);
  // The permanent cut comes first, and strength is a reference, so the modifier is worked out from
  // the lowered value. A club at 114 drops to 100 and then gets a modifier of about -33; in the
  // other order it would be about -38.
  strength -= 14;
  set_club_modifier(g, kLeague, *slot, cint(-0.33f * strength), 44);
}

void coveted_coach_job(Game& g) {
  const auto slot = draw_club(g, kLeagueModifier);
  if (!slot) {
    return;
  }
  const std::string& name = club_name(g, kLeague, *slot);
  say_lines(g, kFromLeague);
  // The coach is the manager-list entry with the club's slot number.
  say(g, {manager(g, *slot), " valmentaa joukkuetta ", name,
          ". SINÄ kyttäät lehtien mukaan hänen paikkaansa,"});
  say(g, {"ja ", name, ":n pakka menee täydellisesti sekaisin!"});
  set_club_modifier(g, kLeague, *slot, -15, 5);
}

}  // namespace rl::events
