/*
 * Adds one game day to a series table: goals first, then points and the win, tie and loss counts.
 * Both public functions share book_day and read the same day_pairs and match goals, so these must
 * hold the games of the series being booked. Everything is added to running totals, so booking a
 * day twice counts it twice.
 */
#include "season/bookkeeping.h"

namespace rl {

namespace {

void book_day(Game& g, int series) {
  GameState& s = g.s;
  TeamTable& t = team_table(s, series);
  // Goals are stored by slot, not by pair, and each side's goals also count as the other's goals
  // against.
  const auto& goals = s.match.goals;
  for (int k = 1; k <= 6; ++k) {
    const int h = s.day_pairs[k][0];
    const int a = s.day_pairs[k][1];
    t.goals_for[h] += goals[h];
    t.goals_against[h] += goals[a];
    t.goals_for[a] += goals[a];
    t.goals_against[a] += goals[h];
  }
  for (int k = 1; k <= 6; ++k) {
    const int h = s.day_pairs[k][0];
    const int a = s.day_pairs[k][1];
    // Uses the numbering of the betting row: 1 when the first club of the pair wins, 2 for a tie,
    // 3 when the second wins. A 4-2 result gives the first club 2 points and the outcome 1.
    float outcome;
    if (goals[h] > goals[a]) {
      t.points[h] += 2;
      t.wins[h] += 1;
      t.losses[a] += 1;
      outcome = 1;
    } else if (goals[h] == goals[a]) {
      t.points[h] += 1;
      t.points[a] += 1;
      t.ties[h] += 1;
      t.ties[a] += 1;
      outcome = 2;
    } else {
      t.points[a] += 2;
      t.wins[a] += 1;
      t.losses[h] += 1;
      outcome = 3;
    }
    // The betting compares its row with the league's outcomes only.
    if (series == kLeague) {
      s.correct_row[k] = outcome;
    }
  }
}

}  // namespace

void update_league_table(Game& g) {
  book_day(g, kLeague);
}

void update_division_table(Game& g) {
  book_day(g, kDivision);
}

}  // namespace rl
