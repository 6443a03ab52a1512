#pragma once

#include "game/game.h"

namespace rl::events {

// News about other clubs: a rival weakened or strengthened, mostly through a club modifier
// for some of its match days. They happen whichever series the manager's club is in.

void sponsor_bankruptcy(Game& g);         // 314, 208
void work_permit_trouble(Game& g);        // 185, 245
void manager_personal_problems(Game& g);  // 135, 215
void forward_injured(Game& g);            // 45, 55
void wizard_programme_works(Game& g);     // 127, 272
void promotion_push(Game& g);             // 54
void top_club_teamwork(Game& g);          // 218
void wizard_system_flops(Game& g);        // 277
void league_club_accident(Game& g);       // 267
void coveted_coach_job(Game& g);          // 268

}  // namespace rl::events
