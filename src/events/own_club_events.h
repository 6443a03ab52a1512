/*
 * Offers one function for each piece of news, all taking the whole Game and changing it in place.
 * They return nothing, so a caller cannot tell from the call whether a guard stopped the event.
 * Some depend on earlier ones through state kept in the game, so the order in which they are
 * called matters.
 */
#pragma once

#include "game/game.h"

namespace rl::events {

// News about the manager's own club, told without a question. Each event checks its own
// guards and does nothing (prints nothing) when one holds.

void drug_rehabilitation(Game& g);      // 56, 57, 174
void hoax_plane_crash(Game& g);         // 66, 44
void rock_star_legacy(Game& g);         // 294, 58
void comedian_supporter(Game& g);       // 14, 25
void rock_concert(Game& g);             // 83, 84
void talent_leaves_for_nhl(Game& g);    // 105, 298
void extra_tax(Game& g);                // 4, 233
void clean_drug_tests(Game& g);         // 17, 156
void fortune_teller(Game& g);           // 123, 213
void manager_eyes_your_job(Game& g);    // 47, 77
void fan_merchandise(Game& g);          // 166, 299
void board_member_absconds(Game& g);    // 96, 69
void television_rights(Game& g);        // 100, 200
void bank_failure(Game& g);             // 146
void fever_epidemic(Game& g);           // 306, 307
// Does nothing unless player_divorced is set, which player_divorce does; telling it clears the
// flag again.
void stag_night(Game& g);               // 303, 320
void player_divorce(Game& g);           // 249, 182
void nappy_advertisement(Game& g);      // 6, 65
void tabloid_lawsuit(Game& g);          // 172, 239
void assault_and_ban(Game& g);          // 319, 280
void abuse_allegation(Game& g);         // 150, 240
// Skipped while a lasting penalty runs, whether that one harms or helps the club.
void lockout_guest(Game& g);            // 30, 70
void arena_fire(Game& g);               // 39
void financing_company(Game& g);        // 115
void bank_error(Game& g);               // 183
void new_stimulant(Game& g);            // 24
void opponent_protest(Game& g);         // 61
void sports_show(Game& g);              // 310
void tax_documentary(Game& g);          // 311
void nhl_star_for_free(Game& g);        // 312
void heavy_substitute_goalie(Game& g);  // 53, 252
void defenceman_concussed(Game& g);     // 203, 204
void division_team_spirit(Game& g);     // 285
// For a league club only, and not while boom_league is 1.
void gold_campaign(Game& g);            // 263
void charity_game_show(Game& g);        // 106

}  // namespace rl::events
