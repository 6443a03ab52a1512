#include "events/other_club_events.h"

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
float draw_range(Game& g, float k, float b) {
  return cint(g.rng.rnd() * k) + b;
}
int draw_manager(Game& g) {
  return to_index(draw_range(g, 14, 1));
}
bool unsuitable(const Game& g, int series, int slot, bool modifier) {
  if (slot == own_slot_index(g.s) && to_index(g.s.own_series) == series) {
    return true;
  }
  return modifier && team_table(g.s, series).temp_modifier_days[slot] > 0;
}
template <typename Draws>
int draw_club(Game& g, int series, bool modifier, Draws draws) {
  bool any = false;
  for (int slot = 1; slot <= kSlots; ++slot) {
    any = any || !unsuitable(g, series, slot, modifier);
  }
  if (!any) {
    return 0;
  }
  int slot = 0;
  do {
    slot = draws();
  } while (unsuitable(g, series, slot, modifier));
  return slot;
}
int draw_slot(Game& g) {
  return to_index(draw_range(g, 11, 1));
}
// END DRAFT

void set_modifier(TeamTable& t, int slot, float value, float days) {
  t.temp_modifier[slot] = value;
  t.temp_modifier_days[slot] = days;
}

// Two managers who differ, drawn again together while they are the same entry.
void draw_two_managers(Game& g, int& first, int& second) {
  do {
    first = draw_manager(g);
    second = draw_manager(g);
  } while (first == second);
}

}  // namespace

void sponsor_bankruptcy(Game& g) {
  int fired = 0;
  int hired = 0;
  const int slot = draw_club(g, kLeague, false, [&] {
    draw_two_managers(g, fired, hired);
    return draw_slot(g);
  });
  if (slot == 0) {
    return;
  }
  TeamTable& t = g.s.league;
  g.con.print(t.name[slot]);
  g.con.print_line(":n sponsori VAVIDIZAV on mennyt konkurssiin. Velkojat ovat ");
  g.con.print("joukkueen kimpussa, ja syntipukiksi leimataan manageri ");
  g.con.print(g.s.manager_names[fired]);
  g.con.print_line(".");
  g.con.print("Hän saa potkut, ja tilalle palkataan ");
  g.con.print(g.s.manager_names[hired]);
  g.con.print_line(".");
  tell(g, {"Palkanmaksu viivästyy, ja muutama joukkueen pelaaja siirtyy ulkomaille."});
  t.strength[slot] -= 20;
}

void work_permit_trouble(Game& g) {
  float days = 0;
  const int slot = draw_club(g, kLeague, true, [&] {
    const int s = draw_slot(g);
    days = draw_range(g, 3, 3);
    return s;
  });
  if (slot == 0) {
    return;
  }
  TeamTable& t = g.s.league;
  tell(g, {"Liigasta:"});
  g.con.print(t.name[slot]);
  g.con.print_line(":llä on ongelmia ulkolaisvahvistustensa, Lubos Kradnyn sekä");
  g.con.print("Sergei Vilkan, työlupien kanssa. Joukkue heikentyy merkittävästi ");
  g.con.print_number(days);
  g.con.newline();
  tell(g, {"ottelun ajaksi kun kyseiset herrat eivät pelaa."});
  set_modifier(t, slot, -35, days);
}

void manager_personal_problems(Game& g) {
  float days = 0;
  int manager = 0;
  const int slot = draw_club(g, kLeague, true, [&] {
    const int s = draw_slot(g);
    days = draw_range(g, 10, 2);
    manager = draw_manager(g);
    return s;
  });
  if (slot == 0) {
    return;
  }
  TeamTable& t = g.s.league;
  tell(g, {"Liigasta:"});
  g.con.print(t.name[slot]);
  g.con.print(":n manageri ");
  g.con.print(g.s.manager_names[manager]);
  g.con.print_line(":lla on henkilökohtaisia ongelmia,");
  tell(g, {"ja ne heijastuvat tällä hetkellä joukkueen peliin."});
  set_modifier(t, slot, -50, days);
}

void forward_injured(Game& g) {
  float days = 0;
  const int slot = draw_club(g, kLeague, true, [&] {
    const int s = draw_slot(g);
    days = draw_range(g, 2, 1);
    return s;
  });
  if (slot == 0) {
    return;
  }
  TeamTable& t = g.s.league;
  tell(g, {"Liigasta:"});
  g.con.print("Auts! ");
  g.con.print(t.name[slot]);
  g.con.print_line(":n liukas venäläishyökkääjä Vasili Morkin loukkaa");
  tell(g, {"nivusensa kun viuhuva lämäri kolahtaa sopivasti oikeaan paikkaan."});
  g.con.print("Mies on poissa ");
  g.con.print_number(days);
  g.con.print_line(" viikkoa.");
  set_modifier(t, slot, -15, days);
}

