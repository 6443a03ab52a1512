#include "events/event_table.h"
#include "events/decision_events.h"
#include "events/other_club_events.h"
#include "events/own_club_events.h"

namespace rl {

// The daily draw's groups in the order they are tested: a number runs every row that holds
// it (218 runs two). One row per line.
std::span<const EventRow> event_catalogue() {
  using namespace events;
  // clang-format off
  static const std::vector<EventRow> rows{
      {{300}, car_factory_offer},
      {{1, 2}, star_defenceman_arrested},
      {{56, 57, 174}, drug_rehabilitation},
      {{79, 144}, russian_agent_player},
      {{122, 178}, casino_voice},
      {{5, 38}, rival_tax_evasion},
      {{66, 44}, hoax_plane_crash},
      {{294, 58}, rock_star_legacy},
      {{14, 25}, comedian_supporter},
      {{83, 84}, rock_concert},
      {{105, 298}, talent_leaves_for_nhl},
      {{274, 218}, returning_star},
      {{4, 233}, extra_tax},
      {{17, 156}, clean_drug_tests},
      {{123, 213}, fortune_teller},
      {{81, 293}, voodoo_man},
      {{47, 77}, manager_eyes_your_job},
      {{166, 299}, fan_merchandise},
      {{96, 69}, board_member_absconds},
      {{100, 200}, television_rights},
      {{301}, league_job_offer},
      {{146}, bank_failure},
      {{111}, division_job_offer},
      {{306, 307}, fever_epidemic},
      {{303, 320}, stag_night},
      {{249, 182}, player_divorce},
      {{6, 65}, nappy_advertisement},
      {{172, 239}, tabloid_lawsuit},
      {{319, 280}, assault_and_ban},
      {{150, 240}, abuse_allegation},
      {{30, 70}, lockout_guest},
      {{90, 190}, goalkeeper_loan},
      {{39}, arena_fire},
      {{115}, financing_company},
      {{183}, bank_error},
      {{24}, new_stimulant},
      {{61}, opponent_protest},
      {{310}, sports_show},
      {{311}, tax_documentary},
      {{312}, nhl_star_for_free},
      {{314, 208}, sponsor_bankruptcy},
      {{313}, star_insults_on_tv},
      {{53, 252}, heavy_substitute_goalie},
      {{74, 107}, goalkeeper_raise},
      {{147, 318}, nhl_scout_trial},
      {{203, 204}, defenceman_concussed},
      {{185, 245}, work_permit_trouble},
      {{135, 215}, manager_personal_problems},
      {{45, 55}, forward_injured},
      {{127, 272}, wizard_programme_works},
      {{54}, promotion_push},
      {{285}, division_team_spirit},
      {{263}, gold_campaign},
      {{317}, brewery_arena_name},
      {{126}, match_fixing_offer},
      {{218}, top_club_teamwork},
      {{277}, wizard_system_flops},
      {{267}, league_club_accident},
      {{106}, charity_game_show},
      {{268}, coveted_coach_job},
  };
  // clang-format on
  return rows;
}

}  // namespace rl
