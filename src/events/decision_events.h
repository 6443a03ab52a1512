#pragma once

#include "game/game.h"

// The random events that put a question to the manager. Each runs on its own: its guards,
// its draws, its story, the question and the outcome.
namespace rl::events {

void car_factory_offer(Game& g);         // 300
void star_defenceman_arrested(Game& g);  // 1, 2
void russian_agent_player(Game& g);      // 79, 144
void casino_voice(Game& g);              // 122, 178
void rival_tax_evasion(Game& g);         // 5, 38
void returning_star(Game& g);            // 274, 218
void voodoo_man(Game& g);                // 81, 293
void league_job_offer(Game& g);          // 301
void division_job_offer(Game& g);        // 111
void goalkeeper_loan(Game& g);           // 90, 190
void star_insults_on_tv(Game& g);        // 313
void goalkeeper_raise(Game& g);          // 74, 107
void nhl_scout_trial(Game& g);           // 147, 318
void brewery_arena_name(Game& g);        // 317
void match_fixing_offer(Game& g);        // 126

}  // namespace rl::events
