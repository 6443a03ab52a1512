/*
 * Drives the main loop, the menu dispatch, the checks before the menu and the menu screen with
 * scripted answers, then compares call order and state. Recorders stand in for the game's steps
 * and row actions: each adds a line to the shared g_log, and some make the state changes that let
 * the loop go on. The recorder rows keep the game's own choices and conditions, so the log shows
 * real dispatch decisions. g_log outlives a test and must be cleared before a run whose log is
 * compared. The loop is left by exception: InputClosed when answers run out, ProgramExit when the
 * game ends.
 */
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "actions/actions.h"
#include "platform/errors.h"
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
#include "shell/start_game.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

// What the recorder steps and rows saw, in order.
std::vector<std::string> g_log;

void note(const std::string& what) {
  g_log.push_back(what);
}

// Recorders with the effects that the loop relies on.
void season_start_recorder(Game& g) {
  note("season start");
  // Counts on from the value a test has set, so a start from 100 gives 101 and the end of the game
  // can be reached without playing a hundred seasons.
  g.s.season += 1;
  g.s.match_day = 1;
  g.s.cycle_day = 1;
  // Lowers the flag that row 8 raises and makes the opening due again, which is why a run over two
  // seasons logs two openings.
  g.s.new_season_pending = 0;
  g.s.opening_done = 0;
}
void fixtures_recorder(Game&) {
  note("fixtures");
}
void opening_recorder(Game& g) {
  note("opening");
  // The opening is due while the match day is 1 and this flag is 0. Left at 0, it would come again
  // on a second pass of day 1.
  g.s.opening_done = 1;
}
void statistics_recorder(Game&) {
  note("statistics");
}
void league_summary_recorder(Game& g) {
  note("league summary");
  // Takes down the flag that row 10 raises when the match day reaches 23, so that the summary
  // comes once and not on the passes after it.
  g.s.mid_season_due = 0;
}
void division_summary_recorder(Game& g) {
  note("division summary");
  g.s.mid_season_due = 0;
}
void league_table_recorder(Game& g) {
  // Logs the choice in force at the call, because the table steps are called with "6" in it when
  // they bring the positions up to date for the menu.
  note("league table " + g.s.menu_choice);
}
void division_table_recorder(Game& g) {
  note("division table " + g.s.menu_choice);
}
void next_fixtures_recorder(Game&) {
  note("next fixtures");
}
void strengths_recorder(Game&) {
  note("strengths");
}

// A compile-time constant, since the index sequence that builds the recorder rows needs one. It
// has to equal menu_rows().size(): a larger value would read past the end of the game's rows, a
// smaller one would leave rows out. SetUp of MainLoop checks it.
constexpr size_t kRowCount = 18;

// Takes the row number counted from 1, as in the log. Only effects that later rows or the next
// pass react to are imitated; other rows just leave their log line.
void row_effects(int row, Game& g) {
  GameState& s = g.s;
  switch (row) {
    case 8:  // post-season
      // Day 46 keeps rows 9 and 10, tested later in the same dispatch, from playing a match day
      // after the post-season. The pending flag then brings the next season start.
      s.match_day = 46;
      s.new_season_pending = 1;
      break;
    case 10:  // division match day
      s.match_day += 1;
      s.cycle_day += 1;
      // The day has already moved on here: playing day 22 makes it 23, so the summary falls due
      // after 22 division match days.
      if (s.match_day == 23) {
        s.mid_season_due = 1;
      }
      break;
    case 12:  // crisis meeting: a big lift, beyond the ceiling
      s.morale += 20;
      break;
    case 13:
    case 14:
    case 15:  // Christmas Cup
      // Row 11, the one that takes "6", stands before the cup rows, and no row after them takes
      // it, so this change starts no second action in the same dispatch.
      s.menu_choice = "6";
      break;
    default:
      break;
  }
}

template <size_t I>
void row_recorder(Game& g) {
  note("row " + std::to_string(I + 1));
  row_effects(static_cast<int>(I) + 1, g);
}

// The game's own rows, choices and conditions, with recorders for their actions.
template <size_t... I>
std::array<MenuRow, sizeof...(I)> recorded_rows(std::index_sequence<I...>) {
  const std::span<const MenuRow> real = menu_rows();
  return {MenuRow{real[I].choice, real[I].condition, &row_recorder<I>}...};
}

const std::array<MenuRow, kRowCount>& recorder_rows() {
  // LoopSteps refers to the rows without owning them, so the array is static and outlives the
  // steps objects made from it.
  static const std::array<MenuRow, kRowCount> rows =
      recorded_rows(std::make_index_sequence<kRowCount>{});
  return rows;
}

