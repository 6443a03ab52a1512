#pragma once

#include "game/game.h"

namespace rl {

void league_match_day(Game& g);
// Also advances match_day and cycle_day, and flags the mid-season summary after day 22.
void division_match_day(Game& g);
// The running costs (unless the day's are paid already), the training form, the opponent.
void prepare_own_day(Game& g, int series);
// The special measures' costs of one own match day.
void pay_running_costs(Game& g, int series);
void find_opponent(Game& g);
void show_fixtures(Game& g, int series);
void show_results(Game& g, int series);
void report_streaks(Game& g);

}  // namespace rl
