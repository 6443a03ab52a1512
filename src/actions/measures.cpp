/*
 * Shows a menu of standing measures that the manager switches on and off. One table drives it all:
 * each entry ties a flag in the game state to its texts, the menu loop picks the line that fits
 * the flag, and a matching number hands the entry to the switching step. That step asks for
 * confirmation and flips the flag, after which the menu is drawn again with the new state. No
 * money is taken here; only the flags change.
 */
#include <array>
#include <string_view>

#include "actions/actions.h"

namespace rl {

namespace {

// One standing measure: its flag, its menu line while off and while on, the offer shown
// before hiring and the question asked before dismissing.
struct Measure {
  // A pointer to member, so the constant table can name a field without a game at hand; it is
  // applied to g.s when used.
  float GameState::*flag;
  std::string_view line_off;
  std::string_view line_on;
  std::array<std::string_view, 4> offer;  // the lines in order, unused ones empty
  std::string_view dismiss_question;
};

// The position decides the number that selects an entry (index 0 answers to 1), so the order must
// agree with the numbers written in the menu lines.
constexpr std::array<Measure, 3> kMeasures{{
    {&GameState::supporters_hired,
     N_("1. Kannustusryhmän palkkaus"),
     N_("1. Kannustusryhmän erotus"),
     {N_("Palkatut kannattajat kohottavat taistelutahtoa ja maksavat"),
      N_("5500 pekkaa/vuoro. Ryhmä tulee myös vierasotteluihin."),
      N_("Palkkaatko kannatusryhmän ? (k/e)")},
     N_("Erotatko kannatusryhmäsi? (k/e)")},
    {&GameState::microphone_planted,
     N_("2. Mikrofonin istuttaminen vastustajan vaihtoaitioon"),
     N_("2. Mikrofonin poistaminen vastustajan vaihtoaitiosta"),
     {N_("Salainen mikrofoni vastustajan valmentajan edessä antaa kieltämättä"),
      N_("etua! Mikrofonin laitto maksaa 500 pekkaa/ottelu ja on tietenkin olemassa"),
      N_("kiinnijäämisen riski. Kiinni jäädessä tuloksena on sakko ja 4 pisteen"),
      N_("vähennys! Laitetaanko miehet asialle täst'edes? (k/e)")},
     N_("Erotetaanko mikrofonimiehemme? (k/e)")},
    {&GameState::goalie_coach_hired,
     N_("3. Maalivahtivalmentajan palkkaus"),
     N_("3. Maalivahtivalmentajan erotus"),
     {N_("Entinen huippuveskari, Ismo 'Kiitti' Vanne, on ruvennut valmentajaksi!"),
      N_("Hän piiskaa maalivahtinne huippukuntoon ainoastaan 5000 pekalla/vuoro."),
      N_("Palkataanko herra Vanne? (k/e)")},
     N_("Erotetaanko 'Kiitti' ?")},
}};

// The offer or the dismissal question; only "k" switches the measure.
void switch_measure(Game& g, const Measure& m) {
  // A reference into the game state: the assignment at the end changes the game itself.
  float& flag = g.s.*m.flag;
  // Only exactly 1 counts as on, the same test the menu uses to choose its line.
  const bool on = flag == 1;
  if (on) {
    g.con.print_line(tr(m.dismiss_question));
  } else {
    for (std::string_view line : m.offer) {
      if (!line.empty()) {
        g.con.print_line(tr(line));
      }
    }
  }
  if (is_yes(g.con.input_text(""))) {
    flag = on ? 0.0f : 1.0f;
  }
}

}  // namespace

void special_measures(Game& g) {
  for (;;) {
    g.con.cls();
    g.con.color(14);
    for (const Measure& m : kMeasures) {
      g.con.print_line(tr(g.s.*m.flag == 1 ? m.line_on : m.line_off));
    }
    g.con.print_line();
    g.con.color(8);
    const float choice = g.con.input_number(tr("VALITSE tai RETURNilla päävalikkoon..."), false);
    g.con.color(12);
    if (choice == 0) {
      return;
    }
    bool matched = false;
    for (size_t k = 0; k < kMeasures.size(); ++k) {
      // Compared as floats without rounding, so 1.5 selects nothing and the menu is simply shown
      // again.
      if (choice == static_cast<float>(k + 1)) {
        switch_measure(g, kMeasures[k]);
        matched = true;
      }
    }
    if (!matched) {
      g.con.color(8);
    }
  }
}

}  // namespace rl