LoopSteps recorder_steps() {
  // Filled by position. The steps share one signature, so two of them swapped would still compile
  // and would show up only as wrong names in the log.
  return LoopSteps{season_start_recorder, fixtures_recorder,       opening_recorder,
                   statistics_recorder,   league_summary_recorder, division_summary_recorder,
                   league_table_recorder, division_table_recorder, next_fixtures_recorder,
                   strengths_recorder,    recorder_rows()};
}

class MainLoop : public ::testing::Test {
 protected:
  // Level 3 puts the morale ceiling at 12, automatic betting makes RETURN run row 7 as well, and
  // the fixtures option adds "next fixtures" to each menu drawing. The expected logs below rest on
  // these values.
  void SetUp() override {
    g_log.clear();
    ASSERT_EQ(menu_rows().size(), kRowCount);
    GameState& s = t.s();
    s.difficulty = 3;
    s.own_series = kDivision;
    s.own_slot = 1;
    s.opt_auto_betting = 1;
    s.opt_next_fixtures = 1;
  }

  // Runs the loop with recorders until the scripted answers run out.
  void run_until_input_ends() { EXPECT_THROW(run_main_loop(t.g, recorder_steps()), InputClosed); }

  size_t count(const std::string& what) const {
    // Compares whole entries, so counting "row 1" does not pick up "row 10".
    return static_cast<size_t>(std::count(g_log.begin(), g_log.end(), what));
  }

  TestGame t;
};

// What every pass draws before the prompt: positions first, then the fixtures panel.
const std::vector<std::string> kMenuDraw{"league table 6", "division table 6", "next fixtures"};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

TEST_F(MainLoop, OnePassPerMenuInItsOrder) {
  // Three answers give four menus: the read at the fourth finds nothing left and throws
  // InputClosed, yet it counts as an input. The match day ends at 2 because only the RETURN
  // reaches row 10.
  t.fe.answer("", "1", "zzz");
  run_until_input_ends();
  const std::vector<std::string> expected = joined({
      {"season start", "fixtures", "opening"},
      kMenuDraw,
      // RETURN: betting first (automatic betting is on), then both series play.
      {"row 7", "row 9", "row 10"},
      {"fixtures"},
      kMenuDraw,
      {"row 1"},
      {"fixtures"},
      kMenuDraw,
      // "zzz" matches nothing: the menu comes again.
      {"fixtures"},
      kMenuDraw,
  });
  EXPECT_EQ(g_log, expected);
  EXPECT_EQ(t.s().match_day, 2);
  EXPECT_EQ(t.fe.inputs(), 4);
}

TEST_F(MainLoop, MenuPromptHasNoQuestionMarkAndTheChoiceIsStored) {
  // Static, because the action below has to convert to a plain function pointer, which a lambda
  // with captures cannot do. The action can therefore hand its findings out only through variables
  // that need no capture.
  static std::string echo;
  static int color_prompt = 0;
  static int color_after = 0;
  static const std::array<MenuRow, 1> rows{{{"1", nullptr, [](Game& g) {
                                               const Screen& screen = g.con.screen();
                                               // By the time an action runs, the answer has been
                                               // echoed and the cursor stands on the next line, so
                                               // the prompt is one row up.
                                               echo = screen.row_text(screen.row() - 1);
                                               color_prompt =
                                                   screen.cell(screen.row() - 1, 1).color;
                                               color_after = screen.color();
                                             }}}};
  LoopSteps steps = recorder_steps();
  steps.rows = rows;
  t.fe.answer("1");
  EXPECT_THROW(run_main_loop(t.g, steps), InputClosed);
  EXPECT_EQ(echo, "TEE VALINTASI, MANAGERI... 1");
  EXPECT_EQ(color_prompt, 7);
  EXPECT_EQ(color_after, 8);
  EXPECT_EQ(t.fe.prompts().at(0).rfind("TEE VALINTASI, MANAGERI...", 0), 0u);
}

TEST_F(MainLoop, MidSeasonSummaryOnceAfterDay22BeforeTheMenu) {
  for (const float series : {1.0f, 2.0f}) {
    SCOPED_TRACE(series);
    g_log.clear();
    TestGame game;
    game.s().difficulty = 3;
    game.s().own_series = series;
    game.s().own_slot = 1;
    // 22 RETURNs bring day 23 and with it the summary. The other three let further passes go by,
    // so a summary that repeated itself would be counted twice.
    for (int day = 1; day <= 25; ++day) {
      game.fe.answer("");
    }
    EXPECT_THROW(run_main_loop(game.g, recorder_steps()), InputClosed);
    const std::string summary = series == 1 ? "league summary" : "division summary";
    const std::string other = series == 1 ? "division summary" : "league summary";
    EXPECT_EQ(count(summary), 1u);
    EXPECT_EQ(count(other), 0u);
    // Right after the checks of the pass that follows the 22nd division match day.
    const auto at = std::find(g_log.begin(), g_log.end(), summary);
    ASSERT_NE(at, g_log.end());
    const auto day_rows = std::count(g_log.begin(), at, std::string("row 10"));
    EXPECT_EQ(day_rows, 22);
    // The neighbours in the log fix the place in the pass: the day's fixtures are set first, then
    // the checks show the summary, then the menu drawing starts with the league table.
    EXPECT_EQ(*(at - 1), "fixtures");
    EXPECT_EQ(*(at + 1), "league table 6");
  }
}

