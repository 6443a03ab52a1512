/*
 * Turns the result of the qualification into promotion and relegation. It finds the league's 12th
 * club, compares its name with the recorded winner, and either leaves the series as they are or
 * writes the history and marks and then swaps the two clubs. The winner must already be recorded
 * for the current season.
 */
#include "postseason/qualification.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "postseason/play_offs.h"
#include "postseason/season_change.h"

namespace rl {

void settle_qualification(Game& g) {
  GameState& s = g.s;
  const auto season = static_cast<size_t>(season_index(s));
  const std::string winner = s.qualification_winner_by_season[season];

  // Slots count from 1, so 0 means not found.
  int league_slot = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (to_index(s.league.position[slot]) == 12) {
      league_slot = slot;
      break;
    }
  }
  assert_state(league_slot != 0, "qualification: no league club is 12th in the final table");
  const std::string league_club = s.league.name[static_cast<size_t>(league_slot)];
  const bool own_is_league_club =
      to_index(s.own_series) == kLeague && own_slot_index(s) == league_slot;
  g.con.print_message_line(tr("Liigakarsintaan joutui %1$s."), {league_club});
  if (own_is_league_club && winner == own_team_name(s)) {
    set_season_outcome(g, N_("Sarj. säil."));
  }
  if (winner == league_club) {
    g.con.print_line(tr("He onnistuivat karsinnoissa säilyttämään sarjapaikkansa."));
    // Both histories get the same marker for a season without a change, and promoted_slot keeps
    // the 0 set by season_summary.
    s.promoted_by_season[season] = "EI";
    s.relegated_by_season[season] = "EI";
    return;
  }

  int division_slot = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The winner is known by name alone, so its slot has to be looked up for the exchange.
    if (s.division.name[slot] == winner) {
      division_slot = slot;
      break;
    }
  }
  assert_state(division_slot != 0, "qualification: its winner \"" + winner +
                                       "\" is neither the league's 12th club nor a division club");
  // Written before the exchange, while the manager's club still sits where it played.
  if (own_is_league_club) {
    s.own_relegated_mark[season] = league_club;
    set_season_outcome(g, N_("Putoaminen"));
  }
  if (is_own_club(g, kDivision, winner)) {
    set_season_outcome(g, N_("Sarjanousu"));
    s.own_promoted_mark[season] = winner;
  }
  g.con.print_message_line(tr("%1$s kämmäsi karsinnoissa, ja %2$s NOUSI LIIGAAN!"),
                           {league_club, winner});
  s.promoted_slot = static_cast<float>(division_slot);
  s.promoted_by_season[season] = winner;
  s.relegated_by_season[season] = league_club;
  // Comes last, since the searches and the own-club checks above rely on the clubs' old slots.
  exchange_clubs(g, league_slot, division_slot);
}

}  // namespace rl
