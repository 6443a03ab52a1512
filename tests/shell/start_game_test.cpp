/*
 * Drives the start-up questions with scripted answers and checks the game state and the screens
 * that result. The order is name, arena, difficulty, up to three rivalries, free team choice and
 * four settings, eleven answers on the plain path. A script must match the path exactly: one
 * answer too few ends in InputClosed, and one too many is left over in answers_left(). With
 * keep_snapshots(true) there is one snapshot per input, counted from 0, so a refused answer moves
 * all later indexes up by one.
 */
#include "shell/start_game.h"
#include "screens/arena_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "shell/main_loop.h"
#include "shell/start_up.h"
#include "support/test_game.h"

namespace rl {
namespace {

using test::TestGame;

// Only queues the answers; they are used up in this order once the code under test asks for input,
// so the script has to be complete before the call.
void script(TestGame& t, const std::vector<std::string>& answers) {
  for (const std::string& a : answers) {
    t.fe.answer(a);
  }
}

// Name, arena, difficulty 3, no rivalry, no free team choice, four empty settings.
const std::vector<std::string> kAllEmpty(11, "");

TEST(StartUp, EmptyAnswersGiveTheDefaults) {
  TestGame t;
  script(t, kAllEmpty);
  // Leftovers that the start-up must set afresh.
  t.s().season = 5;
  t.s().supporters_hired = 1;
  t.s().opt_auto_betting = 0;
  t.s().opt_next_fixtures = 0;

  // The asserts below depend on the old values being overwritten: season 5 must come back as 0,
  // and opt_next_fixtures must go from 0 to 1 although its answer is empty.
  run_start_up(t.g);

  const GameState& s = t.s();
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(s.manager_name, "A. Nonyymi");
  EXPECT_EQ(s.arena_name, "Ravo Arena");
  EXPECT_EQ(s.difficulty, 3);
  EXPECT_EQ(s.money, 0);
  EXPECT_EQ(s.season, 0);
  EXPECT_EQ(s.supporters_hired, 0);
  EXPECT_EQ(s.own_series, kDivision);
  EXPECT_EQ(s.own_slot, 1);
  EXPECT_EQ(s.arena_level, 1);
  EXPECT_EQ(s.opt_other_series, 0);
  EXPECT_EQ(s.opt_auto_table, 0);
  EXPECT_EQ(s.opt_next_fixtures, 1);
  EXPECT_EQ(s.opt_auto_betting, 0);
  // No rivalry: the league keeps the clubs of the data file.
  EXPECT_EQ(s.league.name[2], "Pääkaup.");
  // Slots 2 and 6 are among those a rivalry renames, and a rename also sets the strength to 100,
  // so 220 here shows that the data file's club was left alone.
  EXPECT_EQ(s.league.strength[2], 220);
  EXPECT_EQ(s.league.name[6], "Stadi-IK");

  EXPECT_EQ(t.fe.pictures(), std::vector<std::string>{"ravo26"});
  EXPECT_EQ(t.fe.key_waits(), 1);
  EXPECT_EQ(t.fe.text_modes(), 1);
  EXPECT_EQ(t.fe.frames(), 1000);
  EXPECT_EQ(t.rng.reseeds(), 1);
  EXPECT_EQ(t.fe.prompts().at(0), "Kirjoita nimesi, manageri...");
}

TEST(StartUp, StartGameGoesOnIntoTheMainLoop) {
  TestGame t;
  script(t, {"Matti Meikäläinen", "Kiekkoluola", "1", "", "", "", "", "", "", "", ""});
  EXPECT_THROW(start_game(t.g), InputClosed);
  // Every start-up answer was taken and the game asked for more.
  EXPECT_EQ(t.fe.answers_left(), 0u);
  // The failed request counts as an input too. The start-up takes eleven, so a twelfth can only
  // come from the main loop that start_game enters afterwards.
  EXPECT_GT(t.fe.inputs(), 11);
  EXPECT_EQ(t.s().manager_name, "Matti Meikäläinen");
  EXPECT_EQ(t.s().arena_name, "Kiekkoluola");
  EXPECT_EQ(t.s().difficulty, 1);
  EXPECT_EQ(t.fe.pictures().at(0), "ravo26");
}

// Checks what each difficulty writes to the state. An empty answer must give the same row as 3,
// and level 4 starts the manager in debt.
TEST(StartUp, DifficultyTable) {
  struct Case {
    std::string answer;
    float level, money, events_easy, events_easiest, crisis_bonus;
  };
  const Case cases[] = {
      {"1", 1, 1000000, 1, 1, 1}, {"2", 2, 500000, 1, 0, 0},   {"3", 3, 0, 0, 0, 0},
      {"", 3, 0, 0, 0, 0},        {"4", 4, -500000, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("answer '" + c.answer + "'");
    TestGame t;
    // The 7 is a value no case expects, so a field the start-up forgot to write would show up even
    // where the right result is 0.
    t.s().events_easy = 7;
    t.s().events_easiest = 7;
    t.s().crisis_morale_bonus = 7;
    // Level 4 skips the three rivalries and the free team choice, which leaves 11 - 4 = 7 answers.
    // The longer script would leave four unused and fail the answers_left() check.
    if (c.level == 4) {
      script(t, {"", "", c.answer, "", "", "", ""});
    } else {
      script(t, {"", "", c.answer, "", "", "", "", "", "", "", ""});
    }
    run_start_up(t.g);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.s().difficulty, c.level);
    EXPECT_EQ(t.s().money, c.money);
    EXPECT_EQ(t.s().events_easy, c.events_easy);
    EXPECT_EQ(t.s().events_easiest, c.events_easiest);
    EXPECT_EQ(t.s().crisis_morale_bonus, c.crisis_bonus);
  }
}

TEST(StartUp, HardestLevelGoesFromTheDifficultyStraightToTheSettings) {
  TestGame t;
  t.fe.keep_snapshots(true);
  script(t, {"", "", "4", "", "", "", ""});
  run_start_up(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.s().money, -500000);
  EXPECT_EQ(t.s().own_series, kDivision);
  EXPECT_EQ(t.s().own_slot, 1);
  EXPECT_EQ(t.s().arena_level, 1);
  EXPECT_EQ(t.s().league.name[2], "Pääkaup.");
  // The question after the difficulty is the first settings question on a cleared screen.
  const Screen& after_difficulty = t.fe.snapshots().at(3);
  // Inputs 0, 1 and 2 are the name, the arena and the difficulty, so snapshot 3 is the next
  // question. Finding the text on row 1 shows that the screen was cleared first.
  EXPECT_EQ(after_difficulty.row_text(1),
            "Haluatko nähdä liigan tulokset kun olet divisioonassa /päinvastoin?");
}

TEST(StartUp, DifficultyScreenIsRedrawnUntilTheAnswerIsValid) {
  TestGame t;
  t.fe.keep_snapshots(true);
  // Four refused answers come before the valid 2, making 15 entries instead of 11. The 33 checks
  // that the whole answer counts and not just its first digit, and the word checks that text which
  // is no number is refused as well.
  script(t, {"", "", "5", "0", "kaksi", "33", "2", "", "", "", "", "", "", "", ""});
  run_start_up(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.s().difficulty, 2);
  EXPECT_EQ(t.s().money, 500000);
  // Snapshots 2..6 are the five difficulty questions, each on a fresh screen.
  for (int i = 2; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const Screen& screen = t.fe.snapshots().at(i);
    EXPECT_EQ(screen.row_text(1), "Valitse vaikeustaso (RETURN on 3):");
    EXPECT_EQ(screen.row_text(2), "1. NÖRTTIVATSA");
    EXPECT_EQ(screen.row_text(3), "2. MAITOVATSA");
    EXPECT_EQ(screen.row_text(4), "3. KAHVIVATSA (RAVOLIIGA'26:n perustaso)");
    EXPECT_EQ(screen.row_text(5), "4. VATSAHAAVA (Ainoastaan todellisille GURUILLE!)");
    // The prompt stands directly under the list with no "Redo from start", so a word is handled
    // here by drawing the screen again, unlike at the rivalry questions.
    EXPECT_EQ(screen.row_text(6), "?");
    EXPECT_EQ(screen.cell(1, 1).color, 14);
  }
}

// The exact name gives 99000000 at the levels tried, even at 4 where the manager would otherwise
// start in debt. Another letter case or a second blank between the words leaves the usual sum of
// the difficulty, such as 1000000 at level 1.
TEST(StartUp, MoneyCheatNameIsCaseSensitive) {
  struct Case {
    std::string name;
    std::string difficulty;
    float money;
  };
  const Case cases[] = {
      {"Vovor Zivezevor", "3", 99000000}, {"Vovor Zivezevor", "1", 99000000},
      {"Vovor Zivezevor", "4", 99000000}, {"vovor zivezevor", "3", 0},
      {"VOVOR ZIVEZEVOR", "2", 500000},   {"Vovor  Zivezevor", "1", 1000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " at " + c.difficulty);
    TestGame t;
    if (c.difficulty == "4") {
      script(t, {c.name, "", c.difficulty, "", "", "", ""});
    } else {
      script(t, {c.name, "", c.difficulty, "", "", "", "", "", "", "", ""});
    }
    run_start_up(t.g);
    EXPECT_EQ(t.s().money, c.money);
    EXPECT_EQ(t.s().manager_name, c.name);
  }
}

TEST(StartUp, MoneyCheatShowsOnTheMenuInExponentForm) {
  TestGame t;
  script(t, {"Vovor Zivezevor", "", "", "", "", "", "", "1", "1", "1", "1"});
  run_start_up(t.g);
  // The menu is drawn directly, without the main loop, so the screen is cleared here to make row 3
  // count from the top.
  t.con.cls();
  show_main_menu(t.g);
  // A sum this large is printed in exponent form: 99000000 becomes 9.9E+07.
  EXPECT_EQ(t.row(3), "Rahatilanteesi........ 9.9E+07");
}

// The first yes ends the rivalry questions, so the script's length depends on where it comes. A
// yes at the first question needs 3 + 1 + 5 = 9 answers, while three refusals need 3 + 3 + 5 = 11.
// Only 1 is a yes; 2 and 0 count as no and move on to the next rivalry.
TEST(StartUp, AtMostOneRivalryAndTheLaterQuestionsAreSkipped) {
  struct Case {
    std::vector<std::string> rivalry_answers;
    int slot;  // 0: none taken
    std::string name;
  };
  const Case cases[] = {
      {{"1"}, 2, "Nikerit "},          {{"", "1"}, 3, "Pursis. "}, {{"2", "0", "1"}, 6, "P-Hiiret"},
      {{"kyllä", "1"}, 2, "Nikerit "},  // refused with "Redo from start", then a yes
      {{"", "", ""}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.empty() ? std::string("none") : c.name);
    TestGame t;
    std::vector<std::string> answers{"", "", ""};
    answers.insert(answers.end(), c.rivalry_answers.begin(), c.rivalry_answers.end());
    answers.insert(answers.end(), {"", "", "", "", ""});  // free choice and four settings
    script(t, answers);
    run_start_up(t.g);
    EXPECT_EQ(t.fe.answers_left(), 0u);

    // A second game with nothing but the data file loaded gives the values to compare with, so a
    // rivalry that touched a slot other than its own would be caught.
    TestGame fresh;
    fresh.load_data();
    for (int slot = 1; slot <= kSlots; ++slot) {
      SCOPED_TRACE(slot);
      if (slot == c.slot) {
        // Club names are filled with blanks to eight letters, and the comparison includes those
        // blanks.
        EXPECT_EQ(t.s().league.name[slot], c.name);
        EXPECT_EQ(t.s().league.strength[slot], 100);
      } else {
        EXPECT_EQ(t.s().league.name[slot], fresh.s().league.name[slot]);
        EXPECT_EQ(t.s().league.strength[slot], fresh.s().league.strength[slot]);
      }
    }
  }
}

TEST(StartUp, RivalryQuestionsAndTheirLegend) {
  TestGame t;
  t.fe.keep_snapshots(true);
  // Twelve answers, one more than the plain path, because abc is refused and the first rivalry is
  // asked again.
  script(t, {"", "", "", "abc", "", "", "", "", "", "", "", ""});
  run_start_up(t.g);
  // Snapshot 3 is the first rivalry question, 4 the same question after "Redo from start".
  const Screen& first = t.fe.snapshots().at(3);
  EXPECT_EQ(first.row_text(1), "");
  EXPECT_EQ(first.row_text(2), "Haluatko JOKERIVIHAN päälle?");
  EXPECT_EQ(first.row_text(3), "1=KYLLÄ, muu=EI");
  EXPECT_EQ(first.row_text(4), "?");
  const Screen& again = t.fe.snapshots().at(4);
  EXPECT_EQ(again.row_text(4), "? abc");
  EXPECT_EQ(again.row_text(5), "Redo from start");
  EXPECT_EQ(again.row_text(6), "?");
  const Screen& second = t.fe.snapshots().at(5);
  // The refused answer added two rows, 5 and 6. An empty row follows, so the second question lands
  // on row 8 and the third, four rows further on, on row 12.
  EXPECT_EQ(second.row_text(8), "Haluatko TEPSIVIHAN päälle?");
  const Screen& third = t.fe.snapshots().at(6);
  EXPECT_EQ(third.row_text(12), "Haluatko HIFKIVIHAN päälle?");
  EXPECT_EQ(third.row_text(13), "1=KYLLÄ, muu=EI");
  const Screen& free_choice = t.fe.snapshots().at(7);
  EXPECT_EQ(free_choice.row_text(1), "Haluatko aloittaa liigasta");
  EXPECT_EQ(free_choice.row_text(2), "millä joukkueella haluatkin? 1=KYLLÄ, muu=EI");
  EXPECT_EQ(free_choice.row_text(3), "?");
}

TEST(StartUp, FreeTeamChoiceRedrawsTheListUntilASlotIsChosen) {
  TestGame t;
  t.fe.keep_snapshots(true);
  // Difficulty 2, no rivalry, the free choice, then 13, 0 and 2.5 (redrawn), abc (asked
  // again), 7.
  script(t, {"", "", "2", "", "", "", "1", "13", "0", "2.5", "abc", "7", "", "", "", ""});
  run_start_up(t.g);
  EXPECT_EQ(t.fe.answers_left(), 0u);
  EXPECT_EQ(t.s().own_series, kLeague);
  EXPECT_EQ(t.s().own_slot, 7);
  // A club picked freely in the league comes with arena level 4, where the default start in the
  // division has level 1.
  EXPECT_EQ(t.s().arena_level, 4);
  EXPECT_EQ(t.s().money, 500000);
  EXPECT_EQ(own_team_name(t.s()), "Haukat  ");

  // The first list, on the screen cleared for the free-choice question.
  const Screen& list = t.fe.snapshots().at(7);
  // Snapshots 0 to 6 are the name, arena, difficulty, three rivalries and the free choice, so 7 is
  // the first request for a team number. The answered 1 is still on row 3, since the list is
  // printed below it without clearing.
  EXPECT_EQ(list.row_text(3), "? 1");
  EXPECT_EQ(list.row_text(4), " 1 . Karhut");
  EXPECT_EQ(list.row_text(10), " 7 . Haukat");
  EXPECT_EQ(list.row_text(15), " 12 . Kiekko-V");
  EXPECT_EQ(list.row_text(16), "");
  EXPECT_EQ(list.row_text(17), "Minkä joukkueen haluat?");
  EXPECT_EQ(list.row_text(18), "?");
  // Answers 13, 0 and 2.5 bring the list again; abc only asks the number again.
  for (int i = 8; i <= 11; ++i) {
    SCOPED_TRACE(i);
    const Screen& screen = t.fe.snapshots().at(i);
    // Repeated lists are printed further down, so rows are counted back from the cursor. With the
    // prompt on row r, the question is at r - 1, an empty row at r - 2, and the twelve clubs run
    // from r - 14 to r - 3.
    const int r = screen.row();
    if (i <= 10) {
      EXPECT_EQ(screen.row_text(r - 1), "Minkä joukkueen haluat?");
      EXPECT_EQ(screen.row_text(r - 3), " 12 . Kiekko-V");
      EXPECT_EQ(screen.row_text(r - 14), " 1 . Karhut");
    } else {
      EXPECT_EQ(screen.row_text(r - 1), "Redo from start");
      EXPECT_EQ(screen.row_text(r - 2), "? abc");
    }
  }
}

TEST(StartUp, FreeChoiceGivesTheBetterArenaWhateverTheClub) {
  for (const std::string slot : {"1", "12"}) {
    SCOPED_TRACE(slot);
    TestGame t;
    // The first 1 takes the first rivalry, which skips the other two, so the next 1 already
    // answers the free choice. That makes ten answers, including the slot number.
    script(t, {"", "", "3", "1", "1", slot, "", "", "", ""});
    run_start_up(t.g);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.s().own_series, kLeague);
    EXPECT_EQ(t.s().own_slot, std::stof(slot));
    EXPECT_EQ(t.s().arena_level, 4);
    // The rivalry and the free choice together: the chosen club may be the renamed one.
    EXPECT_EQ(t.s().league.name[2], "Nikerit ");
  }
}

// Cuts one long script after each possible number of answers. A loop that repeats its question on
// a bad answer must let InputClosed through; if it took the end of input for one more bad answer,
// it would ask again without end.
TEST(StartUp, EndOfInputAtAnyQuestionEndsTheGame) {
  // A path through every question, with a refused answer at each kind of question.
  const std::vector<std::string> full{"",  "",   "9", "2", "x", "",  "",  "",
                                      "1", "13", "5", "y", "1", "1", "1", "1"};
  for (size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    // With n = 3 the script ends at the refused 9. The repeated difficulty question is then the
    // fourth input, the one that throws, which gives n + 1 = 4.
    TestGame t;
    script(t, std::vector<std::string>(full.begin(), full.begin() + static_cast<long>(n)));
    EXPECT_THROW(run_start_up(t.g), InputClosed);
    // The question after the last answer was asked once and not again.
    EXPECT_EQ(t.fe.inputs(), static_cast<int>(n) + 1);
  }
  TestGame t;
  script(t, full);
  EXPECT_NO_THROW(run_start_up(t.g));
  EXPECT_EQ(t.s().own_slot, 5);
}

TEST(Credits, BannerFlickersThroughTheFifteenColours) {
  // Notes the banner's colour and the top two rows at each frame, then hands the frame on to the
  // base class so that its own handling still runs.
  struct FrameRecorder : MemoryFrontEnd {
    std::vector<int> colors;
    std::vector<std::string> rows;
    void frame(const Screen& screen) override {
      colors.push_back(screen.cell(1, 1).color);
      rows.push_back(screen.row_text(1) + "|" + screen.row_text(2));
      MemoryFrontEnd::frame(screen);
    }
  };
  FrameRecorder fe;
  // The credits end with the name question, so one answer has to be waiting or show_credits would
  // throw InputClosed.
  fe.answer("");
  Console con(fe);
  ScriptedRandom rng;
  FileLocator files(std::vector<std::filesystem::path>{test::source_data_dir()});
  Game g(con, rng, files);
  con.print_line("left over");

  show_credits(g);

  ASSERT_EQ(fe.colors.size(), 1000u);
  for (size_t i = 0; i < fe.colors.size(); ++i) {
    SCOPED_TRACE(i);
    // Colours run from 1 to 15 and start over: frame 0 has 1, frame 14 has 15, frame 15 has 1
    // again, and the last, frame 999, has 10. Colour 0 is not part of the cycle.
    EXPECT_EQ(fe.colors[i], static_cast<int>(i % 15) + 1);
    // One banner line at the top of a cleared screen.
    EXPECT_EQ(fe.rows[i], fe.rows[0]);
  }
  EXPECT_FALSE(fe.rows[0].empty());
  // The bar joins the two recorded rows, so a bar at the end means that row 2 is empty and the
  // text printed beforehand is gone.
  EXPECT_EQ(fe.rows[0].back(), '|');
}

// Reads the credits as they stood when the name was asked, which is after the banner's frames. The
// answer has blanks at both ends, and the stored name must have lost them while keeping the one in
// the middle.
TEST(Credits, LayoutColoursAndTheNameQuestion) {
  TestGame t;
  t.fe.keep_snapshots(true);
  t.fe.answer("  Matti Meikäläinen ");
  show_credits(t.g);
  EXPECT_EQ(t.s().manager_name, "Matti Meikäläinen");

  const Screen& s = t.fe.snapshots().at(0);
  // Gives the first column that holds something other than a blank, or 0 for an empty row. The
  // colour helper below turns that 0 into -1, because columns start at 1 and there is no cell to
  // read.
  auto first_col = [&](int r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      if (s.cell(r, c).ch != U' ') {
        return c;
      }
    }
    return 0;
  };
  auto color = [&](int r) { return first_col(r) == 0 ? -1 : s.cell(r, first_col(r)).color; };

