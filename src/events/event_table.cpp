#include "events/event_table.h"
#include "events/decision_events.h"

namespace rl {

// The daily draw's groups in the order they are tested: a number runs every row that holds
// it (218 runs two). One row per line; the rows still to come are marked where they go.
std::span<const EventRow> event_catalogue() {
  using namespace events;
  // clang-format off
  static const std::vector<EventRow> rows{
      {{300}, car_factory_offer},
      {{1, 2}, star_defenceman_arrested},
      // 56, 57, 174: forward to drug rehabilitation
      {{79, 144}, russian_agent_player},
      {{122, 178}, casino_voice},
      {{5, 38}, rival_tax_evasion},
      // 66, 44: hoax plane crash
      // 294, 58: rock star's legacy
      // 14, 25: comedian turns supporter
      // 83, 84: rock concert in the arena
      // 105, 298: young talent leaves for the NHL
      {{274, 218}, returning_star},
      // 4, 233: extra tax
      // 17, 156: clean drug tests
      // 123, 213: fortune teller
      {{81, 293}, voodoo_man},
      // 47, 77: a manager eyes your job
      // 166, 299: fan merchandise
      // 96, 69: board member absconds
      // 100, 200: television rights
      {{301}, league_job_offer},
      // 146: the bank fails
      {{111}, division_job_offer},
      // 306, 307: fever epidemic
      // 303, 320: stag night
      // 249, 182: player's divorce
      // 6, 65: nappy advertisement
      // 172, 239: tabloid lawsuit
      // 319, 280: player's assault and ban
      // 150, 240: abuse allegation
      // 30, 70: NHL lockout guest
      {{90, 190}, goalkeeper_loan},
      // 39: arena fire
      // 115: financing company extends the arena
      // 183: bank error
      // 24: new stimulant
      // 61: opponent's protest
      // 310: sports show feature
      // 311: tax-arrears documentary
      // 312: NHL star joins for free
      // 314, 208: sponsor bankruptcy at a league club
      {{313}, star_insults_on_tv},
      // 53, 252: 300-kilo substitute goalkeeper
      {{74, 107}, goalkeeper_raise},
      {{147, 318}, nhl_scout_trial},
      // 203, 204: defenceman concussed
      // 185, 245: work-permit trouble at a league club
      // 135, 215: league manager's personal problems
      // 45, 55: league forward injured
      // 127, 272: manager wizard's programme works
      // 54: division club's promotion push
      // 285: division team spirit
      // 263: "KULTA ON VÄRIMME" campaign
      {{317}, brewery_arena_name},
      {{126}, match_fixing_offer},
      // 218: division top club's teamwork problems
      // 277: manager wizard's system flops
      // 267: accident at a league club
      // 106: charity game show
      // 268: press says you covet a league coach's job
  };
  // clang-format on
  return rows;
}

}  // namespace rl