TEST_F(MainLoop, PostSeasonLeadsToTheNextSeasonWithoutTheMenu) {
  // 44 RETURNs play days 1 to 44 and leave the day at 45; the 45th runs the post-season. Hence 44
  // entries of row 9 and one of row 8.
  for (int day = 1; day <= 45; ++day) {
    t.fe.answer("");
  }
  run_until_input_ends();
  EXPECT_EQ(count("season start"), 2u);
  EXPECT_EQ(count("row 8"), 1u);
  EXPECT_EQ(count("row 9"), 44u);
  EXPECT_EQ(count("opening"), 2u);
  EXPECT_EQ(t.s().season, 2);
  EXPECT_EQ(t.s().match_day, 1);
  // After the post-season: one pass that sets the fixtures and makes the checks, then the
  // season start; the menu of season 1 is not drawn again.
  const auto post = std::find(g_log.begin(), g_log.end(), "row 8");
  const std::vector<std::string> after(post, g_log.end());
  const std::vector<std::string> expected{
      "row 8",   "fixtures",       "season start",     "fixtures",
      "opening", "league table 6", "division table 6", "next fixtures"};
  EXPECT_EQ(after, expected);
  // 45 answers and the first menu of season 2.
  EXPECT_EQ(t.fe.inputs(), 46);
}

