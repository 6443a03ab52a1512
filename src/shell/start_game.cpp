/*
 * Sets up a new game by question and answer, then hands the state to the main loop. Control runs
 * straight down run_start_up: each step prompts on the console and writes its answer into the
 * shared game state, and later steps read or overwrite what earlier ones stored. The order
 * therefore matters: the manager's name must be known before the money is final, and the defaults
 * must be set before the questions that replace them. Fixed tables hold the choices, so most
 * questions are loops over rows.
 */
#include "shell/start_game.h"

#include <array>
#include <cmath>
#include <string_view>

#include "screens/arena_name.h"
#include "shell/data_files.h"
#include "shell/main_loop.h"
#include "shell/pictures.h"
#include "shell/start_up.h"

namespace rl {

namespace {

constexpr std::string_view kYesNo = N_("1=KYLLÄ, muu=EI");

// One row of the difficulty menu. The row's place in the table, not its answer text, gives the
// stored difficulty, so rows must stay in the order 1 to 4. The side values must stay within what
// the save reader accepts: 0 or 1 for the two event flags, -1 to 1 for the morale bonus.
struct DifficultyLevel {
  std::string_view answer;
  std::string_view screen_name;
  float money;
  float events_easy;
  float events_easiest;
  float crisis_morale_bonus;
};

// The only place where a level's side values are set.
constexpr std::array<DifficultyLevel, 4> kLevels{{
    {"1", N_("1. NÖRTTIVATSA"), 1000000.0f, 1, 1, 1},
    {"2", N_("2. MAITOVATSA"), 500000.0f, 1, 0, 0},
    {"3", N_("3. KAHVIVATSA (RAVOLIIGA'26:n perustaso)"), 0.0f, 0, 0, 0},
    {"4", N_("4. VATSAHAAVA (Ainoastaan todellisille GURUILLE!)"), -500000.0f, 0, 0, -1},
}};

// A yes renames the club in this slot of the league table and sets its strength. The slot counts
// from 1, as entry 0 of the table is never used.
struct Rivalry {
  std::string_view question;
  int slot;
  std::string_view name;
};

constexpr std::array<Rivalry, 3> kRivalries{{
    {N_("Haluatko JOKERIVIHAN päälle?"), 2, "Nikerit "},
    {N_("Haluatko TEPSIVIHAN päälle?"), 3, "Pursis. "},
    {N_("Haluatko HIFKIVIHAN päälle?"), 6, "P-Hiiret"},
}};
constexpr float kRivalStrength = 100.0f;

struct Setting {
  std::string_view question;
  std::string_view legend;
  // A pointer to member lets one loop write a different option for each row.
  float GameState::*field;
  float value_for_one;  // the value stored for the answer 1; anything else stores the other
};

constexpr std::array<Setting, 4> kSettings{{
    {N_("Haluatko nähdä liigan tulokset kun olet divisioonassa /päinvastoin?"), kYesNo,
     &GameState::opt_other_series, 1},
    {N_("Haluatko sarjataulukon nähtäväksi automaattisesti joka pelin jälkeen?"), kYesNo,
     &GameState::opt_auto_table, 1},
    // Asked the other way round: 1 hides the panel.
    {N_("Haluatko seuraavat ottelut näkyviin päävalikossa?"), N_("1=EI, muu=KYLLÄ!"),
     &GameState::opt_next_fixtures, 0},
    {N_("Haluatko veikata tulokset automaattisesti joka kerta?"), kYesNo,
     &GameState::opt_auto_betting, 1},
}};

// The banner flickers through the colours this many times before the credits settle.
constexpr int kBannerFrames = 1000;

constexpr std::string_view kMoneyCheatName = "Vovor Zivezevor";
constexpr float kMoneyCheatAmount = 99000000.0f;

// Expects texts that are already translated and returns the raw number. Callers compare it with 1,
// so every other number counts as no.
float ask_yes_no(Game& g, std::string_view question, std::string_view legend) {
  g.con.print_line(question);
  g.con.print_line(legend);
  return g.con.input_number("");
}

}  // namespace

// Besides showing the credits, this asks for the manager's name, which run_start_up needs later
// for its money check.
void show_credits(Game& g) {
  g.con.cls();
  int banner_color = 0;
  for (int i = 0; i < kBannerFrames; ++i) {
    // Cycles through 1 to 15 and never gives 0: from 15, 15 % 15 + 1 is 1 again.
    banner_color = banner_color % 15 + 1;
    g.con.color(banner_color);
    g.con.cls();
    g.con.print_line(tr("*** RAVOLIIGA'26 - KAUKALON KUUMIN MANAGERIPELI! ***"));
    g.con.frame();
  }

  g.con.cls();
  g.con.print_line();
  g.con.color(15);
  g.con.print_line(tr("                    RAVOLIIGA'26 - JÄÄKIEKKOMANAGERI"));
  g.con.print_line();
  g.con.color(14);
  g.con.print_line(tr("Suunnittelu ja ohjelmointi: Ravoliigan kehitystiimi"));
  g.con.color(9);
  g.con.print_line(tr("Alkukuva: Kiekkokuvaamo Tähtiranta"));
  g.con.print_line();
  g.con.color(15);
  g.con.print_line(tr("Testiryhmä:                 Kalle Kiekkoinen"));
  g.con.print_line("                            Maija Mailanen");
  g.con.print_line("                            Pekka Pakkasniemi");
  g.con.print_line("                            Liisa Luistinmäki");
  g.con.print_line("                            Veikko Viiksiniemi");
  g.con.color(11);
  g.con.print_line();
  g.con.print_line(tr("Kuvanlukurutiinit: Ravoliigan kehitystiimi"));
  g.con.print_line();
  g.con.color(13);
  g.con.print_line("RAVOLIIGA'26 v0.99 FINAL BETA");
  g.con.color(12);
  g.con.print_line(tr("PIAN TULOSSA V1.0!"));
  g.con.print_line();
  g.con.color(2);
  g.con.print_line(tr("RAVOLIIGA'26 on mainiota viihdettä imuroidessa tavaraa!"));
  g.con.print_line("DOS, WINDOWS 3.X (TM), WINDOWS 95 (TM), WINDOWS NT (TM)");
  g.con.print_line();
  g.con.color(9);
  g.con.print_line(tr("Kiitos että pelaat - hyvää kiekkokautta!"));

  g.con.color(3);
  g.s.manager_name = g.con.input_text(tr("Kirjoita nimesi, manageri..."), false);
  if (g.s.manager_name.empty()) {
    g.s.manager_name = "A. Nonyymi";
  }
  g.con.print_line();
}

// Sets the money and all side values of the level together, and returns only on an exact match.
// Any other text, such as "5" or "03", clears the screen and asks again.
void choose_difficulty(Game& g) {
  for (;;) {
    g.con.cls();
    g.con.color(14);
    g.con.print_line(tr("Valitse vaikeustaso (RETURN on 3):"));
    for (const DifficultyLevel& level : kLevels) {
      g.con.print_line(tr(level.screen_name));
    }
    std::string answer = g.con.input_text("");
    if (answer.empty()) {
      answer = "3";
    }
    for (size_t i = 0; i < kLevels.size(); ++i) {
      const DifficultyLevel& level = kLevels[i];
      if (answer == level.answer) {
        // The index counts from 0: answer "2" matches at i = 1 and stores 2.
        g.s.difficulty = static_cast<float>(i + 1);
        g.s.money = level.money;
        g.s.events_easy = level.events_easy;
        g.s.events_easiest = level.events_easiest;
        g.s.crisis_morale_bonus = level.crisis_morale_bonus;
        return;
      }
    }
  }
}

// Also offers the start in the league. With any answer but 1 there, the series, slot and arena
// level set by run_start_up stay as they are.
void ask_rivalries(Game& g) {
  // At most one rivalry: the questions after a yes are not asked.
  for (const Rivalry& rivalry : kRivalries) {
    g.con.print_line();
    if (ask_yes_no(g, tr(rivalry.question), tr(kYesNo)) == 1.0f) {
      g.s.league.name[rivalry.slot] = std::string(rivalry.name);
      g.s.league.strength[rivalry.slot] = kRivalStrength;
      break;
    }
  }

  g.con.cls();
  if (ask_yes_no(g, tr("Haluatko aloittaa liigasta"),
                 format_message(tr("millä joukkueella haluatkin? %1$s"), {tr(kYesNo)})) == 1.0f) {
    g.s.own_series = kLeague;
    // A club of one's own choosing comes with a better arena, whatever the club.
    g.s.arena_level = 4;
    choose_team(g);
  }
  g.con.print_line();
}

// Lists the league's clubs by their current names, so a rival renamed just before appears under
// its new name and can be chosen too.
void choose_team(Game& g) {
  for (;;) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      g.con.print_number(static_cast<float>(slot));
      g.con.print(". ");
      g.con.print_line(g.s.league.name[slot]);
    }
    g.con.print_line();
    g.con.print_line(tr("Minkä joukkueen haluat?"));
    const float answer = g.con.input_number("");
    // The slot is kept as a float but used as a table index, so only whole numbers from 1 to 12
    // pass; 0, 13 and 2.5 bring the list back.
    if (answer >= 1 && answer <= kSlots && answer == std::trunc(answer)) {
      g.s.own_slot = answer;
      return;
    }
  }
}

