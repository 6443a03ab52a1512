/*
 * Plays the six games of a day by giving each club a performance figure, its strength times a
 * random draw shifted by home advantage and modifiers, and dividing that into goals. play_games
 * needs day_pairs set beforehand, and training_form too when the series is the manager's own. Both
 * public functions leave their results in the GameState and print nothing.
 */
#include "season/match_model.h"

#include "platform/numbers.h"

namespace rl {

namespace {

void floor_at_zero(float& value) {
  if (value < 0) {
    value = 0;
  }
}

// Morale, penalties, form and supporters for the own club, the event bonus for its
// opponent; only on a match day of the manager's own series.
void adjust_own_game(GameState& s, int series) {
  const bool league = series == kLeague;
  MatchWork& m = s.match;
  float& own = m.performance[to_index(s.own_slot)];
  // Morale counts double in the league: with morale 3, form 5 and no penalties, 40 becomes 40 + 6
  // + 5 = 51, and 57 with supporters.
  own =
      own + s.morale * (league ? 2.0f : 1.0f) - s.day_penalty - s.lasting_penalty + s.training_form;
  if (s.supporters_hired == 1) {
    own = own + (league ? 6.0f : 3.0f);
  }
  float& opponent = m.performance[to_index(s.own_opponent)];
  opponent = opponent + s.opponent_bonus;
  // Penalties or low morale can push a figure below zero after the general floor in play_games,
  // and a negative figure would give negative goals.
  floor_at_zero(own);
  floor_at_zero(opponent);
}

}  // namespace

void play_games(Game& g, int series) {
  GameState& s = g.s;
  const TeamTable& t = team_table(s, series);
  MatchWork& m = s.match;
  const bool league = series == kLeague;
  m.series = static_cast<float>(series);
  m.home_advantage = league ? 10.0f : 5.0f;
  m.goal_divisor = league ? 20.0f : 10.0f;

  for (int k = 1; k <= 6; ++k) {
    const int home = s.day_pairs[k][0];
    const int away = s.day_pairs[k][1];
    m.performance[home] =
        cint(t.strength[home] * g.rng.rnd()) + t.temp_modifier[home] + m.home_advantage;
    m.performance[away] =
        cint(t.strength[away] * g.rng.rnd()) + t.temp_modifier[away] - m.home_advantage;
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    floor_at_zero(m.performance[slot]);
  }
  if (to_index(s.own_series) == series) {
    adjust_own_game(s, series);
  }
  for (int k = 1; k <= 6; ++k) {
    for (const int slot : s.day_pairs[k]) {
      // The bigger divisor keeps league scores lower: a performance of 60 gives 3 goals there and
      // 6 in the division.
      m.goal_quotient[slot] = m.performance[slot] / m.goal_divisor;
      m.goals[slot] = cint(m.goal_quotient[slot]);
    }
  }
}

void update_training_form(Game& g, int series) {
  GameState& s = g.s;
  const float d = s.match_day;
  // Form rises by one a day, from -26 on day 1 through 0 on day 27. This strategy wins if both are
  // set; with neither, training_form keeps its value.
  if (s.strategy_peak == 1) {
    s.training_form = d - 27;
  } else if (s.strategy_all_in == 1) {
    // Each stage of the season takes a bigger bite out of the early-season form.
    const bool league = series == kLeague;
    float form = league ? 30.0f : 25.0f;
    // The cuts add up. In the league, day 25 gives 30 + 8 - 25 - 5 = 8, and day 41 gives -3 - 5 -
    // 9 - 12 - 15 = -44.
    if (d > 12) {
      form = form + 8 - d;
    }
    if (d > 22) {
      form = form + (league ? -5.0f : -4.0f);
    }
    if (d > 30) {
      form = form + (league ? -9.0f : -5.0f);
    }
    if (d > 36) {
      form = form + (league ? -12.0f : -6.0f);
    }
    if (d > 40) {
      form = form + (league ? -15.0f : -7.0f);
    }
    s.training_form = form;
  }
}

}  // namespace rl