TEST_F(MainLoop, GameEndsAfterSeasonHundred) {
  // The season start raises 100 to 101, and that number ends the game. The opening is still logged
  // before the statistics, so the end is decided after the checks of the pass and before the menu
  // is drawn.
  t.s().season = 100;
  t.s().match_day = 46;
  // EXPECT_THROW checks only the type of an exception. The catch is needed to read the status, and
  // FAIL reports a loop that came back without throwing.
  try {
    run_main_loop(t.g, recorder_steps());
    FAIL() << "the loop returned";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
  const std::vector<std::string> expected{"season start", "fixtures", "opening", "statistics"};
  EXPECT_EQ(g_log, expected);
  EXPECT_EQ(t.s().season, 101);
  EXPECT_EQ(t.fe.pictures(), std::vector<std::string>{"zadazu"});
  EXPECT_EQ(t.fe.key_waits(), 1);
  // The end picture waits for a key, which is counted apart from the typed lines, so no line has
  // been read.
  EXPECT_EQ(t.fe.inputs(), 0);
}

TEST_F(MainLoop, SeasonNinetyNineGoesOn) {
  // The season start makes this 99, the neighbour of the case above: the menu is reached, the "1"
  // is taken, and neither the statistics nor the end picture comes.
  t.s().season = 98;
  t.fe.answer("1");
  run_until_input_ends();
  EXPECT_EQ(t.s().season, 99);
  EXPECT_EQ(count("statistics"), 0u);
  EXPECT_TRUE(t.fe.pictures().empty());
}

TEST_F(MainLoop, QuitEndsAtOnceAfterTheEndPicture) {
  struct Case {
    float match_day;
    float difficulty;
  };
  for (const Case c : {Case{1, 3}, Case{45, 4}, Case{13, 1}}) {
    SCOPED_TRACE(c.match_day);
    g_log.clear();
    TestGame game;
    game.s().difficulty = c.difficulty;
    game.s().own_series = kLeague;
    game.s().own_slot = 1;
    LoopSteps steps = recorder_steps();
    steps.rows = menu_rows();  // the game's own rows, quit included
    game.s().match_day = c.match_day;
    // The usual recorder would set the day back to 1 and all three cases would quit on the same
    // day.
    steps.start_season = [](Game&) {};  // keeps the match day of the case
    // The "1" is a spare that must stay unread. A question asked after "99" would use it up, and
    // answers_left would be 0 instead of 1.
    game.fe.answer("99", "1");
    try {
      run_main_loop(game.g, steps);
      FAIL() << "the loop returned";
    } catch (const ProgramExit& e) {
      EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(game.fe.pictures(), std::vector<std::string>{"zadazu"});
    EXPECT_EQ(game.fe.key_waits(), 1);
    EXPECT_EQ(game.fe.text_modes(), 1);
    // No question after "99".
    EXPECT_EQ(game.fe.answers_left(), 1u);
  }
}

TEST_F(MainLoop, ChecksRunAfterEveryActionSoTheMenuShowsTheCeiling) {
  t.fe.keep_snapshots(true);
  t.s().morale = -5;
  // -5 lies above the level 3 floor of -14, so it reaches the first menu unchanged, and below -2,
  // so "8" is accepted. The meeting gives 15 and the checks of the next pass cut that to 12 before
  // the second menu is drawn.
  t.fe.answer("8");  // the crisis meeting lifts morale by 20
  run_until_input_ends();
  EXPECT_EQ(count("row 12"), 1u);
  EXPECT_EQ(t.s().morale, 12);
  EXPECT_EQ(t.fe.snapshots().at(0).row_text(5), "Joukkueen moraali.....-5");
  EXPECT_EQ(t.fe.snapshots().at(1).row_text(5), "Joukkueen moraali..... 12");
}

TEST_F(MainLoop, HiddenCodes) {
  struct Case {
    std::vector<std::string> typed;
    float difficulty;
    // Expected values after all codes have been typed. For "pelti" twice that is 50000 + 2 *
    // 1000000 = 2050000, for "jykev" twice 150 + 2 * 10 = 170. They are compared for equality,
    // which floats allow here: whole numbers up to 16777216 are held exactly, and the largest in
    // size is 9999999.
    float money, strength, points, arena_level;
    std::string arena_name;
    size_t strengths_screens;
  };
  // Start: money 50000, own strength 150, points 4, arena level 2 "Jäämonttu".
  const Case cases[] = {
      {{"pelti", "pelti"}, 3, 2050000, 150, 4, 2, "Jäämonttu", 0},
      {{"jykev", "jykev"}, 1, 50000, 170, 4, 2, "Jäämonttu", 0},
      {{"vuhu"}, 2, 50000, 150, 6, 2, "Jäämonttu", 0},
      {{"zorak"}, 3, -9999999, 10, 4, 1, "Jäämonttu", 0},
      {{"tupsu", ""}, 3, 50000, 150, 4, 10, "Cheatti Areena", 0},
      {{"833", "833"}, 3, 50000, 150, 4, 2, "Jäämonttu", 2},
      // Letter case counts; the blanks around an answer are dropped as for every answer.
      {{"Pelti", "PELTI", " pelti "}, 3, 50000 + 1000000, 150, 4, 2, "Jäämonttu", 0},
      {{"pelti", "jykev", "vuhu", "zorak", "tupsu", "833"}, 4, 50000, 150, 4, 2, "Jäämonttu", 0},
  };
  // Each code has an effect at its own difficulty. The last case types all six at level 4, where
  // money, strength, points and arena must stay as they were and no strengths screen may appear.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.front() + " at difficulty " +
                 std::to_string(static_cast<int>(c.difficulty)));
    g_log.clear();
    TestGame game;
    GameState& s = game.s();
    s.difficulty = c.difficulty;
    s.own_series = kDivision;
    s.own_slot = 3;
    s.money = 50000;
    s.division.strength[3] = 150;
    s.division.points[3] = 4;
    s.league.strength[3] = 200;
    s.league.points[3] = 9;
    s.arena_level = 2;
    s.arena_name = "Jäämonttu";
    for (const std::string& code : c.typed) {
      game.fe.answer(code);
    }
    EXPECT_THROW(run_main_loop(game.g, recorder_steps()), InputClosed);
    EXPECT_EQ(game.fe.answers_left(), 0u);
    EXPECT_EQ(s.money, c.money);
    EXPECT_EQ(s.division.strength[3], c.strength);
    EXPECT_EQ(s.division.points[3], c.points);
    EXPECT_EQ(s.arena_level, c.arena_level);
    EXPECT_EQ(s.arena_name, c.arena_name);
    EXPECT_EQ(count("strengths"), c.strengths_screens);
    // The other series' club in the same slot is left alone, and no menu row runs.
    EXPECT_EQ(s.league.strength[3], 200);
    EXPECT_EQ(s.league.points[3], 9);
    // This also guards the wait after "tupsu": if the code did not take the empty answer itself,
    // the menu would read it as RETURN and rows 9 and 10 would be logged.
    for (const std::string& entry : g_log) {
      EXPECT_NE(entry.rfind("row ", 0), 0u) << entry;
    }
  }
}

