#include "screens/standings.h"

#include <cstring>
#include <string_view>

#include "platform/numbers.h"

namespace rl {

namespace {

constexpr std::string_view kSeparator = "------------------------------------------------";

// Points alone decide; of two clubs level on points the lower slot stands higher.
void rank(TeamTable& t) {
  // A club's place is one more than the number of clubs above it: a lower slot with at least
  // its points, a higher slot that it does not have at least the points of (the comparisons
  // of weighing each pair once). All twelve are weighed against one other club at a time,
  // four in a vector, without a branch: a comparison of vectors gives -1 in each lane where
  // it holds, so the lanes count down.
  using Floats = float __attribute__((vector_size(16)));
  using Ints = int __attribute__((vector_size(16)));
  static_assert(kSlots == 12);
  Floats points[3];
  std::memcpy(points, t.points.data() + 1, sizeof points);
  const Ints slots[3] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
  Ints above[3] = {};
  for (int other = 1; other <= kSlots; ++other) {
    const float theirs = t.points[static_cast<size_t>(other)];
    auto weigh = [&](int part) {
      above[part] += ((slots[part] > other) & (theirs >= points[part])) |
                     ((slots[part] < other) & ~(points[part] >= theirs));
    };
    weigh(0);
    weigh(1);
    weigh(2);
  }
  for (int part = 0; part < 3; ++part) {
    const Floats places = __builtin_convertvector(1 - above[part], Floats);
    std::memcpy(t.position.data() + 1 + 4 * part, &places, sizeof places);
  }
}

void table_line(Game& g, const TeamTable& t, int slot) {
  g.con.print(t.name[slot]);
  g.con.print_numbers({g.s.match_day - 1, t.wins[slot], t.ties[slot], t.losses[slot]});
  g.con.print_number_pair_in_next_zone(t.goals_for[slot], "-", t.goals_against[slot]);
  g.con.print_number_in_next_zone(t.points[slot]);
  g.con.newline();
}

struct TableLayout {
  int series;
  std::string_view heading;
  // Positions before which a separator is drawn (0 = none).
  int separator_1;
  int separator_2;
  // Colour of position p.
  int (*band)(int p);
};

void draw_table(Game& g, const TableLayout& layout) {
  GameState& s = g.s;
  const TeamTable& t = team_table(s, layout.series);
  g.con.cls();
  g.con.color(14);
  g.con.print_message_line(tr(layout.heading), {num(s.match_day - 1)});
  int separators = 0;
  const bool own_here = to_index(s.own_series) == layout.series;
  for (int p = 1; p <= kSlots; ++p) {
    if (p == layout.separator_1 || p == layout.separator_2) {
      g.con.color(8);
      g.con.print_line(kSeparator);
      separators += 1;
    }
    g.con.color(layout.band(p));
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (to_index(t.position[slot]) != p) {
        continue;
      }
      g.con.locate(p + 2 + separators, 2);
      table_line(g, t, slot);
    }
    if (own_here && to_index(t.position[own_slot_index(s)]) == p) {
      g.con.color(15);
      g.con.locate(p + 2 + separators, 2);
      table_line(g, t, own_slot_index(s));
    }
  }
  g.con.color(8);
  g.con.locate(18, 2);
  if (s.match_day == 23) {
    g.con.print(tr("Puolet sarjasta pelattu!!"));
  } else if (s.match_day >= 35 && s.match_day <= 44) {
    // TRANSLATORS: %1$s is the number of match days (2 to 10), with a blank on each side.
    g.con.print_message(tr("Enää %1$s kierrosta jäljellä!"), {num(45 - s.match_day)});
  } else if (s.match_day == 45) {
    g.con.print(tr("Runkosarja on pelattu!"));
  }
  g.con.locate(19, 2);
  g.con.wait_return();
}

int league_band(int p) {
  return p <= 8 ? 10 : (p <= 11 ? 2 : 4);
}
int division_band(int p) {
  return p <= 6 ? 13 : 5;
}

// A place in brackets and what follows it, "( 3 ) - ", as one text.
struct PlaceText {
  PlaceText(float place, std::string_view after) {
    text[0] = '(';
    size = 1 + format_number_to(place, text + 1);
    text[size++] = ')';
    std::memcpy(text + size, after.data(), after.size());
    size += after.size();
  }
  std::string_view view() const { return {text, size}; }
  char text[kNumberChars + 8];
  size_t size;
};

void fixture_lines(Game& g, const TeamTable& t, int first_row) {
  constexpr int kColumn = 41;
  for (int k = 1; k <= 6; ++k) {
    const int home = g.s.day_pairs[k][0];
    const int away = g.s.day_pairs[k][1];
    g.con.locate(first_row + k - 1, kColumn);
    const PlaceText home_place(t.position[home], " - ");
    const PlaceText away_place(t.position[away], "");
    const std::string_view home_name = t.name[home];
    const std::string_view away_name = t.name[away];
    // When the line's bytes fit the row from here (a character takes a byte at least),
    // nothing wraps, and a bracket with its place and the dash after it are one item as
    // well as four.
    if (home_name.size() + home_place.size + away_name.size() + away_place.size <=
        static_cast<size_t>(Screen::kCols + 1 - kColumn)) {
      g.con.print_items({home_name, home_place.view(), away_name, away_place.view()});
    } else {
      const NumberText home_number(t.position[home]);
      const NumberText away_number(t.position[away]);
      g.con.print_items({home_name, "(", home_number.view(), ")", " - ", away_name, "(",
                         away_number.view(), ")"});
    }
    g.con.newline();
  }
}

void strengths_of(Game& g, int series, std::string_view heading) {
  const TeamTable& t = team_table(g.s, series);
  g.con.cls();
  g.con.color(14);
  g.con.print_line(tr(heading));
  g.con.print_line();
  g.con.color(12);
  for (int slot = 1; slot <= kSlots; ++slot) {
    g.con.print(t.name[slot]);
    g.con.print_number_in_next_zone(t.strength[slot]);
    g.con.newline();
  }
  g.con.print_line();
  g.con.color(8);
  g.con.wait_return();
}

}  // namespace

