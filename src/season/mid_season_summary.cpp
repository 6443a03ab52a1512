/*
 * Prints the half-season report that the main loop asks for before the menu when mid_season_due is
 * 1, choosing the league or division form by own_series. Both forms run the champions' tournament
 * and show the table before they clear the screen and print shared figures from the own team's
 * table row. Each then adds its own remarks, clears mid_season_due and waits for RETURN.
 */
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
  // 22 is the number of match days behind the team when the summary falls due, so it is fixed here
  // rather than counted. With two points for a win and one for a draw, 22 points give exactly 1:
  // as many wins as losses.
  const float q = t.points[own] / 22;
  g.con.print(tr("Pisteitä / ottelu: "));
  g.con.print_number(q);
  g.con.newline();
  if (q < 1) {
    g.con.print_line(tr("Olemme hävinneet useammin kuin voittaneet!"));
  }
  if (q > 1) {
    g.con.print_line(tr("Olemme voittaneet useammin kuin hävinneet!"));
  }
  if (q == 1) {
    g.con.print_line(tr("Olemme voittaneet tasan yhtä paljon kuin hävinneet!"));
  }
  // The outer limits add a second line to the one above: 44 points give 2, which passes both > 1
  // and > 1.5.
  if (q > 1.5f) {
    g.con.print_line(tr("Olemme voittaneet TODELLA PALJON otteluita!"));
  }
  if (q < 0.5f) {
    g.con.print_line(tr("Olemme hävinneet TODELLA PALJON otteluita!"));
  }
  g.con.print(tr("Tehdyt maalit - Päästetyt maalit: "));
  g.con.print_number_pair(t.goals_for[own], " - ", t.goals_against[own]);
  g.con.newline();
  g.con.print(tr("Tehdyt maalit / ottelu: "));
  g.con.print_number(t.goals_for[own] / 22);
  g.con.newline();
  g.con.print(tr("Päästetyt maalit / ottelu: "));
  g.con.print_number(t.goals_against[own] / 22);
  g.con.newline();
  g.con.print_line();
}

// The texts are only marked for translation here; the caller passes the result through tr().
// Position 12, like any value outside 1 to 11, gets the default line.
std::string_view league_position_line(int position) {
  switch (position) {
    case 1:
      return N_("Johdamme sarjaa!!! Lllllloistavaa!");
    case 2:
      return N_("Olemme toisena kiinni runkosarjabonuksessa.");
    case 3:
      return N_("Kolmas sija toisi rahaa ja kotiedun pudotuspeleihin!");
    case 4:
      return N_("Olemme kiinni kotiedussa 1. kierrokselle.");
    case 5:
      return N_("Play-offeihin olemme menossa, mutta kotietu olisi kiva!");
    case 6:
    case 7:
      return N_("Olemme tiukasti matkalla pleijareihin!");
    case 8:
      return N_("Meitä uhkaa putoaminen playoffeista... Pitäkää sijanne?");
    case 9:
    case 10:
      return N_("Olemme tipahtamassa ulos jatkopeleistä...");
    case 11:
      return N_("Divisioonan tippuminen hengittää niskaan! HUI!!!");
    default:
      return N_("Olemme tipahtamassa divariin! KIRISTÄKÄÄ TAHTIA!");
  }
}

}  // namespace

void league_mid_season_summary(Game& g) {
  GameState& s = g.s;
  champions_tournament(g);
  // The table screen also brings the positions up to date, so it must run before they are read
  // below.
  show_league_table(g);
  g.con.cls();
  summary_figures(g, tr("Joukkueen pisteet / sijoitus liigassa: "));
  const int own = own_slot_index(s);
  g.con.print_line(tr(league_position_line(to_index(s.league.position[own]))));
  if (s.money < 0) {
    g.con.print_line(tr("Konkurssi uhkaa! Myykää pelaajia tai tehkää jotakin!"));
  }
  if (s.league.strength[own] < 155) {
    g.con.print_line(tr("Joukkueemme materiaali on heikkoa! Jos rahaa on, tehkää jotakin!"));
  }
  // Left at 1, the flag would bring the summary back before the next menu and pay the cup money
  // below again.
  s.mid_season_due = 0;
  g.con.print_line();
  if (s.christmas_cup == 1) {
    g.con.print_line(tr("Osallistuimme Christmas Cupiin Tukholmassa!!"));
    // Added after the money check above, so a team at -200000 still sees the bankruptcy warning
    // and ends at 100000.
    s.money += 300000;
  }
  g.con.wait_return();
}

void division_mid_season_summary(Game& g) {
  GameState& s = g.s;
  champions_tournament(g);
  show_division_table(g);
  g.con.cls();
  summary_figures(g, tr("Joukkueen pisteet / sijoitus divisioonassa: "));
  // Only first place earns a remark here; money and strength are not judged as in the league form.
  if (to_index(s.division.position[own_slot_index(s)]) == 1) {
    g.con.print_line(tr("Olemme kiinni nousussa LIIGAAN!!!"));
  }
  s.mid_season_due = 0;
  g.con.print_line();
  g.con.wait_return();
}

}  // namespace rl