TEST_F(MainLoop, ArenaCodeTellsAndWaits) {
  t.fe.keep_snapshots(true);
  t.fe.answer("tupsu", "");
  run_until_input_ends();
  // The code, the RETURN at the wait, and the read at the next menu that finds no answer left.
  EXPECT_EQ(t.fe.inputs(), 3);
  // Snapshot 0 is the menu and snapshot 1 the screen as it stood at the wait, so the lines are
  // checked upwards from the "?" at the cursor.
  const Screen& wait = t.fe.snapshots().at(1);
  EXPECT_EQ(wait.row_text(wait.row()), "?");
  EXPECT_EQ(wait.row_text(wait.row() - 1), "Hallisi on nyt PARAS mahdollinen!");
  EXPECT_EQ(wait.row_text(wait.row() - 2), "TEE VALINTASI, MANAGERI... tupsu");
  EXPECT_EQ(wait.cell(wait.row() - 1, 1).color, 8);
}

// The game's own conditions, with recorder actions, against the choice and the state.
TEST(MenuDispatch, RowsRunInOrderAgainstTheSameChoice) {
  struct Case {
    std::string choice;
    float match_day, own_series, morale, auto_betting;
    // The log expected from one dispatch, in order. An empty list means that no row took the
    // choice; the dispatch compares it as stored, so a single blank is not RETURN.
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"1", 10, 2, 0, 1, {"row 1"}},
      {"2", 10, 2, 0, 1, {"row 2"}},
      {"3", 10, 2, 0, 1, {"row 3"}},
      {"4", 10, 2, 0, 1, {"row 4"}},
      {"5", 45, 2, 0, 1, {"row 5"}},
      {"7", 10, 2, 0, 1, {"row 6"}},
      {"6", 10, 2, 0, 1, {"row 11"}},
      {"66", 45, 2, 0, 1, {"row 16"}},
      {"99", 46, 2, 0, 1, {"row 18"}},
      // RETURN: betting first when it is automatic, then both series.
      {"", 10, 2, 0, 1, {"row 7", "row 9", "row 10"}},
      {"", 10, 2, 0, 0, {"row 9", "row 10"}},
      {"", 44, 1, 0, 1, {"row 7", "row 9", "row 10"}},
      // At 45 the post-season alone: it moves the day to 46 before rows 9 and 10 are tested.
      {"", 45, 2, 0, 1, {"row 8"}},
      {"", 45, 2, 0, 0, {"row 8"}},
      {"", 46, 2, 0, 1, {}},
      // Christmas Cup: listed at 12 to 14, accepted at 13 to 15, league only.
      {"9", 12, 1, 0, 1, {}},
      {"9", 13, 1, 0, 1, {"row 13"}},
      {"9", 14, 1, 0, 1, {"row 14"}},
      {"9", 15, 1, 0, 1, {"row 15"}},
      {"9", 16, 1, 0, 1, {}},
      {"9", 14, 2, 0, 1, {}},
      // Crisis meeting: morale below -2 and before match day 42.
      {"8", 41, 2, -3, 1, {"row 12"}},
      {"8", 42, 2, -3, 1, {}},
      {"8", 10, 2, -2, 1, {}},
      // Betting on request only when it is not automatic, in the regular season.
      {"22", 10, 2, 0, 1, {}},
      {"22", 44, 2, 0, 0, {"row 17"}},
      {"22", 45, 2, 0, 0, {}},
      {"zzz", 10, 2, 0, 1, {}},
      {"pelti", 10, 2, 0, 1, {}},
      {" ", 10, 2, 0, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.choice + "' at match day " +
                 std::to_string(static_cast<int>(c.match_day)));
    g_log.clear();
    TestGame t;
    GameState& s = t.s();
    s.menu_choice = c.choice;
    s.match_day = c.match_day;
    s.own_series = c.own_series;
    s.own_slot = 1;
    s.morale = c.morale;
    s.opt_auto_betting = c.auto_betting;
    // One walk through the rows with no loop around it. Conditions see the changes of earlier
    // rows: at day 44 RETURN runs rows 7, 9 and 10, and row 10 makes the day 45, but row 8 has
    // been passed by then, so the post-season waits for the next RETURN.
    run_menu_rows(t.g, recorder_rows());
    EXPECT_EQ(g_log, c.rows);
  }
}

