#include "postseason/season_start.h"

#include <utility>

#include "platform/numbers.h"

namespace rl {

void start_season(Game& g) {
  GameState& s = g.s;
  s.season += 1;
  // The wage bill follows the squad that the last post-season left.
  if (s.season > 1) {
    s.money -= own_strength(s) * (s.difficulty == 4 ? 2500.0f : 2000.0f);
  }
  reset_season_tables(s);
  s.pranks_this_season = 0;
  s.christmas_cup = 0;
  s.new_season_pending = 0;
  s.loss_streak = 0;
  s.win_streak = 0;
  s.morale = 0;
  s.lasting_penalty_days = 0;
  s.day_penalty = 0;
  s.lasting_penalty = 0;
  s.strategy_peak = 0;
  s.strategy_all_in = 0;
  s.opening_done = 0;
  s.training_form = 0;
  s.cycle_day = 1;
  s.match_day = 1;

  // The own club never opens a season in slot 12; the club of slot 11 takes its place.
  if (own_slot_index(s) == 12) {
    s.own_slot = 11;
    TeamTable& t = own_table(s);
    std::swap(t.name[11], t.name[12]);
    std::swap(t.strength[11], t.strength[12]);
  }

  s.boom_league = 0;
  s.boom_division = 0;
  s.star_event = 0;
  s.gate_adjust = difficulty_gate_adjust(s);

  // Drawn at every difficulty, so that the random sequence is the same at all of them.
  const int coach = to_index(cint(g.rng.rnd() * 14) + 1);
  if (s.difficulty == 4) {
    g.con.cls();
    g.con.print_message_line(tr("Valmentaja %1$s nostaa kauden aluksi protes-"),
                             {s.manager_names[coach]});
    g.con.print_line(tr("tin joukkuettasi vastaan! Menetätte 3 pistettä!"));
    own_points(s) -= 3;
    g.con.wait_return();
  }
}

}  // namespace rl
