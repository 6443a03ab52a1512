#pragma once

#include "shell/game.h"

namespace rl {

void league_match_day(Game& g);
// Also advances match_day and cycle_day, and flags the mid-season summary after day 22.
void division_match_day(Game& g);
void prepare_own_day(Game& g, int series);
void find_opponent(Game& g);
void show_fixtures(Game& g, int series);
void show_results(Game& g, int series);
void report_streaks(Game& g);

}  // namespace rl