TEST(MenuDispatch, GameRowsCallTheirScreensInOrder) {
  struct Expected {
    std::string_view choice;
    // Tells only whether the row has a condition at all. What the conditions accept is covered by
    // the cases of the test above.
    bool conditional;
    void (*action)(Game&);  // null: the quit, shown by its own test
  };
  const Expected expected[] = {
      {"1", false, show_league_table},
      {"2", false, show_division_table},
      {"3", false, arena_menu},
      {"4", false, player_market},
      {"5", false, show_statistics},
      {"7", false, special_measures},
      {"", true, enter_bet_row},
      {"", true, run_post_season},
      {"", true, league_match_day},
      {"", true, division_match_day},
      {"6", false, pranks_menu},
      {"8", true, crisis_meeting},
      {"9", true, christmas_cup_invitation},
      {"9", true, christmas_cup_invitation},
      {"9", true, christmas_cup_invitation},
      {"66", false, ask_settings},
      {"22", true, enter_bet_row},
      {"99", false, nullptr},
  };
  const std::span<const MenuRow> rows = menu_rows();
  // Has to stop the test, because the loop below uses the row number as an index into the expected
  // list.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1));
    // Compared by position and not looked up by choice, since "" stands in four rows and "9" in
    // three, and their order decides what happens first.
    EXPECT_EQ(rows[i].choice, expected[i].choice);
    EXPECT_EQ(rows[i].condition != nullptr, expected[i].conditional);
    if (expected[i].action != nullptr) {
      EXPECT_EQ(rows[i].action, expected[i].action);
    }
  }

  const LoopSteps& steps = standard_loop_steps();
  EXPECT_EQ(steps.start_season, &start_season);
  EXPECT_EQ(steps.set_day_fixtures, &set_day_fixtures);
  EXPECT_EQ(steps.season_opening, &season_opening);
  EXPECT_EQ(steps.show_statistics, &show_statistics);
  EXPECT_EQ(steps.league_mid_season_summary, &league_mid_season_summary);
  EXPECT_EQ(steps.division_mid_season_summary, &division_mid_season_summary);
  EXPECT_EQ(steps.show_league_table, &show_league_table);
  EXPECT_EQ(steps.show_division_table, &show_division_table);
  EXPECT_EQ(steps.show_next_fixtures, &show_next_fixtures);
  EXPECT_EQ(steps.show_all_strengths, &show_all_strengths);
  // The same address means that the standard steps use the menu's own table and not a copy that
  // could drift away from it.
  EXPECT_EQ(steps.rows.data(), rows.data());
}

TEST(MenuDispatch, QuitShowsTheEndPictureAndEndsWithStatusZero) {
  TestGame t;
  t.s().menu_choice = "99";
  try {
    // The real actions can run here, because the last row is the only one that takes "99".
    run_menu_rows(t.g, menu_rows());
    FAIL() << "the program did not end";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_EQ(t.fe.pictures(), std::vector<std::string>{"zadazu"});
  EXPECT_EQ(t.fe.key_waits(), 1);
}

TEST(MenuDispatch, SettingsChoiceAsksTheFourQuestionsAgain) {
  TestGame t;
  t.s().menu_choice = "66";
  // Starts at 1 to make the change visible: "1" turns this option off, while the same answer sets
  // the other three to 1.
  t.s().opt_next_fixtures = 1;
  t.fe.answer("1", "1", "1", "1");
  run_menu_rows(t.g, menu_rows());
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.s().opt_other_series, 1);
  EXPECT_EQ(t.s().opt_auto_table, 1);
  EXPECT_EQ(t.s().opt_next_fixtures, 0);
  EXPECT_EQ(t.s().opt_auto_betting, 1);
}

TEST(BeforeMenuChecks, MoraleFloorCeilingAndBoomPins) {
  struct Case {
    // The floor sinks by 4 a level: -6, -10, -14 and -18 for levels 1 to 4. The ceiling is 12 at
    // levels 1 and 3 and 8 at level 4, so a morale of 9 stays at level 2 and drops to 8 at level
    // 4. Either boom flag alone sets 33, or 15 at level 4.
    float difficulty, morale, boom_division, boom_league, expected;
  };
  const Case cases[] = {
      {1, -7, 0, 0, -6},
      {1, -6, 0, 0, -6},
      {1, -5, 0, 0, -5},
      {2, -11, 0, 0, -10},
      {2, -9, 0, 0, -9},
      {3, -15, 0, 0, -14},
      {3, -14, 0, 0, -14},
      {4, -19, 0, 0, -18},
      {4, -17, 0, 0, -17},
      {1, 13, 0, 0, 12},
      {3, 12, 0, 0, 12},
      {2, 9, 0, 0, 9},
      {4, 9, 0, 0, 8},
      {4, 13, 0, 0, 8},
      {4, 8, 0, 0, 8},
      {4, -30, 0, 0, -18},
      // A boom pins morale above the ceiling, whatever the matches did.
      {1, -20, 1, 0, 33},
      {3, 5, 0, 1, 33},
      {2, 40, 1, 1, 33},
      {4, 0, 1, 0, 15},
      {4, -30, 0, 1, 15},
      {4, 20, 1, 1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(static_cast<int>(c.difficulty)) + ", morale " +
                 std::to_string(static_cast<int>(c.morale)) + ", boom " +
                 std::to_string(static_cast<int>(c.boom_division)) +
                 std::to_string(static_cast<int>(c.boom_league)));
    TestGame t;
    GameState& s = t.s();
    s.difficulty = c.difficulty;
    s.morale = c.morale;
    s.boom_division = c.boom_division;
    s.boom_league = c.boom_league;
    s.own_series = kDivision;
    s.own_slot = 1;
    // Any day but the first keeps the season opening out of these checks.
    s.match_day = 5;
    s.season = 3;
    before_menu_checks(t.g);
    EXPECT_EQ(s.morale, c.expected);
  }
}