void wizard_programme_works(Game& g) {
  int manager = 0;
  float days = 0;
  const int slot = draw_club(g, kLeague, true, [&] {
    manager = draw_manager(g);
    const int s = draw_slot(g);
    days = draw_range(g, 6, 3);
    return s;
  });
  if (slot == 0) {
    return;
  }
  TeamTable& t = g.s.league;
  tell(g, {"Liigasta:"});
  g.con.print("Managerivelho ");
  g.con.print(g.s.manager_names[manager]);
  g.con.print(" on saanut psyykattua ");
  g.con.print(t.name[slot]);
  g.con.print_line(":n");
  tell(g, {"käsittämättömään vireeseen! Hänen ns. 'ABCD'- ohjelmansa puree!"});
  set_modifier(t, slot, cint(t.strength[slot] / 4), days);
}

void promotion_push(Game& g) {
  int manager = 0;
  const int slot = draw_club(g, kDivision, true, [&] {
    manager = draw_manager(g);
    return draw_slot(g);
  });
  if (slot == 0) {
    return;
  }
  // Up to the end of the regular season, counted from the day just played.
  const float days = 45 - g.s.match_day;
  TeamTable& t = g.s.division;
  tell(g, {"Divisioonasta:"});
  g.con.print(t.name[slot]);
  g.con.print(" on päättänyt manageriguru ");
  g.con.print(g.s.manager_names[manager]);
  g.con.print_line(":n johdolla");
  tell(g, {"nousta liigaan! He ovat hirmukunnossa!"});
  set_modifier(t, slot, t.strength[slot] / 2, days);
}

void top_club_teamwork(Game& g) {
  GameState& s = g.s;
  TeamTable& t = s.division;
  const bool own_in_division = to_index(s.own_series) == kDivision;
  int slot = 0;
  for (int k = 1; k <= kSlots && slot == 0; ++k) {
    if (own_in_division && k == own_slot_index(s)) {
      continue;
    }
    if (t.strength[k] > 120 && t.temp_modifier_days[k] <= 0) {
      slot = k;
    }
  }
  if (slot == 0) {
    return;
  }
  const int manager = draw_manager(g);
  const float days = draw_range(g, 10, 7);
  tell(g, {"Divisioonasta:"});
  g.con.print("Manageri ");
  g.con.print(s.manager_names[manager]);
  g.con.print(":llä on käsissään huippujoukkue ");
  g.con.print_line(t.name[slot]);
  tell(g, {"Taitavista yksilöistä koostuvalla joukkueella on kuitenkin",
           "tällä hetkellä suuria ongelmia yhteispelinsä kanssa."});
  set_modifier(t, slot, -30, days);
}

void wizard_system_flops(Game& g) {
  int fired = 0;
  int hired = 0;
  float days = 0;
  const int slot = draw_club(g, kLeague, true, [&] {
    draw_two_managers(g, fired, hired);
    const int s = draw_slot(g);
    days = draw_range(g, 6, 6);
    return s;
  });
  if (slot == 0) {
    return;
  }
  TeamTable& t = g.s.league;
  const std::string& first = g.s.manager_names[fired];
  tell(g, {"Liigasta:"});
  g.con.print("Managerivelho ");
  g.con.print(first);
  g.con.print_line(":n HabaDobo-systeemi on osoittautunut");
  g.con.print("suureksi flopiksi! ");
  g.con.print(t.name[slot]);
  g.con.print_line(" :n pelaajat eivät pysty noudattamaan");
  g.con.print("käsittämättömiä kuvioita. ");
  g.con.print(first);
  g.con.print_line(" saa potkut,tilalle tulee");
  g.con.print(g.s.manager_names[hired]);
  g.con.print_line(" jolla on kova tehtävä saada joukkue jaloilleen.");
  set_modifier(t, slot, -40, days);
}

void league_club_accident(Game& g) {
  const int slot = draw_club(g, kLeague, true, [&] { return draw_slot(g); });
  if (slot == 0) {
    return;
  }
  TeamTable& t = g.s.league;
  tell(g, {"Liigasta:"});
  g.con.print(t.name[slot]);
  g.con.print_line(" on joutunut kauhean tapaturman uhriksi.");
  tell(g, {"Heidän tshekkivahvistuksensa Bohuslav Kratena törmäsi ed. ottelussa",
           "laitaan kohtalokkain seurauksin. Koko joukkue on shokissa!"});
  t.strength[slot] -= 14;
  set_modifier(t, slot, cint(-0.33f * t.strength[slot]), 44);
}

void coveted_coach_job(Game& g) {
  const int slot = draw_club(g, kLeague, true, [&] { return draw_slot(g); });
  if (slot == 0) {
    return;
  }
  TeamTable& t = g.s.league;
  tell(g, {"Liigasta:"});
  // The coach is the list entry with the club's slot number.
  g.con.print(g.s.manager_names[slot]);
  g.con.print(" valmentaa joukkuetta ");
  g.con.print(t.name[slot]);
  g.con.print_line(". SINÄ kyttäät lehtien mukaan hänen paikkaansa,");
  g.con.print("ja ");
  g.con.print(t.name[slot]);
  g.con.print_line(":n pakka menee täydellisesti sekaisin!");
  set_modifier(t, slot, -15, 5);
}

}  // namespace rl
