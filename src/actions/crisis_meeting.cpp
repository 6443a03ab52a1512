/*
 * Offers a paid lift in morale: the own series sets the price, and too little money or a refusal
 * ends the screen with the state unchanged.
 */
#include "actions/actions.h"

#include "platform/numbers.h"

namespace rl {

void crisis_meeting(Game& g) {
  GameState& s = g.s;
  const bool league = to_index(s.own_series) == kLeague;
  // The amounts are repeated in the texts below and must be changed together with them.
  const float price = league ? 50000.0f : 25000.0f;
  g.con.cls();
  g.con.print_line(tr("Kriisipalaveri auttaa joukkuetta unohtamaan tappioputken, ja se maksaa"));
  g.con.print_line(league ? tr("50000 pekkaa!!") : tr("25000 pekkaa!!"));
  // Having exactly the price is enough and leaves 0; the deduction below relies on this test.
  if (s.money < price) {
    g.con.print_line(tr("Tätä summaa sinulla ei ole, joten bye-bye!"));
    g.con.wait_return();
    return;
  }
  g.con.print_line(tr("Järjestätkö palaverin ??? (k/e)"));
  // Only "e" declines; an empty line or a typing error holds the meeting.
  if (is_no(g.con.input_text(""))) {
    g.con.print_line(tr("OK."));
    g.con.wait_return();
    return;
  }
  g.con.print_line(tr("Psykologi valaa yhdessä managerin"));
  g.con.print_line(tr("kanssa uskoa pelaajien mieliin. Moraali paranee, ja joukkue"));
  g.con.print_line(tr("keskittyy tuleviin haasteisiin uudella innolla!!"));
  s.morale += 4 + s.crisis_morale_bonus;
  s.money -= price;
  g.con.wait_return();
}

}  // namespace rl
