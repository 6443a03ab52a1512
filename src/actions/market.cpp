#include <array>
#include <string>
#include <string_view>

#include "actions/actions.h"
#include "platform/numbers.h"

namespace rl {

namespace {

// One tier of the market: its menu line, its price and the strength that comes with it,
// drawn as CINT(RND * span) + base.
struct Tier {
  // The text repeats the number and the price, so it must change along with the table's order and
  // the price field.
  std::string_view line;
  float price;
  float span;
  float base;
};

constexpr std::array<Tier, 7> kBuying{{
    {N_("1. Ykkösdivisioonan vakiopelaaja, 145000 pekkaa"), 145000, 3, 1},
    {N_("2. Ykkösdivisioonan huippupelaaja, 215000 pekkaa"), 215000, 4, 2},
    {N_("3. Perustason liigapelaaja, 280000 pekkaa"), 280000, 5, 3},
    {N_("4. Huipputason liigapelaaja, 370000 pekkaa"), 370000, 7, 4},
    {N_("5. Ulkomailla pelaava kotimainen ammattilaiskiekkoilija, 580000 pekkaa"), 580000, 4, 10},
    {N_("6. Ulkomaalaisvahvistus (taidoista ei tarkkaa tietoa), 530000 pekkaa"), 530000, 16, 2},
    {N_("7. NHL-tasoinen ulkomaalaisvahvistus, 1000000 pekkaa"), 1000000, 10, 16},
}};

constexpr std::array<Tier, 7> kSelling{{
    {N_("1. Ykkösdivisioonan vakiopelaaja, 60000 pekkaa"), 60000, 3, 1},
    {N_("2. Ykkösdivisioonan huippupelaaja, 90000 pekkaa"), 90000, 4, 2},
    {N_("3. Perustason liigapelaaja, 110000 pekkaa"), 110000, 5, 3},
    {N_("4. Huipputason liigapelaaja, 160000 pekkaa"), 160000, 7, 4},
    {N_("5. Ulkomailla pelaava kotimainen ammattilaiskiekkoilija, 280000 pekkaa"), 280000, 4, 10},
    {N_("6. Ulkomaalaisvahvistus (taidoista ei tarkkaa tietoa), 265000 pekkaa"), 265000, 16, 2},
    {N_("7. NHL-tasoinen ulkomaalaisvahvistus, 500000 pekkaa"), 500000, 7, 16},
}};

// Transfers close after this match day.
constexpr float kDeadlineDay = 23;
// The board lets no player go while the team is weaker than this.
constexpr float kLeagueSaleFloor = 130;
constexpr float kDivisionSaleFloor = 50;

// What the loop does after a screen: show it again, turn to the other one, or end the visit.
enum class Next { kSameScreen, kOtherScreen, kLeave };

// The tier typed as "1" to "7", or null for any other answer.
const Tier* chosen_tier(const std::array<Tier, 7>& tiers, const std::string& answer) {
  if (answer.size() == 1 && answer[0] >= '1' && answer[0] <= '7') {
    // The length test comes first, so an empty answer or "12" never gets here. "1" gives index 0
    // and "7" index 6, the last entry.
    return &tiers[static_cast<size_t>(answer[0] - '1')];
  }
  return nullptr;
}

float draw_strength(Game& g, const Tier& tier) {
  // With a draw of 0.4 in the first tier, 0.4 * 3 is 1.2, cint makes it 1, and the base brings it
  // to 2.
  return cint(g.rng.rnd() * tier.span) + tier.base;
}

void print_balance(Game& g) {
  g.con.color(11);
  g.con.print(tr("Pankkitilinne saldo:"));
  g.con.print_number(g.s.money);
  g.con.newline();
  g.con.print_line();
}

Next buyer_screen(Game& g) {
  GameState& s = g.s;
  g.con.cls();
  g.con.color(14);
  g.con.print_line(tr("Pelaajamarkkinat! (OSTAJAN MARKKINAT)"));
  g.con.color(12);
  if (s.match_day > kDeadlineDay) {
    g.con.print_line(tr("Valitettavasti siirtoaika on umpeutunut."));
    g.con.wait_return();
    return Next::kLeave;
  }
  g.con.print_line();
  g.con.print_line(tr("Ja minkä tasoista pelaajaa etsitte? (RETURN peruuttaa 'tilauksen')"));
  g.con.color(15);
  g.con.print_line(tr("PAINAMALLA 99 PÄÄSET MYYNTIVALIKKOON!"));
  g.con.print_line();
  print_balance(g);

  g.con.color(8);
  for (const Tier& tier : kBuying) {
    if (s.money >= tier.price) {
      g.con.print_line(tr(tier.line));
    }
  }
  g.con.print_line();
  g.con.color(12);
  if (s.money >= kBuying[0].price) {
    // TRANSLATORS: %1$s is the manager's name.
    g.con.print_message_line(tr("Ja mitä saisi olla, herra %1$s"), {s.manager_name});
  } else {
    g.con.print_line(tr("Mitä haluatte?"));
  }

  const std::string answer = g.con.input_text("");
  if (answer.empty()) {
    return Next::kLeave;
  }
  if (answer == "99") {
    return Next::kOtherScreen;
  }
  const Tier* tier = chosen_tier(kBuying, answer);
  if (tier == nullptr || s.money < tier->price) {
    return Next::kSameScreen;
  }
  const float amount = draw_strength(g, *tier);
  s.money -= tier->price;
  // TRANSLATORS: %1$s is the strength, printed with a blank on each side.
  g.con.print_message_line(tr("Pelaaja tuo %1$s lisää voimaa joukkueeseenne!"), {num(amount)});
  own_strength(s) += amount;
  g.con.wait_return();
  return Next::kSameScreen;
}

bool board_refuses_sale(GameState& s) {
  // A team exactly at the floor may still sell, since only a lower strength is refused.
  const float floor = to_index(s.own_series) == kLeague ? kLeagueSaleFloor : kDivisionSaleFloor;
  return own_strength(s) < floor;
}

Next seller_screen(Game& g) {
  GameState& s = g.s;
  g.con.cls();
  g.con.color(14);
  g.con.print_line(tr("Pelaajamarkkinat! (MYYJÄN MARKKINAT)"));
  g.con.color(12);
  if (board_refuses_sale(s)) {
    g.con.print_line(tr("Johtokunta ei suostu myyntiin!"));
    g.con.wait_return();
    return Next::kLeave;
  }
  g.con.print_line();
  g.con.print_line(tr("Ja minkä tasoista pelaajaa myytte? (return vie päävalikkoon)"));
  g.con.color(15);
  g.con.print_line(tr("PAINAMALLA 99 PÄÄSET OSTOVALIKKOON!"));
  g.con.print_line();
  print_balance(g);

  g.con.color(8);
  for (const Tier& tier : kSelling) {
    g.con.print_line(tr(tier.line));
  }
  g.con.print_line();
  g.con.color(12);
  // TRANSLATORS: %1$s is the manager's name.
  g.con.print_message_line(tr("Ja mitä myisitte, herra %1$s"), {s.manager_name});
  g.con.print_line();
  g.con.color(8);

  const std::string answer = g.con.input_text("");
  if (answer.empty()) {
    return Next::kLeave;
  }
  if (answer == "99") {
    return Next::kOtherScreen;
  }
  const Tier* tier = chosen_tier(kSelling, answer);
  if (tier == nullptr) {
    return Next::kSameScreen;
  }
  // A sale may take the team below the board's floor; the board speaks on the next screen.
  const float amount = draw_strength(g, *tier);
  s.money += tier->price;
  // TRANSLATORS: %1$s is the strength, printed with a blank on each side.
  g.con.print_message_line(tr("Pelaaja vie %1$s voimaa joukkueestanne!"), {num(amount)});
  own_strength(s) -= amount;
  g.con.wait_return();
  return Next::kSameScreen;
}

}  // namespace

void player_market(Game& g) {
  // Every visit opens on the buyer's screen; "99" turns to the other one.
  bool buying = true;
  for (;;) {
    const Next next = buying ? buyer_screen(g) : seller_screen(g);
    if (next == Next::kLeave) {
      return;
    }
    // After a trade or an unknown answer the flag stays as it is, and the same screen comes back
    // with a fresh balance.
    if (next == Next::kOtherScreen) {
      buying = !buying;
    }
  }
}

}  // namespace rl
