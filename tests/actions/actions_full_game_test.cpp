// A whole game of 100 seasons in which the manager uses every action screen each season.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/front_end.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "shell/start_game.h"
#include "support/test_game.h"

namespace rl {
namespace {

bool starts_with(const std::string& text, std::string_view head) {
  return text.compare(0, head.size(), head) == 0;
}

std::string trimmed_number(float value) {
  std::string n = format_number(value);
  n.pop_back();
  return n;
}

// A menu row without the next fixtures panel of the right half.
std::string left_half(const Screen& screen, int row) {
  std::string text;
  for (int col = 1; col <= 40; ++col) {
    const char32_t c = screen.cell(row, col).ch;
    text += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A manager who reads the screen and answers as a player would: at the main menu he opens
// the arena, the market, the measures and the pranks on the season's second match day, the
// Christmas Cup on match day 14 and a crisis meeting on match day 30; every other question
// gets RETURN. He starts the game with a league club of his own choosing. He also checks that every
// menu shows the money, strength and morale of the moment.
class ScriptedManager : public FrontEnd {
 public:
  GameState* s = nullptr;
  // Screens seen, by season.
  std::map<int, std::set<std::string>> seen;
  // Seasons in which the manager was in the league when he typed "9".
  std::set<int> cup_due;
  int menus = 0;
  int wrong_menu_values = 0;
  long inputs = 0;

  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    if (++inputs > 400000) {
      return std::nullopt;
    }
    return echo_answer(screen, decide(screen), max_chars);
  }
  bool wait_key(Screen&) override { return true; }

 private:
  std::string decide(const Screen& screen) {
    const std::string title = screen.row_text(1);
    const std::string prompt = screen.row_text(screen.row());
    const std::string above = screen.row() > 1 ? screen.row_text(screen.row() - 1) : "";
    const int season = to_index(s->season);
    auto see = [&](const char* what) { seen[season].insert(what); };

    // A new game at difficulty 2 with league club 1 of the free choice.
    if (title == "Valitse vaikeustaso (RETURN on 3):") {
      return "2";
    }
    if (title == "Haluatko aloittaa liigasta" || above == "Minkä joukkueen haluat?") {
      return "1";
    }
    if (starts_with(prompt, "TEE VALINTASI, MANAGERI...")) {
      check_menu_values(screen);
      return menu_choice();
    }
    if (starts_with(title, "JÄÄHALLI!")) {
      see("arena");
      return starts_with(prompt, "k=KYLLÄ, return=EI...") ? "k" : "";
    }
    if (title == "Pelaajamarkkinat! (OSTAJAN MARKKINAT)") {
      if (above == "Mitä haluatte?" || starts_with(above, "Ja mitä saisi olla, herra ")) {
        see("buyer");
        if (!bought_ && s->money >= 145000) {
          bought_ = true;
          return "1";
        }
        return "99";
      }
      return "";
    }
    if (title == "Pelaajamarkkinat! (MYYJÄN MARKKINAT)") {
      see("seller");  // the board may refuse: the screen still opened
      if (screen.row() > 2 && above.empty() &&
          starts_with(screen.row_text(screen.row() - 2), "Ja mitä myisitte, herra ")) {
        if (!sold_) {
          sold_ = true;
          return "1";
        }
      }
      return "";
    }
    if (starts_with(title, "1. Kannustusryhmän")) {
      if (starts_with(prompt, "VALITSE tai RETURNilla päävalikkoon...")) {
        see("measures");
        // Each measure is switched once a season: on in one season, off in the next.
        static const char* const kSteps[] = {"1", "2", "3", "0"};
        return kSteps[measure_step_ < 3 ? measure_step_++ : 3];
      }
      return "k";
    }
    if (title == "Tässä valikossa voit tehdä jäynää vastustajillesi!") {
      return to_index(s->own_slot) == 1 ? "2" : "1";
    }
    if (title == "OK, uhri on valittu! Mikä on toiminta?") {
      if (screen.row() == 11 && prompt == "?") {
        // Protest, drug sale and bomb in turn; when the money is short, a protest.
        static const char* const kActions[] = {"1", "2", "3"};
        return prank_tries_++ == 0 ? kActions[season % 3] : "1";
      }
      see("prank");
      return "";
    }
    if (starts_with(title, "Kriisipalaveri auttaa")) {
      see("crisis");
      return above == "Järjestätkö palaverin ??? (k/e)" ? "k" : "";
    }
    if (title == "Sinua pyydetään osallistumaan Christmas Cup:iin!!!" ||
        title == "Joukkuettasi EI pyydetä osallistumaan tänä vuonna...") {
      see("cup");
      return above == "Osallistutteko (k/e)" ? (season % 2 == 0 ? "k" : "e") : "";
    }
    // Steady training at the summer screen, no to the random events' offers.
    return test::cautious_answer(screen).value_or("");
  }

  std::string menu_choice() {
    ++menus;
    bought_ = false;
    sold_ = false;
    measure_step_ = 0;
    prank_tries_ = 0;
    const int season = to_index(s->season);
    if (season != season_) {
      season_ = season;
      typed_.clear();
    }
    const float day = s->match_day;
    auto once = [&](const std::string& choice) { return typed_.insert(choice).second; };
    if (day >= 2) {
      for (const char* choice : {"3", "4", "7", "6"}) {
        if (once(choice)) {
          return choice;
        }
      }
    }
    if (day == 14 && once("9")) {
      if (s->own_series == kLeague) {
        cup_due.insert(season);
      }
      return "9";
    }
    if (day == 30 && once("8")) {
      // A losing run is staged: the meeting is for a team whose morale has sunk.
      s->morale = -3;
      return "8";
    }
    return "";
  }

  void check_menu_values(const Screen& screen) {
    const float strength = team_table(*s, to_index(s->own_series)).strength[own_slot_index(*s)];
    if (left_half(screen, 3) != "Rahatilanteesi........" + trimmed_number(s->money) ||
        left_half(screen, 4) != "Joukkueen voima......." + trimmed_number(strength) ||
        left_half(screen, 5) != "Joukkueen moraali....." + trimmed_number(s->morale)) {
      ++wrong_menu_values;
    }
  }

  bool bought_ = false;
  bool sold_ = false;
  int measure_step_ = 0;
  int prank_tries_ = 0;
  int season_ = -1;
  std::set<std::string> typed_;
};

TEST(ActionsFullGame, HundredSeasonsUsingEveryActionEachSeasonReachTheEnd) {
  ScriptedManager manager;
  Console con{manager};
  ScriptedRandom rng;
  FileLocator files(
      std::vector<std::filesystem::path>{RAVOLIIGA_SOURCE_DATA_DIR, RAVOLIIGA_BUILD_DATA_DIR});
  Game g{con, rng, files};
  manager.s = &g.s;

  const auto started = std::chrono::steady_clock::now();
  int status = -1;
  try {
    start_game(g);
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("100 seasons with the actions took %.3f s and %ld answers\n", seconds,
              manager.inputs);

  EXPECT_EQ(status, 0);
  EXPECT_EQ(g.s.season, 101);
  EXPECT_EQ(con.screen().row_text(1), "PELISI ON OHI!");
  EXPECT_EQ(g.s.career_league_games + g.s.career_division_games, 4400);
  EXPECT_GT(manager.menus, 4400);
  EXPECT_EQ(manager.wrong_menu_values, 0);
  EXPECT_FALSE(manager.cup_due.empty()) << "the club never reached the league";
  for (int season = 1; season <= 100; ++season) {
    SCOPED_TRACE(season);
    const std::set<std::string>& seen = manager.seen[season];
    for (const char* screen : {"arena", "buyer", "seller", "measures", "prank", "crisis"}) {
      EXPECT_TRUE(seen.count(screen)) << screen;
    }
    EXPECT_EQ(seen.count("cup"), manager.cup_due.count(season));
  }
}

}  // namespace
}  // namespace rl