  EXPECT_EQ(s.row_text(1), "");
  EXPECT_EQ(first_col(2), 21);  // the title, indented by 20 blanks
  EXPECT_EQ(color(2), 15);
  EXPECT_EQ(s.row_text(3), "");
  EXPECT_EQ(color(4), 14);
  EXPECT_EQ(color(5), 9);
  EXPECT_EQ(s.row_text(6), "");
  // Test group: a label and a name, then four names lined up under it.
  EXPECT_EQ(first_col(7), 1);
  const int name_col = 29;
  for (int r = 7; r <= 11; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(color(r), 15);
    EXPECT_NE(s.cell(r, name_col).ch, U' ');
    // The blank in column 28 proves that a name starts exactly at column 29 and does not merely
    // run through it.
    EXPECT_EQ(s.cell(r, name_col - 1).ch, U' ');
    if (r > 7) {
      EXPECT_EQ(first_col(r), name_col);
    }
  }
  EXPECT_EQ(s.row_text(12), "");
  EXPECT_EQ(color(13), 11);
  EXPECT_EQ(s.row_text(14), "");
  EXPECT_EQ(s.row_text(15), "RAVOLIIGA'26 v0.99 FINAL BETA");
  EXPECT_EQ(color(15), 13);
  EXPECT_EQ(s.row_text(16), "PIAN TULOSSA V1.0!");
  EXPECT_EQ(color(16), 12);
  EXPECT_EQ(s.row_text(17), "");
  EXPECT_EQ(s.row_text(18), "RAVOLIIGA'26 on mainiota viihdettä imuroidessa tavaraa!");
  EXPECT_EQ(s.row_text(19), "DOS, WINDOWS 3.X (TM), WINDOWS 95 (TM), WINDOWS NT (TM)");
  EXPECT_EQ(color(18), 2);
  EXPECT_EQ(color(19), 2);
  EXPECT_EQ(s.row_text(20), "");
  EXPECT_EQ(color(21), 9);
  // The name question has no question mark.
  EXPECT_EQ(s.row_text(22), "Kirjoita nimesi, manageri...");
  EXPECT_EQ(color(22), 3);
  // After the answer: an empty line.
  EXPECT_EQ(t.screen().row(), 24);
}

