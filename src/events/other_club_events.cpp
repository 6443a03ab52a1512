/*
 * Reports news about clubs other than the manager's own and changes their strength for a while or
 * for good. Most events draw a club together with the other random details, stop silently if no
 * club qualifies, print the story and then store a modifier with its number of days. The rules
 * with free_modifier keep a running modifier from being overwritten, since a club has room for
 * only one. Nothing is asked here, so the draws alone decide the outcome.
 */
#include "events/other_club_events.h"

#include <string_view>

#include "events/event_kit.h"
#include "platform/numbers.h"

namespace rl::events {

namespace {

using Story = std::string_view[];

// Story is an array type without a bound, so each text takes its length from its initialiser, and
// say_lines gets a span of exactly those lines.
constexpr Story kFromLeague = {N_("Liigasta:")};
constexpr Story kFromDivision = {N_("Divisioonasta:")};
constexpr Story kSponsorGone = {
    N_("Palkanmaksu viivästyy, ja muutama joukkueen pelaaja siirtyy ulkomaille.")};
constexpr Story kPermitsEnd = {N_("ottelun ajaksi kun kyseiset herrat eivät pelaa.")};
constexpr Story kProblemsEnd = {N_("ja ne heijastuvat tällä hetkellä joukkueen peliin.")};
constexpr Story kInjury = {N_("nivusensa kun viuhuva lämäri kolahtaa sopivasti oikeaan paikkaan.")};
constexpr Story kWizardWorks = {
    N_("käsittämättömään vireeseen! Hänen ns. 'ABCD'- ohjelmansa puree!")};
constexpr Story kPromotionPush = {N_("nousta liigaan! He ovat hirmukunnossa!")};
constexpr Story kTeamworkProblems = {
    N_("Taitavista yksilöistä koostuvalla joukkueella on kuitenkin"),
    N_("tällä hetkellä suuria ongelmia yhteispelinsä kanssa.")};
constexpr Story kAccident = {
    N_("Heidän tshekkivahvistuksensa Bohuslav Kratena törmäsi ed. ottelussa"),
    N_("laitaan kohtalokkain seurauksin. Koko joukkue on shokissa!")};

// A league club without a running modifier, and not the own club when it plays there.
constexpr ClubRule kLeagueModifier{kLeague, OwnSlot::in_series, true};
constexpr ClubRule kDivisionModifier{kDivision, OwnSlot::in_series, true};

float& league_strength(Game& g, int slot) {
  return g.s.league.strength[static_cast<size_t>(slot)];
}

}  // namespace

void sponsor_bankruptcy(Game& g) {
  // The modifier counter is not looked at: the cut is for good.
  ManagerPair m;
  // Used without a test for empty: this rule ignores running modifiers, so at most the own slot is
  // ruled out. The managers are drawn before the slot, and a rejected slot has all of them drawn
  // again.
  const int slot = *draw_club(g, {kLeague}, [&] {
    m = draw_two_managers(g);
    return draw_slot(g);
  });
  say_message(g, tr("%1$s:n sponsori VAVIDIZAV on mennyt konkurssiin. Velkojat ovat "),
              {club_name(g, kLeague, slot)});
  say_message(g, tr("joukkueen kimpussa, ja syntipukiksi leimataan manageri %1$s."),
              {manager(g, m.first)});
  say_message(g, tr("Hän saa potkut, ja tilalle palkataan %1$s."), {manager(g, m.second)});
  say_lines(g, kSponsorGone);
  league_strength(g, slot) -= 20;
}

void work_permit_trouble(Game& g) {
  int days = 0;
  // Club and days belong to one round, so a rejected club has both drawn again; the days come out
  // as 3 to 6. An empty result means that no league club can take a modifier now, and the event
  // ends without a word.
  const auto slot = draw_club(g, kLeagueModifier, [&] {
    const int s = draw_slot(g);
    days = draw_range(g, 3, 3);
    return s;
  });
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say_message(g, tr("%1$s:llä on ongelmia ulkolaisvahvistustensa, Lubos Kradnyn sekä"),
              {club_name(g, kLeague, *slot)});
  say_message(g, tr("Sergei Vilkan, työlupien kanssa. Joukkue heikentyy merkittävästi %1$s"),
              {num(days)});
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
  say_message(g, tr("%1$s:n manageri %2$s:lla on henkilökohtaisia ongelmia,"),
              {club_name(g, kLeague, *slot), manager(g, m)});
  say_lines(g, kProblemsEnd);
  set_club_modifier(g, kLeague, *slot, -50, days);
}

void forward_injured(Game& g) {
  int days = 0;
  const auto slot = draw_club(g, kLeagueModifier, [&] {
    const int s = draw_slot(g);
    // Gives 1 to 3, with 2 about half the time.
    days = draw_range(g, 2, 1);
    return s;
  });
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say_message(g, tr("Auts! %1$s:n liukas venäläishyökkääjä Vasili Morkin loukkaa"),
              {club_name(g, kLeague, *slot)});
  say_lines(g, kInjury);
  // Both source texts are the same, but the count lets a translation choose its singular or plural
  // form.
  say_message(g,
              trn("Mies on poissa %1$s viikkoa.", "Mies on poissa %1$s viikkoa.",
                  static_cast<unsigned long>(days)),
              {num(days)});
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
  say_message(g, tr("Managerivelho %1$s on saanut psyykattua %2$s:n"),
              {manager(g, m), club_name(g, kLeague, *slot)});
  say_lines(g, kWizardWorks);
  // The boost is a quarter of the club's current strength, rounded to a whole number: 101 / 4 =
  // 25.25 gives 25. It lasts 3 to 9 days, and the strength itself stays as it was.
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
  say_message(g, tr("%1$s on päättänyt manageriguru %2$s:n johdolla"),
              {club_name(g, kDivision, *slot), manager(g, m)});
  say_lines(g, kPromotionPush);
  const float strength = g.s.division.strength[static_cast<size_t>(*slot)];
  // Half the strength is added without rounding, so 95 gives 47.5. After match day 40 it lasts 5
  // days; after day 45 the counter would be 0, which counts as no modifier.
  set_club_modifier(g, kDivision, *slot, strength / 2, days);
}

void top_club_teamwork(Game& g) {
  // Not a draw: the first strong division club in slot order that is free for a modifier.
  int slot = 0;
  // Slots start at 1, so 0 can stand for none found, and the loop stops at the first hit. A
  // strength of exactly 120 is not enough. With clubs of 130 in slots 4 and 9, slot 4 is taken
  // unless it is the own club or has a modifier running.
  for (int k = 1; k <= kSlots && slot == 0; ++k) {
    if (club_suitable(g, kDivisionModifier, k) &&
        g.s.division.strength[static_cast<size_t>(k)] > 120) {
      slot = k;
    }
  }
  if (slot == 0) {
    return;
  }
  // Drawn only once a club is found, so a day without one uses no random numbers here. The days
  // come out as 7 to 17.
  const int m = draw_manager(g);
  const int days = draw_range(g, 10, 7);
  say_lines(g, kFromDivision);
  say_message(g, tr("Manageri %1$s:llä on käsissään huippujoukkue %2$s"),
              {manager(g, m), club_name(g, kDivision, slot)});
  say_lines(g, kTeamworkProblems);
  set_club_modifier(g, kDivision, slot, -30, days);
}

void wizard_system_flops(Game& g) {
  ManagerPair m;
  int days = 0;
  const auto slot = draw_club(g, kLeagueModifier, [&] {
    // The first manager is sacked and the second takes over, so the two must be different entries
    // of the list.
    m = draw_two_managers(g);
    const int s = draw_slot(g);
    days = draw_range(g, 6, 6);
    return s;
  });
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say_message(g, tr("Managerivelho %1$s:n HabaDobo-systeemi on osoittautunut"),
              {manager(g, m.first)});
  say_message(g, tr("suureksi flopiksi! %1$s :n pelaajat eivät pysty noudattamaan"),
              {club_name(g, kLeague, *slot)});
  say_message(g, tr("käsittämättömiä kuvioita. %1$s saa potkut,tilalle tulee"),
              {manager(g, m.first)});
  say_message(g, tr("%1$s jolla on kova tehtävä saada joukkue jaloilleen."),
              {manager(g, m.second)});
  set_club_modifier(g, kLeague, *slot, -40, days);
}

void league_club_accident(Game& g) {
  const auto slot = draw_club(g, kLeagueModifier);
  if (!slot) {
    return;
  }
  say_lines(g, kFromLeague);
  say_message(g, tr("%1$s on joutunut kauhean tapaturman uhriksi."),
              {club_name(g, kLeague, *slot)});
  say_lines(g, kAccident);
  float& strength = league_strength(g, *slot);
  // The loss of 14 is permanent and comes first, because the modifier is worked out from the
  // reduced strength through the same reference: 114 becomes 100, and the modifier is then -33 for
  // 44 days.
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
  say_message(g,
              tr("%1$s valmentaa joukkuetta %2$s. SINÄ kyttäät lehtien mukaan hänen paikkaansa,"),
              {manager(g, *slot), name});
  say_message(g, tr("ja %1$s:n pakka menee täydellisesti sekaisin!"), {name});
  set_club_modifier(g, kLeague, *slot, -15, 5);
}

}  // namespace rl::events