TEST(BeforeMenuChecks, PointsSnapshotComesFromTheOwnSeries) {
  for (const float series : {1.0f, 2.0f}) {
    SCOPED_TRACE(series);
    TestGame t;
    GameState& s = t.s();
    s.difficulty = 3;
    s.own_series = series;
    s.own_slot = 7;
    s.match_day = 20;
    s.league.points[7] = 23;
    s.division.points[7] = 17;
    // A decoy: points read from slot 1 instead of the own slot 7 would give 30. The right answers
    // are 23 for the league and 17 for the division.
    s.division.points[1] = 30;
    before_menu_checks(t.g);
    EXPECT_EQ(s.points_before_day, series == 1 ? 23 : 17);
  }
}

TEST(BeforeMenuChecks, SeasonOpeningOnlyOnTheFirstDayOnce) {
  struct Case {
    float match_day, opening_done;
    bool opened;
  };
  for (const Case c :
       {Case{1, 0, true}, Case{1, 1, false}, Case{2, 0, false}, Case{45, 0, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.match_day)) + "/" +
                 std::to_string(static_cast<int>(c.opening_done)));
    g_log.clear();
    TestGame t;
    t.s().difficulty = 3;
    t.s().own_series = kDivision;
    t.s().own_slot = 1;
    t.s().match_day = c.match_day;
    t.s().opening_done = c.opening_done;
    run_before_menu_checks(t.g, recorder_steps());
    // Compares the length of the log and not a name, so any other step run by the checks would
    // fail the case too.
    EXPECT_EQ(g_log.size(), c.opened ? 1u : 0u);
  }
}

// The menu screen. Both tables are given different strengths in the same slot so that the
// own series' value is the one shown.
class MenuScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    GameState& s = t.s();
    s.season = 3;
    s.money = 99000000;
    s.own_series = kLeague;
    s.own_slot = 4;
    s.league.strength[4] = 230;
    s.division.strength[4] = 111;
    s.morale = 0;
    s.match_day = 10;
    s.opt_auto_betting = 1;
    s.opt_next_fixtures = 1;
    s.menu_choice = "";
  }
  void draw() {
    // Needed because one test draws many variants on the same screen: an offer left over from the
    // case before would stand on a row expected to be empty.
    t.con.cls();
    draw_main_menu(t.g, recorder_steps());
  }
  // Puts the right-hand text at column 45. The left text may have at most 44 characters: the
  // difference below is unsigned and would wrap to a huge number of blanks.
  static std::string at45(std::string left, const std::string& right) {
    // Pads by characters, not bytes: the left texts may hold ä and ö.
    size_t chars = 0;
    for (unsigned char ch : left) {
      // In UTF-8 the bytes after the first of a character have 10 as their top bits and are not
      // counted. "6. Jäynät" has 11 bytes but 9 characters, so it gets 35 blanks.
      chars += (ch & 0xC0) != 0x80;
    }
    left.append(44 - chars, ' ');
    return left + right;
  }
  TestGame t;
};