TEST(ArenaName, QuestionAndDefault) {
  for (const std::string answer : {"", "Kiekkoluola"}) {
    SCOPED_TRACE(answer);
    TestGame t;
    t.fe.keep_snapshots(true);
    t.fe.answer(answer);
    ask_arena_name(t.g);
    EXPECT_EQ(t.s().arena_name, answer.empty() ? "Ravo Arena" : answer);
    const Screen& s = t.fe.snapshots().at(0);
    EXPECT_EQ(s.row_text(1), "Anna nimi jäähallillesi! (Return = 'Ravo Arena')");
    EXPECT_EQ(s.cell(1, 1).color, 14);
    EXPECT_EQ(s.row_text(2), "?");
    EXPECT_EQ(s.cell(2, 1).color, 8);
  }
}

// Only the answer 1 has an effect of its own; empty, 0, 2 and -1 all count as the other choice.
// The third question is the other way round: 1 stores 0 and hides the fixtures, and anything else
// stores 1.
TEST(Settings, AnswersAndStoredValues) {
  struct Case {
    std::vector<std::string> answers;
    float other_series, auto_table, next_fixtures, auto_betting;
  };
  const Case cases[] = {
      {{"", "", "", ""}, 0, 0, 1, 0},     {{"1", "1", "1", "1"}, 1, 1, 0, 1},
      {{"2", "0", "2", "2"}, 0, 0, 1, 0}, {{"1", "", "0", "1"}, 1, 0, 1, 1},
      {{"", "1", "-1", ""}, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers[0] + "/" + c.answers[1] + "/" + c.answers[2] + "/" + c.answers[3]);
    TestGame t;
    // Answers given earlier are replaced.
    t.s().opt_other_series = 1 - c.other_series;
    // Each option starts as the opposite of what the case expects, so a setting that was not
    // written would fail the check.
    t.s().opt_auto_table = 1 - c.auto_table;
    t.s().opt_next_fixtures = 1 - c.next_fixtures;
    t.s().opt_auto_betting = 1 - c.auto_betting;
    script(t, c.answers);
    ask_settings(t.g);
    EXPECT_EQ(t.s().opt_other_series, c.other_series);
    EXPECT_EQ(t.s().opt_auto_table, c.auto_table);
    EXPECT_EQ(t.s().opt_next_fixtures, c.next_fixtures);
    EXPECT_EQ(t.s().opt_auto_betting, c.auto_betting);
  }
}

