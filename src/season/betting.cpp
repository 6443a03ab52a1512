#include "season/betting.h"

#include <array>
#include <string_view>

namespace rl {

namespace {

constexpr int kPairs = 6;

struct Prize {
  std::string_view message;
  float money;
};

// By the number of correct picks, 0..6.
constexpr std::array<Prize, kPairs + 1> kLadder{{
    {N_("Valitettavasti et voittanut tällä kertaa mitään..."), 0},
    {N_("Valitettavasti et voittanut tällä kertaa mitään..."), 0},
    {N_("Valitettavasti et voittanut tällä kertaa mitään..."), 0},
    {N_("Hiphei! Voitit 100 pekkaa!"), 100},
    {N_("Hurraa! Voitit 1.000 pekkaa!"), 1000},
    {N_("Habadoodel! Voitit 100.000 pekkaa!!!!"), 100000},
    {N_("UMRAH! VOITIT PÄÄVOITON, 1.000.000 pekkaa!!!!!!!!!!"), 1000000},
}};

// Only 0 and values above 3 make a row faulty: a negative or fractional pick is taken as it
// is and simply never matches the correct row.
bool row_is_faulty(const std::array<float, 7>& row) {
  for (int pair = 1; pair <= kPairs; ++pair) {
    if (row[pair] == 0 || row[pair] > 3) {
      return true;
    }
  }
  return false;
}

void print_row(Game& g, std::string_view label, const std::array<float, 7>& row) {
  g.con.print(label);
  for (int pair = 1; pair <= kPairs; ++pair) {
    g.con.print_number(row[pair]);
  }
  g.con.newline();
}

}  // namespace

void enter_bet_row(Game& g) {
  GameState& s = g.s;
  for (;;) {
    g.con.cls();
    g.con.print_line(tr("Veikkaa ja VOITA!:"));
    g.con.color(4);
    g.con.print_line();
    for (int pair = 1; pair <= kPairs; ++pair) {
      g.con.color(12);
      g.con.print_items(
          {s.league.name[s.day_pairs[pair][0]], " - ", s.league.name[s.day_pairs[pair][1]]});
      g.con.newline();
      g.con.color(4);
      s.bet_row[pair] = g.con.input_number(tr("1=kv,2=tp,3=vv"));
    }
    if (!row_is_faulty(s.bet_row)) {
      break;
    }
    g.con.print_line(tr("Rivissäsi tuntuu olevan vikaa..."));
    g.con.wait_return();
  }
  s.bet_pending = 1;
}

void settle_bet_row(Game& g) {
  GameState& s = g.s;
  int correct = 0;
  g.con.color(15);
  print_row(g, tr("Veikkasit seuraavaa riviä:"), s.bet_row);
  print_row(g, tr("Oikea rivi on seuraava   :"), s.correct_row);
  for (int pair = 1; pair <= kPairs; ++pair) {
    if (s.bet_row[pair] == s.correct_row[pair]) {
      ++correct;
    }
  }
  g.con.print_line();
  g.con.color(9);
  const Prize& prize = kLadder[static_cast<size_t>(correct)];
  g.con.print_line(tr(prize.message));
  s.money += prize.money;
  // A division manager sees no league screen of the day: the lines wait to be read.
  if (s.own_series == kDivision) {
    g.con.wait_return();
  }
  g.con.print_line();
  s.bet_pending = 0;
}

}  // namespace rl
