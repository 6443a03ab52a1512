#include "postseason/season_opening.h"

namespace rl {

// The summer screen (training strategy and champion bet) is not built yet: the season
// opens with steady training (both strategy flags 0) and no champion bet.
void season_opening(Game& g) { g.s.opening_done = 1; }

}  // namespace rl
