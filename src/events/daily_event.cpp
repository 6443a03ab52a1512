#include "events/daily_event.h"

#include <algorithm>

#include "events/event_table.h"
#include "events/other_club_events.h"
#include "events/own_club_events.h"
#include "platform/numbers.h"

namespace rl {

std::span<const EventRow> event_catalogue() {
  static const std::vector<EventRow> rows = {
      {{56, 57, 174}, drug_rehabilitation},
      {{66, 44}, hoax_plane_crash},
      {{294, 58}, rock_star_legacy},
      {{14, 25}, comedian_supporter},
      {{83, 84}, rock_concert},
      {{105, 298}, talent_leaves_for_nhl},
      {{4, 233}, extra_tax},
      {{17, 156}, clean_drug_tests},
      {{123, 213}, fortune_teller},
      {{47, 77}, manager_eyes_your_job},
      {{166, 299}, fan_merchandise},
      {{96, 69}, board_member_absconds},
      {{100, 200}, television_rights},
      {{146}, bank_failure},
      {{306, 307}, fever_epidemic},
      {{303, 320}, stag_night},
      {{249, 182}, player_divorce},
      {{6, 65}, nappy_advertisement},
      {{172, 239}, tabloid_lawsuit},
      {{319, 280}, assault_and_ban},
      {{150, 240}, abuse_allegation},
      {{30, 70}, lockout_guest},
      {{39}, arena_fire},
      {{115}, financing_company},
      {{183}, bank_error},
      {{24}, new_stimulant},
      {{61}, opponent_protest},
      {{310}, sports_show},
      {{311}, tax_documentary},
      {{312}, nhl_star_for_free},
      {{314, 208}, sponsor_bankruptcy},
      {{53, 252}, heavy_substitute_goalie},
      {{203, 204}, defenceman_concussed},
      {{185, 245}, work_permit_trouble},
      {{135, 215}, manager_personal_problems},
      {{45, 55}, forward_injured},
      {{127, 272}, wizard_programme_works},
      {{54}, promotion_push},
      {{285}, division_team_spirit},
      {{263}, gold_campaign},
      {{218}, top_club_teamwork},
      {{277}, wizard_system_flops},
      {{267}, league_club_accident},
      {{106}, charity_game_show},
      {{268}, coveted_coach_job},
  };
  return rows;
}

void dispatch_event(Game& g, int n, std::span<const EventRow> rows) {
  for (const EventRow& row : rows) {
    if (std::find(row.numbers.begin(), row.numbers.end(), n) != row.numbers.end()) {
      row.run(g);
    }
  }
}

void run_daily_event(Game& g, std::span<const EventRow> rows) {
  g.con.color(14);
  const int n = to_index(cint(g.rng.rnd() * 320) + 1);
  dispatch_event(g, n, rows);
  g.con.color(8);
  g.con.print_line("Viikko jatkuu rauhallisesti...");
  g.con.wait_return();
}

void daily_event(Game& g) {
  run_daily_event(g, event_catalogue());
}

}  // namespace rl
