// Tables of event cases: a small fixture, the event's draw number and scripted random values
// in, the screen rows and every changed game value out.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "events/daily_event.h"
#include "support/test_game.h"

namespace rl::test {

// The random value that CINT(RND * k) + b turns into v.
inline float rnd_for(float v, float k, float b) {
  return (v - b) / k;
}
inline float slot_rnd(int slot) {
  return rnd_for(static_cast<float>(slot), 11, 1);
}
inline float manager_rnd(int manager) {
  return rnd_for(static_cast<float>(manager), 14, 1);
}
// The daily draw that gives N.
inline float number_rnd(int n) {
  return rnd_for(static_cast<float>(n), 320, 1);
}

inline std::string padded(std::string name) {
  name.resize(8, ' ');
  return name;
}

// Own club in league slot 3 at difficulty 3, with clubs, managers and numbers that show
// in the lines which value an event used.
inline void event_fixture(GameState& s) {
  s.own_series = kLeague;
  s.own_slot = 3;
  s.difficulty = 3;
  s.money = 100000;
  s.morale = 0;
  s.arena_level = 4;
  s.arena_name = "Ravo Arena";
  s.manager_name = "Testi";
  s.match_day = 10;
  s.own_opponent = 7;
  s.gate_adjust = 0;
  for (int k = 1; k <= kSlots; ++k) {
    s.league.name[k] = padded("Liiga" + std::to_string(k));
    s.division.name[k] = padded("Divari" + std::to_string(k));
    s.league.strength[k] = static_cast<float>(100 + 4 * k);
    s.division.strength[k] = static_cast<float>(60 + 5 * k);
    s.league.points[k] = static_cast<float>(k);
    s.division.points[k] = static_cast<float>(20 + k);
  }
  for (int m = 1; m <= 15; ++m) {
    s.manager_names[m] = "Manu" + std::to_string(m);
  }
}

// The fixture's own club moved to division slot 3 (strength 75, 23 points; slot 7 has 27).
inline void in_division(GameState& s) {
  s.own_series = kDivision;
}

// Every value an event may change, by name, so that a case lists only what it changes and
// any other change shows up too.
inline std::map<std::string, float> event_values(const GameState& s) {
  std::map<std::string, float> v{
      {"money", s.money},
      {"morale", s.morale},
      {"own_series", s.own_series},
      {"own_slot", s.own_slot},
      {"arena_level", s.arena_level},
      {"day_penalty", s.day_penalty},
      {"lasting_penalty", s.lasting_penalty},
      {"lasting_penalty_days", s.lasting_penalty_days},
      {"opponent_bonus", s.opponent_bonus},
      {"opponent_bonus_days", s.opponent_bonus_days},
      {"boom_league", s.boom_league},
      {"boom_division", s.boom_division},
      {"star_event", s.star_event},
      {"player_divorced", s.player_divorced},
      {"gate_adjust", s.gate_adjust},
  };
  for (int series : {kLeague, kDivision}) {
    const TeamTable& t = team_table(s, series);
    const std::string prefix = series == kLeague ? "league." : "division.";
    for (int k = 1; k <= kSlots; ++k) {
      const std::string at = "[" + std::to_string(k) + "]";
      v[prefix + "strength" + at] = t.strength[k];
      v[prefix + "points" + at] = t.points[k];
      v[prefix + "modifier" + at] = t.temp_modifier[k];
      v[prefix + "modifier_days" + at] = t.temp_modifier_days[k];
    }
  }
  return v;
}

struct EventCase {
  const char* what;
  int number;                            // the daily draw
  std::function<void(GameState&)> set;   // on top of the fixture; may be empty
  std::vector<float> rnd;                // the event's own draws, in order
  std::vector<std::string> lines;        // screen rows from the top, before the closing line
  std::map<std::string, float> changes;  // values after the event that differ from before
  int waits = 0;                         // RETURN waits of the event itself
};

// Runs the day's draw with the case's number and checks the rows, their colour, the draws
// and inputs used, and that exactly the listed values changed.
inline void run_event_case(const EventCase& c) {
  SCOPED_TRACE(c.what);
  TestGame t;
  event_fixture(t.s());
  if (c.set) {
    c.set(t.s());
  }
  std::map<std::string, float> expected = event_values(t.s());
  for (const auto& [name, value] : c.changes) {
    ASSERT_TRUE(expected.count(name)) << name;
    expected[name] = value;
  }
  t.rng.push(number_rnd(c.number));
  for (float r : c.rnd) {
    t.rng.push(r);
  }
  for (int i = 0; i <= c.waits; ++i) {
    t.fe.answer("");
  }
  daily_event(t.g);

  int row = 1;
  for (const std::string& line : c.lines) {
    EXPECT_EQ(t.row(row), line) << "row " << row;
    if (line != "?") {
      EXPECT_EQ(t.color_at(row, 1), 14) << "row " << row;
    }
    ++row;
  }
  EXPECT_EQ(t.row(row), "Viikko jatkuu rauhallisesti...");
  EXPECT_EQ(t.rng.draws(), 1 + static_cast<int>(c.rnd.size()));
  EXPECT_EQ(t.fe.inputs(), c.waits + 1);

  const std::map<std::string, float> actual = event_values(t.s());
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(actual.at(name), value) << name;
  }
}

inline void run_event_cases(std::span<const EventCase> cases) {
  for (const EventCase& c : cases) {
    run_event_case(c);
  }
}

}  // namespace rl::test
