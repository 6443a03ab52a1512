#include "shell/main_loop.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "actions/actions.h"
#include "extras/hall_of_fame.h"
#include "extras/help.h"
#include "platform/text.h"
#include "postseason/post_season.h"
#include "postseason/season_opening.h"
#include "postseason/season_start.h"
#include "screens/standings.h"
#include "screens/statistics.h"
#include "season/betting.h"
#include "season/fixtures.h"
#include "season/match_day.h"
#include "season/mid_season_summary.h"
#include "shell/main_menu.h"
#include "shell/pictures.h"
#include "shell/start_game.h"

namespace rl {

namespace {

// The day after the last regular-season match day: the post-season is due.
constexpr float kPostSeasonDay = 45;
// The crisis meeting can be called until this match day (exclusive).
constexpr float kLastCrisisDay = 42;
// Season 100 is still played; the game ends once the counter reads 101.
constexpr float kLastSeason = 100;

bool regular_season_with_auto_betting(const GameState& s) {
  return s.match_day < kPostSeasonDay && s.opt_auto_betting == 1;
}
bool post_season_due(const GameState& s) {
  return s.match_day == kPostSeasonDay;
}
bool regular_season(const GameState& s) {
  return s.match_day < kPostSeasonDay;
}
bool crisis_allowed(const GameState& s) {
  return s.morale < -2 && s.match_day < kLastCrisisDay;
}
bool league_day_13(const GameState& s) {
  return s.own_series == kLeague && s.match_day == 13;
}
bool league_day_14(const GameState& s) {
  return s.own_series == kLeague && s.match_day == 14;
}
bool league_day_15(const GameState& s) {
  return s.own_series == kLeague && s.match_day == 15;
}
bool betting_on_request(const GameState& s) {
  return s.opt_auto_betting == 0 && s.match_day < kPostSeasonDay;
}

// The game keep_hall_of_fame was told of, and its hall of fame.
const Game* g_fame_game = nullptr;
HallOfFame* g_fame = nullptr;

HallOfFame* hall_of_fame_of(const Game& g) {
  return &g == g_fame_game ? g_fame : nullptr;
}

// A game quit with "99" is entered once it has a finished season; a game played to its end
// is entered and shows its place. A file that cannot be written is told on the way out.
void enter_in_hall_of_fame(Game& g, bool quit) {
  HallOfFame* fame = hall_of_fame_of(g);
  if (fame == nullptr || g.s.season < 2) {
    return;
  }
  const std::optional<HallOfFame::Added> added =
      fame->add(fame_entry(g.s, quit, std::time(nullptr)));
  if (added && !quit) {
    show_fame_place(g, *added, fame->problems());
  }
}

// Nothing is saved here, because the loop has already saved the state in front of the menu where
// this was chosen.
[[noreturn]] void quit_game(Game& g) {
  show_end_picture(g);
  end_program(g, 0);
}

// Row order matters where rows share a choice. Bets are entered before the league day that settles
// them, and the league day runs before the division day, which advances match_day for both. The
// post-season row stands above the match days, so when the division day moves match_day from 44 to
// 45, the post-season waits for the next menu.
constexpr std::array<MenuRow, 18> kMenuRows{{
    {"1", nullptr, show_league_table},
    {"2", nullptr, show_division_table},
    {"3", nullptr, arena_menu},
    {"4", nullptr, player_market},
    {"5", nullptr, show_statistics},
    {"7", nullptr, special_measures},
    {"", regular_season_with_auto_betting, enter_bet_row},
    {"", post_season_due, run_post_season},
    {"", regular_season, league_match_day},
    {"", regular_season, division_match_day},
    {"6", nullptr, pranks_menu},
    {"8", crisis_allowed, crisis_meeting},
    {"9", league_day_13, christmas_cup_invitation},
    {"9", league_day_14, christmas_cup_invitation},
    {"9", league_day_15, christmas_cup_invitation},
    {"66", nullptr, ask_settings},
    {"22", betting_on_request, enter_bet_row},
    {"99", nullptr, quit_game},
}};

// Filled by position, so the order must follow the members of LoopSteps; two swapped entries of
// the same signature would still compile.
const LoopSteps kStandardSteps{
    start_season,
    set_day_fixtures,
    season_opening,
    show_statistics,
    league_mid_season_summary,
    division_mid_season_summary,
    show_league_table,
    show_division_table,
    show_next_fixtures,
    show_all_strengths,
    kMenuRows,
};

// With --save the game is kept on disk before every menu; empty when it went well or when
// no file was asked for.
std::string save_game(Game& g, bool finished) {
  return g.saver != nullptr ? g.saver->save(g, finished) : std::string();
}

// The system's reasons a save fails for most often, told in the game's language; any other
// as the system tells it.
std::string finnish_reason(const std::string& reason) {
  static const std::array<std::pair<int, std::string_view>, 6> kReasons{{
      {ENOENT, N_("kansiota ei ole")},
      {EACCES, N_("kansioon ei ole kirjoitusoikeutta")},
      {EPERM, N_("kansioon ei ole kirjoitusoikeutta")},
      {ENOSPC, N_("levy on täynnä")},
      {EDQUOT, N_("levytilan kiintiö on täynnä")},
      {EROFS, N_("levylle ei voi kirjoittaa")},
  }};
  for (const auto& [code, text] : kReasons) {
    if (reason == std::strerror(code)) {
      return std::string(tr(text));
    }
  }
  return reason;
}

// A row of its own below the menu, its prompt and the next fixtures panel, where nothing
// is drawn over it and it has the whole width; the cursor stays where the menu left it.
constexpr int kSaveFailureRow = 22;

void print_save_failure(Game& g, const std::string& reason) {
  const int row = g.con.screen().row();
  const int col = g.con.screen().col();
  std::u32string line = decode_utf8(
      format_message(tr("TALLENNUS EPÄONNISTUI: %1$s. Peli jatkuu."), {finnish_reason(reason)}));
  line.resize(std::min<size_t>(line.size(), Screen::kCols));
  g.con.color(12);
  g.con.locate(kSaveFailureRow, 1);
  g.con.print(encode_utf8(line));
  g.con.locate(row, col);
}

// The row of the help's hint: below everything the menu, its prompt and the next fixtures
// panel take, and above the last row, which a 24-row window may leave out.
constexpr int kHelpHintRow = 24;

// The hint leaves the cursor where the menu left it, for the prompt. A plain transcript
// stays the menu's own: a script or a screen reader gets the help by asking for it.
[[gnu::noinline]] void print_help_hint(Game& g) {
  if (g.con.front_end().is_plain()) {
    return;
  }
  const int row = g.con.screen().row();
  const int col = g.con.screen().col();
  g.con.color(8);
  g.con.locate(kHelpHintRow, 1);
  g.con.print(tr(help_texts().hint));
  g.con.locate(row, col);
}

std::string read_menu_choice(Game& g) {
  return g.con.input_text(tr("TEE VALINTASI, MANAGERI... "), false);
}

void print_value_line(Game& g, const NarrowText& label, float value) {
  g.con.print_number_between(label, value);
  g.con.newline();
}

void print_offer_line(Game& g, const NarrowText& text) {
  g.con.color(11);
  g.con.print_line(text);
  g.con.color(4);
}

// The menu's fixed texts, decoded once: the menu is drawn before every choice.
constexpr NarrowText kPlayOffs(N_("RETURN: Play-Offit / Kauden loppu"));
constexpr NarrowText kMatchDay(N_("RETURN: Pelipäivä"));
constexpr NarrowText kBetting(N_("22. VEIKKAUS"));
constexpr NarrowText kSettings(N_("66. ASETUKSET"));
constexpr NarrowText kQuit(N_("99. LOPETA PELI"));
constexpr NarrowText kTitle("RAVOLIIGA'26 v0.99B");
constexpr NarrowText kSeason(N_("Tämänhetkinen kausi..."));
constexpr NarrowText kMoney(N_("Rahatilanteesi........"));
constexpr NarrowText kStrength(N_("Joukkueen voima......."));
constexpr NarrowText kMorale(N_("Joukkueen moraali....."));
constexpr NarrowText kChoices[] = {NarrowText(N_("1. Liigan sarjataulukko")),
                                   NarrowText(N_("2. Divisioonan sarjataulukko")),
                                   NarrowText(N_("3. Jäähalli")),
                                   NarrowText(N_("4. Pelaajapörssi")),
                                   NarrowText(N_("5. Statistiikka")),
                                   NarrowText(N_("6. Jäynät")),
                                   NarrowText(N_("7. Erikoistoimenpiteet"))};
constexpr NarrowText kCrisis(N_("8. Kriisipalaveri"));
// The cup is listed one match day earlier than the choice accepts it (13 to 15).
constexpr NarrowText kCup(N_("9. Christmas Cup (Tukholma)"));

}  // namespace

std::span<const MenuRow> menu_rows() {
  return kMenuRows;
}

const LoopSteps& standard_loop_steps() {
  return kStandardSteps;
}

// Does not stop at the first match, so one choice can run several actions in table order, and each
// condition sees the state as the earlier actions left it. A choice that matches no row does
// nothing, and the loop comes back to the menu.
void run_menu_rows(Game& g, std::span<const MenuRow> rows) {
  for (const MenuRow& row : rows) {
    // menu_choice itself is compared for every row: the Christmas Cup sets it to "6" for its
    // table, and the rows after the cup must then no longer match.
    if (g.s.menu_choice == row.choice && (row.condition == nullptr || row.condition(g.s))) {
      row.action(g);
    }
  }
}

void apply_hidden_codes(Game& g, const LoopSteps& steps) {
  const std::string& code = g.s.menu_choice;
  if (code == "pelti") {
    g.s.money += 1000000;
  }
  if (code == "tupsu") {
    g.con.print_line(tr("Hallisi on nyt PARAS mahdollinen!"));
    g.con.wait_return();
    g.s.arena_name = "Cheatti Areena";
    g.s.arena_level = 10;
  }
  if (code == "jykev") {
    own_strength(g.s) += 10;
  }
  if (code == "833") {
    steps.show_all_strengths(g);
  }
  if (code == "vuhu") {
    own_points(g.s) += 2;
  }
  if (code == "zorak") {
    g.s.arena_level = 1;
    g.s.money = -9999999;
    own_strength(g.s) = 10;
  }
}

void run_before_menu_checks(Game& g, const LoopSteps& steps) {
  GameState& s = g.s;
  if (s.match_day == 1 && s.opening_done == 0) {
    steps.season_opening(g);
  }

  // Indexed by difficulty, with entry 0 unused: at difficulty 2 a morale of -12 is lifted to -10.
  // A difficulty outside 1 to 4 has no floor.
  static constexpr std::array<float, 5> kMoraleFloor{0, -6, -10, -14, -18};
  for (int level = 1; level <= 4; ++level) {
    if (s.difficulty == static_cast<float>(level) && s.morale < kMoraleFloor[level]) {
      s.morale = kMoraleFloor[level];
    }
  }
  if (s.morale > 12) {
    s.morale = 12;
  }
  if (s.difficulty == 4 && s.morale > 8) {
    s.morale = 8;
  }
  // A hockey boom lifts the team above the ceiling for as long as it lasts.
  const float boom_morale = s.difficulty == 4 ? 15.0f : 33.0f;
  // Has to come after the ceilings, which would cut it back to 12 or 8. It is set again in every
  // round, so morale lost on a match day returns while the boom lasts.
  if (s.boom_division == 1) {
    s.morale = boom_morale;
  }
  if (s.boom_league == 1) {
    s.morale = boom_morale;
  }

  // The baseline for own_result, which reads the gain since here as the outcome: 0 is a loss, 1 a
  // tie, 2 a win. Any change to the own points between this line and the match would be misread.
  s.points_before_day = own_points(s);

  if (s.season == kLastSeason + 1) {
    // Kept marked finished: a resume shows this end again. A failure is told on the way out.
    (void)save_game(g, true);
    run_game_over(g, steps);
  }
}

void keep_hall_of_fame(const Game& g, HallOfFame* fame) {
  g_fame_game = fame != nullptr ? &g : nullptr;
  g_fame = fame;
}

void run_game_over(Game& g, const LoopSteps& steps) {
  steps.show_statistics(g);
  show_end_picture(g);
  enter_in_hall_of_fame(g, false);
  end_program(g, 0);
}

[[gnu::noinline]] void draw_main_menu(Game& g, const LoopSteps& steps) {
  GameState& s = g.s;
  // With "6" the table screens only bring the positions up to date.
  s.menu_choice = "6";
  steps.show_league_table(g);
  steps.show_division_table(g);
  if (s.opt_next_fixtures == 1 && s.match_day < kPostSeasonDay) {
    steps.show_next_fixtures(g);
  }

  g.con.color(15);
  g.con.locate(12, 45);
  g.con.print(s.match_day == kPostSeasonDay ? kPlayOffs : kMatchDay);
  if (s.opt_auto_betting == 0 && s.match_day < kPostSeasonDay) {
    g.con.color(13);
    g.con.locate(9, 45);
    g.con.print(kBetting);
  }
  g.con.color(13);
  g.con.locate(10, 45);
  g.con.print(kSettings);
  g.con.locate(11, 45);
  g.con.print(kQuit);

  g.con.locate(1, 1);
  g.con.color(14);
  g.con.print_line(kTitle);
  g.con.color(12);
  print_value_line(g, kSeason, s.season);
  print_value_line(g, kMoney, s.money);
  print_value_line(g, kStrength, own_strength(s));
  print_value_line(g, kMorale, s.morale);
  g.con.print_line();

  g.con.color(8);
  for (const NarrowText& item : kChoices) {
    g.con.print_line(item);
  }
  if (s.morale < -2) {
    print_offer_line(g, kCrisis);
  } else {
    g.con.print_line();
  }

  const bool in_league = s.own_series == kLeague;
  if (s.match_day == 12 && in_league) {
    print_offer_line(g, kCup);
  } else {
    g.con.print_line();
  }
  if (s.match_day == 13 && in_league) {
    print_offer_line(g, kCup);
  }
  if (s.match_day == 14 && in_league) {
    print_offer_line(g, kCup);
  }
  g.con.print_line();
}

namespace {
// The game saved, the menu drawn, a failure of the save told on it, the help's hint. The
// failure's text is the one object here that needs a destructor: the loop and the menu's
// many prints (the menu and the hint are not inlined here) are kept out of its scope, as the
// web build's exceptions wrap every call made where a destructor is pending.
[[gnu::noinline]] void save_and_draw_menu(Game& g, const LoopSteps& steps) {
  const std::string save_failure = save_game(g, false);
  g.con.cls();
  draw_main_menu(g, steps);
  if (!save_failure.empty()) {
    print_save_failure(g, save_failure);
  }
  print_help_hint(g);
}
}  // namespace

void run_main_loop(Game& g, const LoopSteps& steps, bool at_menu) {
  for (;;) {
    if (!at_menu) {
      steps.start_season(g);
    }
    for (;;) {
      if (!at_menu) {
        steps.set_day_fixtures(g);
        run_before_menu_checks(g, steps);
        if (g.s.new_season_pending == 1) {
          break;
        }
        if (g.s.mid_season_due == 1) {
          if (g.s.own_series == kLeague) {
            steps.league_mid_season_summary(g);
          } else if (g.s.own_series == kDivision) {
            steps.division_mid_season_summary(g);
          }
        }
      }
      at_menu = false;
      save_and_draw_menu(g, steps);
      g.con.color(7);
      g.s.menu_choice = read_menu_choice(g);
      g.con.color(8);
      // The help's answers go no further than the help: the menu comes again, as after an
      // answer that the codes and the dispatch do not know (none of them is a help answer).
      if (is_help_answer(g.s.menu_choice)) {
        show_help(g);
        continue;
      }
      // "99" ends the game in the dispatch, whatever the state.
      if (g.s.menu_choice == "99") {
        enter_in_hall_of_fame(g, true);
      }
      if (g.s.difficulty != 4) {
        apply_hidden_codes(g, steps);
      }
      run_menu_rows(g, steps.rows);
    }
  }
}

void main_loop(Game& g) {
  run_main_loop(g, standard_loop_steps());
}
void resume_main_loop(Game& g, bool finished) {
  if (finished) {
    run_game_over(g, standard_loop_steps());
  }
  run_main_loop(g, standard_loop_steps(), true);
}
void before_menu_checks(Game& g) {
  run_before_menu_checks(g, standard_loop_steps());
}
void show_main_menu(Game& g) {
  draw_main_menu(g, standard_loop_steps());
}

}  // namespace rl
