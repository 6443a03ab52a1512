#include "shell/resume_question.h"

#include <string>

namespace rl {

namespace {

constexpr std::string_view kTitle = "RAVOLIIGA'26 v0.99B";
constexpr std::string_view kFound = "KESKENERÄINEN PELI ODOTTAA!";
constexpr std::string_view kManager = "Manageri..............";
constexpr std::string_view kClub = "Joukkue...............";
constexpr std::string_view kSeries = "Sarja.................";
constexpr std::string_view kSeason = "Kausi.................";
constexpr std::string_view kDay = "Pelipäivä.............";
constexpr std::string_view kMoney = "Rahatilanne...........";
constexpr std::string_view kSaved = "Tallennettu...........";
constexpr std::string_view kLeagueName = "liiga";
constexpr std::string_view kDivisionName = "divisioona";
constexpr std::string_view kKept =
    "Uusi peli ei hävitä tätä: tallennus jää talteen päivätyllä nimellä.";
constexpr std::string_view kQuestion = "Jatketaanko tallennettua peliä? (k/e)";
constexpr std::string_view kAgain = "Vastaa k (jatka peliä) tai e (uusi peli).";

// "2.1.2027 klo 21.05", as a Finnish clock shows it.
std::string finnish_time(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[40];
  std::strftime(text, sizeof text, "%d.%m.%Y klo %H.%M", &local);
  std::string s = text;
  // Day and month without a leading zero.
  if (s[3] == '0') {
    s.erase(3, 1);
  }
  if (s[0] == '0') {
    s.erase(0, 1);
  }
  return s;
}

void value_line(Game& g, std::string_view label, std::string_view value) {
  g.con.color(12);
  g.con.print(label);
  g.con.print(" ");
  g.con.color(15);
  g.con.print_line(value);
}

void number_line(Game& g, std::string_view label, float value) {
  g.con.color(12);
  g.con.print(label);
  g.con.color(15);
  g.con.print_number(value);
  g.con.newline();
}

}  // namespace

bool ask_go_on(Game& g, const GameState& saved, std::time_t saved_at) {
  g.con.cls();
  g.con.color(14);
  g.con.print_line(kTitle);
  g.con.print_line();
  g.con.color(13);
  g.con.print_line(kFound);
  g.con.print_line();
  value_line(g, kManager, saved.manager_name);
  value_line(g, kClub, own_team_name(saved));
  value_line(g, kSeries, saved.own_series == kLeague ? kLeagueName : kDivisionName);
  number_line(g, kSeason, saved.season);
  number_line(g, kDay, saved.match_day);
  number_line(g, kMoney, saved.money);
  if (saved_at != 0) {
    value_line(g, kSaved, finnish_time(saved_at));
  }
  g.con.print_line();
  g.con.color(8);
  g.con.print_line(kKept);
  g.con.print_line();
  for (;;) {
    g.con.color(11);
    g.con.print_line(kQuestion);
    g.con.color(7);
    const std::string answer = g.con.input_text("");
    if (answer == "k") {
      return true;
    }
    if (answer == "e") {
      return false;
    }
    g.con.color(12);
    g.con.print_line(kAgain);
  }
}

}  // namespace rl