void ask_settings(Game& g) {
  g.con.cls();
  g.con.color(14);
  for (size_t i = 0; i < kSettings.size(); ++i) {
    const Setting& setting = kSettings[i];
    const bool one = ask_yes_no(g, tr(setting.question), tr(setting.legend)) == 1.0f;
    // Both answers write the field, so an earlier value never survives. For the fixtures panel
    // value_for_one is 0: answer 1 stores 0, anything else stores 1 - 0 = 1.
    g.s.*setting.field = one ? setting.value_for_one : 1 - setting.value_for_one;
    if (i + 1 < kSettings.size()) {
      g.con.print_line();
    }
  }
}

void run_start_up(Game& g) {
  show_picture(g, "ravo26");
  g.con.wait_key();
  g.con.cls();
  g.con.text_mode();
  g.con.color(8);
  load_data_files(g);
  show_credits(g);
  ask_arena_name(g);
  g.rng.reseed_from_clock();

  // The start for a player who picks no club: slot 1 of the division with arena level 1. Set after
  // this point, these would undo the choices made in ask_rivalries.
  g.s.season = 0;
  g.s.supporters_hired = 0;
  g.s.own_series = kDivision;
  g.s.own_slot = 1;
  g.s.arena_level = 1;
  g.s.opt_auto_betting = 1;

  choose_difficulty(g);
  // Case and all: only the name typed exactly so opens the vault.
  if (g.s.manager_name == kMoneyCheatName) {
    // Must follow choose_difficulty, which sets the money itself; on level 4 this replaces -500000
    // with 99000000 and leaves the other side values alone.
    g.s.money = kMoneyCheatAmount;
  }
  g.con.cls();
  // The hardest level skips the rivalries and the choice of club, so it begins in the division
  // with the defaults above.
  if (g.s.difficulty != 4) {
    ask_rivalries(g);
  }
  ask_settings(g);
}

void start_game(Game& g) {
  run_start_up(g);
  main_loop(g);
}

}  // namespace rl
