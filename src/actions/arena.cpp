#include "actions/actions.h"

#include "platform/numbers.h"

namespace rl {

namespace {

constexpr float kTopLevel = 10;

// The next level costs 200000 for every level the arena has, and 100000 on top.
double upgrade_price(float level) {
  // Level 1 pays 300000 for the next level, and level 9 pays 1900000 for the last one.
  return 200000.0 * static_cast<double>(level) + 100000.0;
}

}  // namespace

void arena_menu(Game& g) {
  GameState& s = g.s;
  g.con.cls();
  g.con.color(14);
  // TRANSLATORS: %1$s is the arena's name.
  g.con.print_message_line(tr("JÄÄHALLI! (%1$s)"), {s.arena_name});
  g.con.print_line();

  g.con.color(11);
  const int level = to_index(s.arena_level);
  const bool named = level >= 1 && level <= static_cast<int>(kTopLevel);
  // TRANSLATORS: %1$s is the level's name (from halli.lst), %2$s its number with a blank on
  // each side.
  g.con.print_message_line(
      tr("Jäähallin taso:%1$s (%2$s)"),
      {named ? s.arena_level_names[level] : std::string(), num(s.arena_level)});
  g.con.print_line();

  g.con.color(12);
  if (s.arena_level >= kTopLevel) {
    g.con.print_line(tr("Valitettavasti olosuhteet ovat jo TÄYDELLISET!!!"));
    g.con.wait_return();
    return;
  }
  g.con.print_line(tr("Haluatko parantaa halliolosuhteitasi?"));
  // TRANSLATORS: %1$s is the price, printed with a blank on each side.
  g.con.print_message_line(tr("Se maksaa%1$spekkaa."),
                           {num(static_cast<float>(upgrade_price(s.arena_level)))});
  g.con.print_line();

  g.con.color(8);
  const std::string answer = g.con.input_text(tr("k=KYLLÄ, return=EI..."));
  if (answer.empty()) {
    return;
  }
  const double price = upgrade_price(s.arena_level);
  if (is_yes(answer) && s.money >= price) {
    s.money = static_cast<float>(s.money - price);
    s.arena_level += 1;
    return;
  }
  // Anything but "k" is answered as if the money were short.
  g.con.print_line();
  g.con.print_line(tr("ANTEEXI, mutta rahasi eivät riitä!!"));
  g.con.wait_return();
}

}  // namespace rl
