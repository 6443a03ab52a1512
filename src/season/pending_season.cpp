// Placeholder bodies until the regular season is written.
#include "events/daily_event.h"
#include "postseason/season_start.h"
#include "season/bookkeeping.h"
#include "season/fixtures.h"
#include "season/match_day.h"
#include "season/match_model.h"
#include "shell/standings.h"

namespace rl {

// Defines the season steps, tables and daily event as functions that return at once and leave the
// Game as it is, with kFixtures holding only zero pairs. Some of these names are also defined in
// match_day.cpp and match_model.cpp, so one program cannot link this together with those.
const std::array<FixtureDay, 23> kFixtures{};
void set_day_fixtures(Game&) {}
void play_games(Game&, int) {}
void update_training_form(Game&, int) {}
void update_league_table(Game&) {}
void update_division_table(Game&) {}
void league_match_day(Game&) {}
// With this body a match day moves neither match_day nor cycle_day.
void division_match_day(Game&) {}
void prepare_own_day(Game&, int) {}
void find_opponent(Game&) {}
void show_fixtures(Game&, int) {}
void show_results(Game&, int) {}
void report_streaks(Game&) {}
void start_season(Game&) {}
void daily_event(Game&) {}
void rank_league(Game&) {}
void rank_division(Game&) {}
void show_league_table(Game&) {}
void show_division_table(Game&) {}
void show_next_fixtures(Game&) {}
void league_mid_season_summary(Game&) {}
void division_mid_season_summary(Game&) {}
void show_all_strengths(Game&) {}

}  // namespace rl