TEST_F(MenuScreen, FullScreen) {
  // These three values, with the league club of SetUp, bring out all optional lines at once:
  // morale below -2 the crisis meeting, day 12 the cup, betting on request choice 22.
  t.s().morale = -3;
  t.s().match_day = 12;
  t.s().opt_auto_betting = 0;
  draw();
  const std::vector<std::string> expected{
      "RAVOLIIGA'26 v0.99B",
      "Tämänhetkinen kausi... 3",
      "Rahatilanteesi........ 9.9E+07",
      "Joukkueen voima....... 230",
      "Joukkueen moraali.....-3",
      "",
      "1. Liigan sarjataulukko",
      "2. Divisioonan sarjataulukko",
      at45("3. Jäähalli", "22. VEIKKAUS"),
      at45("4. Pelaajapörssi", "66. ASETUKSET"),
      at45("5. Statistiikka", "99. LOPETA PELI"),
      at45("6. Jäynät", "RETURN: Pelipäivä"),
      "7. Erikoistoimenpiteet",
      "8. Kriisipalaveri",
      "9. Christmas Cup (Tukholma)",
      "",
      "",
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(t.row(static_cast<int>(i) + 1), expected[i]);
  }
  EXPECT_EQ(t.screen().row(), 17);
  EXPECT_EQ(t.screen().col(), 1);

  EXPECT_EQ(t.color_at(1, 1), 14);
  for (int r = 2; r <= 5; ++r) {
    EXPECT_EQ(t.color_at(r, 1), 12) << r;
    EXPECT_EQ(t.color_at(r, 23), 12) << r;  // the value too
  }
  for (int r = 7; r <= 13; ++r) {
    EXPECT_EQ(t.color_at(r, 1), 8) << r;
  }
  EXPECT_EQ(t.color_at(14, 1), 11);
  EXPECT_EQ(t.color_at(15, 1), 11);
  EXPECT_EQ(t.color_at(9, 45), 13);
  EXPECT_EQ(t.color_at(10, 45), 13);
  EXPECT_EQ(t.color_at(11, 45), 13);
  EXPECT_EQ(t.color_at(12, 45), 15);
  // The offers leave the colour at 4.
  EXPECT_EQ(t.screen().color(), 4);

  // Positions are brought up to date first, without drawing, then the fixtures panel.
  const std::vector<std::string> calls{"league table 6", "division table 6", "next fixtures"};
  EXPECT_EQ(g_log, calls);
  // SetUp left the choice empty, so the "6" comes from the drawing. A choice stored before the
  // menu is drawn does not survive it, and the answer has to be read afterwards.
  EXPECT_EQ(t.s().menu_choice, "6");
}

TEST_F(MenuScreen, VariantsByState) {
  struct Case {
    std::string what;
    float match_day, own_series, morale, auto_betting, next_fixtures;
    // Expected texts by screen row. The cup's row depends on the crisis meeting: row 15 when that
    // is listed, as in FullScreen, and row 16 when it is not. The strength begins with the blank
    // that a positive number shows in place of a sign.
    std::string row9, row12, row14, row15, row16, strength;
    bool panel;
  };
  const Case cases[] = {
      {"plain day", 10, 1, 0, 1, 1, "", "RETURN: Pelipäivä", "", "", "", " 230", true},
      {"division club", 10, 2, 0, 1, 1, "", "RETURN: Pelipäivä", "", "", "", " 111", true},
      {"betting on request", 44, 1, 0, 0, 1, "22. VEIKKAUS", "RETURN: Pelipäivä", "", "", "",
       " 230", true},
      {"post-season due", 45, 1, 0, 0, 1, "", "RETURN: Play-Offit / Kauden loppu", "", "", "",
       " 230", false},
      {"panel off", 10, 1, 0, 1, 0, "", "RETURN: Pelipäivä", "", "", "", " 230", false},
      {"morale -2", 10, 1, -2, 1, 1, "", "RETURN: Pelipäivä", "", "", "", " 230", true},
      {"crisis late", 43, 1, -10, 1, 1, "", "RETURN: Pelipäivä", "8. Kriisipalaveri", "", "",
       " 230", true},
      {"cup day 13", 13, 1, 0, 1, 1, "", "RETURN: Pelipäivä", "", "", "9. Christmas Cup (Tukholma)",
       " 230", true},
      {"cup day 14", 14, 1, 0, 1, 1, "", "RETURN: Pelipäivä", "", "", "9. Christmas Cup (Tukholma)",
       " 230", true},
      {"no cup on day 15", 15, 1, 0, 1, 1, "", "RETURN: Pelipäivä", "", "", "", " 230", true},
      {"no cup in the division", 12, 2, 0, 1, 1, "", "RETURN: Pelipäivä", "", "", "", " 111", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_log.clear();
    GameState& s = t.s();
    // The cases share one game, so all five fields that vary are set anew each time; the rest
    // keeps the values of SetUp.
    s.match_day = c.match_day;
    s.own_series = c.own_series;
    s.morale = c.morale;
    s.opt_auto_betting = c.auto_betting;
    s.opt_next_fixtures = c.next_fixtures;
    draw();
    EXPECT_EQ(t.row(9), c.row9.empty() ? "3. Jäähalli" : at45("3. Jäähalli", c.row9));
    EXPECT_EQ(t.row(12), at45("6. Jäynät", c.row12));
    EXPECT_EQ(t.row(14), c.row14);
    EXPECT_EQ(t.row(15), c.row15);
    EXPECT_EQ(t.row(16), c.row16);
    EXPECT_EQ(t.row(4), "Joukkueen voima......." + c.strength);
    EXPECT_EQ(t.row(10), at45("4. Pelaajapörssi", "66. ASETUKSET"));
    EXPECT_EQ(t.row(11), at45("5. Statistiikka", "99. LOPETA PELI"));
    // The panel needs its option on and a regular match day: at day 45 it is left out although the
    // option is 1.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "next fixtures"), c.panel ? 1 : 0);
  }
}

}  // namespace
}  // namespace rl
