#include "season/betting.h"

namespace rl {

// Result betting is not built yet: no row is taken and none is settled.
void result_betting(Game&) {}
void settle_bet_row(Game&) {}

}  // namespace rl
