#pragma once

#include <string>
#include <vector>

#include "support/test_game.h"

namespace rl::test {

// "Liiga07 " and "Div07   ": eight characters like the data files' names.
inline std::string club_name(const std::string& stem, int n) {
  std::string name = stem + (n < 10 ? "0" : "") + std::to_string(n);
  name.resize(8, ' ');
  return name;
}
// A row with `left` from column 1 and `right` from the print zone at column 29.
inline std::string zone_row(const std::string& left, const std::string& right) {
  std::string row = left;
  row.resize(28, ' ');
  return row + right;
}
inline std::string league_club(int n) {
  return club_name("Liiga", n);
}
inline std::string division_club(int n) {
  return club_name("Div", n);
}

// Two finished tables with every slot in the place of its number, all strengths 100 and
// the manager's club in league slot 1; tests move places and the manager as they need.
struct PostSeasonGame : TestGame {
  PostSeasonGame() {
    s().season = 3;
    s().match_day = 45;
    s().own_series = 1;
    s().own_slot = 1;
    s().manager_name = "Testi Manageri";
    for (int i = 1; i <= 15; ++i) {
      s().manager_names[static_cast<size_t>(i)] = "Valmentaja" + std::to_string(i);
    }
    for (int slot = 1; slot <= 12; ++slot) {
      s().league.name[slot] = league_club(slot);
      s().division.name[slot] = division_club(slot);
      s().league.strength[slot] = 100;
      s().division.strength[slot] = 100;
      s().league.position[slot] = static_cast<float>(slot);
      s().division.position[slot] = static_cast<float>(slot);
    }
  }

  // Random values that decide one game: the first club of the pair (home) wins or the
  // second (away) wins, for clubs of strength 100 in either bracket.
  void home_wins() { rng.push(0.9f, 0.1f); }
  void away_wins() { rng.push(0.0f, 0.9f); }
  // A level game at strength 100: 3-3 in the league bracket, 4-4 in the qualification one.
  void league_level() { rng.push(0.5f, 0.75f); }
  void qualification_level() { rng.push(0.5f, 0.6f); }
  // 'H' home wins, 'A' away wins, 'L'/'Q' level in the league/qualification bracket.
  void game_day(const std::string& results) {
    for (char c : results) {
      if (c == 'H') {
        home_wins();
      } else if (c == 'A') {
        away_wins();
      } else if (c == 'a') {
        rng.push(0.0f, 0.6f);  // away wins 2-1 in the league bracket
      } else if (c == 'L') {
        league_level();
      } else if (c == 'Q') {
        qualification_level();
      }
    }
  }

  // The first screen shot taken at an input whose prompt row contains `prompt`.
  const Screen* screen_at(const std::string& prompt, int nth = 0) const {
    for (size_t i = 0; i < fe.snapshots().size(); ++i) {
      if (fe.prompts()[i].find(prompt) != std::string::npos && nth-- == 0) {
        return &fe.snapshots()[i];
      }
    }
    return nullptr;
  }
  static std::string screen_text(const Screen& screen) {
    std::string out;
    for (int r = 1; r <= Screen::kRows; ++r) {
      out += screen.row_text(r);
      out += '\n';
    }
    return out;
  }
  void answers(int n) {
    for (int i = 0; i < n; ++i) {
      fe.answer("");
    }
  }
};

}  // namespace rl::test
