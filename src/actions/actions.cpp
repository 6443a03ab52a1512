#include "actions/actions.h"

namespace rl {

// The manager's action screens are not built yet; their menu choices do nothing.
void arena_screen(Game&) {}
void player_market(Game&) {}
void pranks(Game&) {}
void special_measures(Game&) {}
void crisis_meeting(Game&) {}
void christmas_cup(Game&) {}

}  // namespace rl
