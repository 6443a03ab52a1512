#include "shell/resume_question.h"

#include <string>

#include "platform/i18n.h"

namespace rl {

namespace {

constexpr std::string_view kTitle = "RAVOLIIGA'26 v0.99B";
constexpr std::string_view kFound = N_("KESKENERÄINEN PELI ODOTTAA!");
// The labels keep their length in every language: the values start in one column.
constexpr std::string_view kManager = N_("Manageri..............");
constexpr std::string_view kClub = N_("Joukkue...............");
constexpr std::string_view kSeries = N_("Sarja.................");
constexpr std::string_view kSeason = N_("Kausi.................");
constexpr std::string_view kDay = N_("Pelipäivä.............");
constexpr std::string_view kMoney = N_("Rahatilanne...........");
constexpr std::string_view kSaved = N_("Tallennettu...........");
constexpr std::string_view kLeagueName = N_("liiga");
constexpr std::string_view kDivisionName = N_("divisioona");
constexpr std::string_view kKept =
    N_("Uusi peli ei hävitä tätä: tallennus jää talteen päivätyllä nimellä.");
constexpr std::string_view kQuestion = N_("Jatketaanko tallennettua peliä? (k/e)");
constexpr std::string_view kAgain = N_("Vastaa k (jatka peliä) tai e (uusi peli).");

// When the game was saved, as the language writes it: in Finnish "2.1.2027 klo 21.05".
std::string saved_time(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[40];
  // TRANSLATORS: a format of strftime: %d the day, %m the month, %Y the year, %H the hour,
  // %M the minute (a Finnish date loses the leading zeros of its day and month).
  /* xgettext:no-c-format */
  std::strftime(text, sizeof text, tr("%d.%m.%Y klo %H.%M"), &local);
  std::string s = text;
  // A Finnish date, "02.01.": day and month without a leading zero.
  if (s.size() > 6 && s[2] == '.' && s[5] == '.') {
    if (s[3] == '0') {
      s.erase(3, 1);
    }
    if (s[0] == '0') {
      s.erase(0, 1);
    }
  }
  return s;
}

void value_line(Game& g, std::string_view label, std::string_view value) {
  g.con.color(12);
  g.con.print(tr(label));
  g.con.print(" ");
  g.con.color(15);
  g.con.print_line(value);
}

void number_line(Game& g, std::string_view label, float value) {
  g.con.color(12);
  g.con.print(tr(label));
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
  g.con.print_line(tr(kFound));
  g.con.print_line();
  value_line(g, kManager, saved.manager_name);
  value_line(g, kClub, own_team_name(saved));
  value_line(g, kSeries, tr(saved.own_series == kLeague ? kLeagueName : kDivisionName));
  number_line(g, kSeason, saved.season);
  number_line(g, kDay, saved.match_day);
  number_line(g, kMoney, saved.money);
  if (saved_at != 0) {
    value_line(g, kSaved, saved_time(saved_at));
  }
  g.con.print_line();
  g.con.color(8);
  g.con.print_line(tr(kKept));
  g.con.print_line();
  for (;;) {
    g.con.color(11);
    g.con.print_line(tr(kQuestion));
    g.con.color(7);
    const std::string answer = g.con.input_text("");
    if (is_yes(answer)) {
      return true;
    }
    if (is_no(answer)) {
      return false;
    }
    g.con.color(12);
    g.con.print_line(tr(kAgain));
  }
}

}  // namespace rl