void rank_league(Game& g) {
  rank(g.s.league);
}

void rank_division(Game& g) {
  rank(g.s.division);
}

namespace {
// Compared as a view: libc++'s comparison of a string with a literal calls a compare that may
// throw, and the web build's exceptions wrap that call for every table drawn.
bool menu_choice_is_6(const Game& g) {
  return std::string_view(g.s.menu_choice) == "6";
}
}  // namespace

void show_league_table(Game& g) {
  rank_league(g);
  if (menu_choice_is_6(g)) {
    return;
  }
  // TRANSLATORS: %1$s is the number of match days played, with a blank on each side.
  draw_table(g, {kLeague, N_("RAVOLIIGAN TILANNE KIERROKSEN %1$s jälkeen:"), 9, 12, league_band});
}

void show_division_table(Game& g) {
  rank_division(g);
  if (menu_choice_is_6(g)) {
    return;
  }
  // TRANSLATORS: %1$s is the number of match days played, with a blank on each side.
  draw_table(
      g, {kDivision, N_("1. DIVISIOONAN TILANNE KIERROKSEN %1$s jälkeen:"), 7, 0, division_band});
}

void show_next_fixtures(Game& g) {
  // Decoded once: the next fixtures stand beside every menu.
  static constexpr NarrowText kLeagueHeading(N_("Seuraavat liigaottelut:"));
  static constexpr NarrowText kDivisionHeading(N_("Seuraavat divariottelut:"));
  g.con.locate(1, 41);
  g.con.color(5);
  g.con.print(kLeagueHeading);
  g.con.color(4);
  fixture_lines(g, g.s.league, 2);
  g.con.locate(14, 41);
  g.con.color(5);
  g.con.print(kDivisionHeading);
  g.con.color(4);
  fixture_lines(g, g.s.division, 15);
}

// Each series gets a screen of its own: both lists together would not fit on 25 rows.
void show_all_strengths(Game& g) {
  strengths_of(g, kLeague, N_("Liigajoukkueiden voimat:"));
  strengths_of(g, kDivision, N_("Divisioonajoukkueiden voimat:"));
}

}  // namespace rl
