#include "season/mid_season_summary.h"

#include <string_view>

#include "screens/standings.h"
#include "season/champions_tournament.h"

namespace rl {

namespace {

// The lines on points, the share of wins and goals per game that both summaries share.
void summary_figures(Game& g, std::string_view first_line) {
  const GameState& s = g.s;
  const TeamTable& t = team_table(s, to_index(s.own_series));
  const int own = own_slot_index(s);
  g.con.print(first_line);
  g.con.print_number(t.points[own]);
  g.con.print_number(t.position[own]);
  g.con.newline();
  const float q = t.points[own] / 22;
  g.con.print("Pisteitä / ottelu: ");
  g.con.print_number(q);
  g.con.newline();
  if (q < 1) {
    g.con.print_line("Olemme hävinneet useammin kuin voittaneet!");
  }
  if (q > 1) {
    g.con.print_line("Olemme voittaneet useammin kuin hävinneet!");
  }
  if (q == 1) {
    g.con.print_line("Olemme voittaneet tasan yhtä paljon kuin hävinneet!");
  }
  if (q > 1.5f) {
    g.con.print_line("Olemme voittaneet TODELLA PALJON otteluita!");
  }
  if (q < 0.5f) {
    g.con.print_line("Olemme hävinneet TODELLA PALJON otteluita!");
  }
  g.con.print("Tehdyt maalit - Päästetyt maalit: ");
  g.con.print_number_pair(t.goals_for[own], " - ", t.goals_against[own]);
  g.con.newline();
  g.con.print("Tehdyt maalit / ottelu: ");
  g.con.print_number(t.goals_for[own] / 22);
  g.con.newline();
  g.con.print("Päästetyt maalit / ottelu: ");
  g.con.print_number(t.goals_against[own] / 22);
  g.con.newline();
  g.con.print_line();
}

std::string_view league_position_line(int position) {
  switch (position) {
    case 1:
      return "Johdamme sarjaa!!! Lllllloistavaa!";
    case 2:
      return "Olemme toisena kiinni runkosarjabonuksessa.";
    case 3:
      return "Kolmas sija toisi rahaa ja kotiedun pudotuspeleihin!";
    case 4:
      return "Olemme kiinni kotiedussa 1. kierrokselle.";
    case 5:
      return "Play-offeihin olemme menossa, mutta kotietu olisi kiva!";
    case 6:
    case 7:
      return "Olemme tiukasti matkalla pleijareihin!";
    case 8:
      return "Meitä uhkaa putoaminen playoffeista... Pitäkää sijanne?";
    case 9:
    case 10:
      return "Olemme tipahtamassa ulos jatkopeleistä...";
    case 11:
      return "Divisioonan tippuminen hengittää niskaan! HUI!!!";
    default:
      return "Olemme tipahtamassa divariin! KIRISTÄKÄÄ TAHTIA!";
  }
}

}  // namespace

void league_mid_season_summary(Game& g) {
  GameState& s = g.s;
  champions_tournament(g);
  show_league_table(g);
  g.con.cls();
  summary_figures(g, "Joukkueen pisteet / sijoitus liigassa: ");
  const int own = own_slot_index(s);
  g.con.print_line(league_position_line(to_index(s.league.position[own])));
  if (s.money < 0) {
    g.con.print_line("Konkurssi uhkaa! Myykää pelaajia tai tehkää jotakin!");
  }
  if (s.league.strength[own] < 155) {
    g.con.print_line("Joukkueemme materiaali on heikkoa! Jos rahaa on, tehkää jotakin!");
  }
  s.mid_season_due = 0;
  g.con.print_line();
  if (s.christmas_cup == 1) {
    g.con.print_line("Osallistuimme Christmas Cupiin Tukholmassa!!");
    s.money += 300000;
  }
  g.con.wait_return();
}

void division_mid_season_summary(Game& g) {
  GameState& s = g.s;
  champions_tournament(g);
  show_division_table(g);
  g.con.cls();
  summary_figures(g, "Joukkueen pisteet / sijoitus divisioonassa: ");
  if (to_index(s.division.position[own_slot_index(s)]) == 1) {
    g.con.print_line("Olemme kiinni nousussa LIIGAAN!!!");
  }
  s.mid_season_due = 0;
  g.con.print_line();
  g.con.wait_return();
}

}  // namespace rl
