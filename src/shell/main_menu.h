#pragma once

#include <span>
#include <string_view>

#include "game/game.h"

namespace rl {

// One row of the menu dispatch: the choice it answers, a condition on the state read just
// before the row is tested (none: always), and the screen or step it runs.
struct MenuRow {
  std::string_view choice;
  bool (*condition)(const GameState& s);
  void (*action)(Game& g);
};

// The game's dispatch rows, in the order they are tested.
std::span<const MenuRow> menu_rows();

// Tests every row in order against the same menu_choice; a row sees what earlier rows of
// the same pass changed.
void run_menu_rows(Game& g, std::span<const MenuRow> rows);

// The screens and steps of other parts of the game that the loop, the checks and the menu
// call. The game uses standard_loop_steps(); a test can put recorders in their place.
struct LoopSteps {
  void (*start_season)(Game& g);
  void (*set_day_fixtures)(Game& g);
  void (*season_opening)(Game& g);
  void (*show_statistics)(Game& g);
  void (*league_mid_season_summary)(Game& g);
  void (*division_mid_season_summary)(Game& g);
  void (*show_league_table)(Game& g);
  void (*show_division_table)(Game& g);
  void (*show_next_fixtures)(Game& g);
  void (*show_all_strengths)(Game& g);
  std::span<const MenuRow> rows;
};

const LoopSteps& standard_loop_steps();

// at_menu: a resumed game goes on at the menu it was saved at (its checks have been made).
[[noreturn]] void run_main_loop(Game& g, const LoopSteps& steps, bool at_menu = false);
void run_before_menu_checks(Game& g, const LoopSteps& steps);
// After the last season: the statistics in their game-over form, the end picture, the end.
[[noreturn]] void run_game_over(Game& g, const LoopSteps& steps);
void draw_main_menu(Game& g, const LoopSteps& steps);
// The codes that change the state directly; the caller skips them at difficulty 4.
void apply_hidden_codes(Game& g, const LoopSteps& steps);

}  // namespace rl