TEST(Settings, ScreenWithQuestionsAndLegends) {
  TestGame t;
  // Another colour and a line of text are left behind on purpose: the questions must still come
  // out in colour 14, starting from row 1 of a cleared screen.
  t.con.color(3);
  t.con.print_line("left over");
  script(t, {"1", "2", "3", "4"});
  ask_settings(t.g);
  const std::vector<std::string> expected{
      "Haluatko nähdä liigan tulokset kun olet divisioonassa /päinvastoin?",
      "1=KYLLÄ, muu=EI",
      "? 1",
      "",
      "Haluatko sarjataulukon nähtäväksi automaattisesti joka pelin jälkeen?",
      "1=KYLLÄ, muu=EI",
      "? 2",
      "",
      "Haluatko seuraavat ottelut näkyviin päävalikossa?",
      "1=EI, muu=KYLLÄ!",
      "? 3",
      "",
      "Haluatko veikata tulokset automaattisesti joka kerta?",
      "1=KYLLÄ, muu=EI",
      "? 4",
      "",
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(t.row(static_cast<int>(i) + 1), expected[i]);
  }
  EXPECT_EQ(t.color_at(1, 1), 14);
  EXPECT_EQ(t.color_at(14, 1), 14);
  // Each question takes four rows: text, legend, prompt and an empty row. Four of them make 16,
  // and the cursor stays on that last empty row.
  EXPECT_EQ(t.screen().row(), 16);
}

}  // namespace
}  // namespace rl
