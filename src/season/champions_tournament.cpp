#include "season/champions_tournament.h"

namespace rl {

// The champions' tournament is not built yet; the mid-season summary goes on without it.
void champions_tournament(Game&) {}

}  // namespace rl
