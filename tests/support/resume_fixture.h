#pragma once

#include <ctime>

#include "state/game_state.h"
#include "support/test_game.h"

namespace rl::test {

// The game the resume question names: Maija's club in slot 3 of the given series, season
// 12, match day 17, 1 250 000 pekkas.
inline GameState saved_game(int series) {
  TestGame t;
  t.load_data();
  GameState s = t.s();
  s.manager_name = "Maija";
  s.own_series = static_cast<float>(series);
  s.own_slot = 3;
  s.season = 12;
  s.match_day = 17;
  s.money = 1250000;
  return s;
}

// A moment of the local clock, as a save's modification time.
inline std::time_t local_time(int year, int month, int day, int hour, int minute) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_isdst = -1;
  return std::mktime(&when);
}

}  // namespace rl::test
