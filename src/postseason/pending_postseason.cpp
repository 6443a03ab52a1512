// Placeholder bodies until the post-season and the statistics are written.
#include "postseason/post_season.h"
#include "shell/statistics.h"

namespace rl {

void run_post_season(Game&) {}
void season_summary(Game&) {}
void show_statistics(Game&) {}

}  // namespace rl
