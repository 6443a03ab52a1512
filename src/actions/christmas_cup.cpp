#include <string>

#include "actions/actions.h"
#include "screens/standings.h"

namespace rl {

namespace {

// The last league place that is still invited.
constexpr float kLastInvitedPlace = 6;

bool invited(const GameState& s) {
  const int own = own_slot_index(s);
  // In the first season the entry before it is empty and excludes nobody.
  const int last_season = season_index(s) > 0 ? season_index(s) - 1 : 0;
  return s.league.position[own] <= kLastInvitedPlace &&
         s.league.name[own] != s.champion_by_season[last_season];
}

}  // namespace

void christmas_cup_invitation(Game& g) {
  GameState& s = g.s;
  g.con.cls();
  // With "6" the table screen only brings the positions up to date; the menu rows after this
  // one then no longer match.
  s.menu_choice.assign(1, '6');
  show_league_table(g);
  if (!invited(s)) {
    g.con.print_line(tr("Joukkuettasi EI pyydetä osallistumaan tänä vuonna..."));
  } else {
    g.con.print_line(tr("Sinua pyydetään osallistumaan Christmas Cup:iin!!!"));
    g.con.print_line(
        tr("Mukana on seurajoukkueita monesta maasta, ja osallistumisesta hyvitetään"));
    g.con.print_line(tr("300000 pekkaa!! (huom! osallistuminen verottaa hieman kuntoa)"));
    g.con.print_line(tr("Osallistutteko (k/e)"));
    const std::string answer = g.con.input_text("");
    if (is_yes(answer)) {
      s.christmas_cup = 1;
    }
    if (is_no(answer)) {
      s.christmas_cup = 2;
    }
  }
  g.con.print_line(tr("OK!"));
  g.con.wait_return();
}

}  // namespace rl
