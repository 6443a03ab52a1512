#include "season/champions_tournament.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/numbers.h"

namespace rl {

namespace {

constexpr int kEntries = 6;
constexpr int kDays = 5;
// A performance is divided by this to give goals, so a side of strength 300 scores at most 10.
constexpr float kGoalDivisor = 30;
constexpr float kParticipationMoney = 1000000;

// Entries 2..5 each take one name of their list; every entry 2..6 draws its strength as
// CINT(RND * spread) + base.
struct ForeignEntry {
  // A shorter list leaves empty names at its end, so an entry that draws from all five places
  // needs five names.
  std::array<std::string_view, 5> names;
  float base;
  float spread;
};

// Row 0 belongs to entry 2 and row 4 to entry 6. The last row has a single name, which draw_field
// takes without a draw.
constexpr std::array<ForeignEntry, kEntries - 1> kForeign{{
    {{"AIK     ", "Frölunda", "HV-71   ", "Malmö   ", "Leksand "}, 210, 70},
    {{"Litvinov", "Sp.Praha", "Kosice  ", "Jihlava ", "Brno    "}, 180, 40},
    {{"Moskova ", "Kiova   ", "Lada    ", "Kazan   ", "Pietari "}, 150, 100},
    {{"Eisbären", "Preussen", "Düsseld.", "München ", "Stuttg. "}, 140, 20},
    {{"NHL     "}, 300, 40},
}};

using DayGames = std::array<std::array<int, 2>, 3>;

// Every entry meets every other once; entry 1 plays first on every day.
constexpr std::array<DayGames, kDays> kSchedule{{
    {{{1, 2}, {3, 4}, {5, 6}}},
    {{{1, 3}, {2, 6}, {4, 5}}},
    {{{1, 4}, {2, 5}, {3, 6}}},
    {{{1, 5}, {2, 3}, {4, 6}}},
    {{{1, 6}, {2, 4}, {3, 5}}},
}};

struct PlacingPrize {
  std::string_view message;
  float money;
};

constexpr std::array<PlacingPrize, kEntries> kPrizes{{
    {N_("Hurraa!! Voitimme Mestarien Liigan!"), 2000000},
    {N_("Hiphei!! Sijoituimme toiseksi!"), 1200000},
    {N_("Sijoituimme kolmanneksi!"), 800000},
    {N_("Sijoituimme neljänneksi..."), 500000},
    {N_("Sijoituimme viidenneksi...voi tukka!"), 400000},
    {N_("ÖRRR! Jäimme jumboiksi!"), 300000},
}};

// Converts an index for the arrays. It must not be negative, because the unsigned result would
// become huge.
size_t at(int entry) {
  return static_cast<size_t>(entry);
}

// Last season's champion among the league clubs; league slot 2 in the first season. Where
// no club bears the name, entry 1 stays as the previous tournament left it and no slot is
// rewarded.
void find_domestic_champion(GameState& s) {
  ChampionsTournamentTables& c = s.tournament;
  // The lower limit of 0 keeps the index valid when there is no earlier season to look back to. In
  // season 1 whatever is found this way is replaced further down.
  const std::string& last_champion = s.champion_by_season[at(std::max(season_index(s) - 1, 0))];
  c.champion_slot = 0;
  // The search does not stop at a match, so of two equal names the higher slot would be taken.
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (s.league.name[at(slot)] == last_champion) {
      c.name[1] = s.league.name[at(slot)];
      c.strength[1] = s.league.strength[at(slot)];
      c.champion_slot = static_cast<float>(slot);
    }
  }
  if (s.season == 1) {
    c.name[1] = s.league.name[2];
    c.strength[1] = s.league.strength[2];
    c.champion_slot = 2;
  }
  // In the first season the champion is a fixed slot rather than a name from the history, so the
  // own club is tested by slot. In both cases the manager must also be in the league to take part,
  // which keeps a division club in slot 2 out.
  const bool own_is_champion = s.season == 1 ? s.own_slot == 2 : own_team_name(s) == last_champion;
  c.own_takes_part = s.own_series == kLeague && own_is_champion ? 1 : 0;
}

void draw_field(Game& g) {
  ChampionsTournamentTables& c = g.s.tournament;
  for (int entry = 2; entry <= 5; ++entry) {
    // The result cannot exceed 5, so k - 1 stays within the five names.
    const int k = to_index(cint(g.rng.rnd() * 4) + 1);
    c.name[at(entry)] = kForeign[at(entry - 2)].names[at(k - 1)];
  }
  c.name[6] = kForeign[4].names[0];
  find_domestic_champion(g.s);
  // Starts at entry 2 because entry 1 has its strength from the league table. The first foreign
  // row, with base 210 and spread 70, gives a strength from 210 to 280.
  for (int entry = 2; entry <= kEntries; ++entry) {
    const ForeignEntry& f = kForeign[at(entry - 2)];
    c.strength[at(entry)] = cint(g.rng.rnd() * f.spread) + f.base;
  }
  // Points add up over the days, so those of the previous tournament have to go. The placings need
  // no reset here, since rank builds them from scratch.
  c.points.fill(0);
}

void print_pairing(Game& g, const std::array<int, 2>& game) {
  const ChampionsTournamentTables& c = g.s.tournament;
  g.con.print_items({c.name[at(game[0])], " - ", c.name[at(game[1])]});
}

// Points alone; on equal points the lower entry number places higher.
void rank(ChampionsTournamentTables& c) {
  // Everyone starts in place 1, and each of the 15 pairs moves one of its two entries down by one.
  // If entries 1 and 2 lead with 8 points each, their pair moves entry 2 down, giving places 1 and
  // 2. The places thus come out as 1 to 6 without a gap or a repeat, which print_standing and the
  // prize table rely on.
  for (int i = 1; i <= kEntries; ++i) {
    c.placing[at(i)] = 1;
  }
  for (int i = 1; i <= kEntries; ++i) {
    for (int j = i + 1; j <= kEntries; ++j) {
      if (c.points[at(i)] >= c.points[at(j)]) {
        c.placing[at(j)] += 1;
      } else {
        c.placing[at(i)] += 1;
      }
    }
  }
}

// Looks for the holder of each place in turn, so rank must have run since the points last changed.
void print_standing(Game& g) {
  const ChampionsTournamentTables& c = g.s.tournament;
  for (int place = 1; place <= kEntries; ++place) {
    g.con.color(place == 1 ? 14 : 9);
    for (int entry = 1; entry <= kEntries; ++entry) {
      if (c.placing[at(entry)] == static_cast<float>(place)) {
        g.con.print(c.name[at(entry)]);
        g.con.print_number_in_next_zone(c.points[at(entry)]);
        g.con.newline();
      }
    }
  }
}

// No home advantage and nothing of the league game: the strength alone, and a side of
// negative strength plays as if it had none.
void play_day(Game& g, const DayGames& games, std::array<float, 7>& goals) {
  ChampionsTournamentTables& c = g.s.tournament;
  for (const auto& game : games) {
    for (int entry : game) {
      // A strength of 240 and a random number of 0.5 give a performance of 120, which makes 4
      // goals.
      const float performance = std::max(cint(g.rng.rnd() * c.strength[at(entry)]), 0.0f);
      goals[at(entry)] = cint(performance / kGoalDivisor);
    }
  }
  // A second pass, once the goals of both sides are known. A game hands out 2 points in total, so
  // a day adds 6 and the whole tournament 30.
  for (const auto& game : games) {
    const int first = game[0];
    const int second = game[1];
    if (goals[at(first)] > goals[at(second)]) {
      c.points[at(first)] += 2;
    } else if (goals[at(first)] < goals[at(second)]) {
      c.points[at(second)] += 2;
    } else {
      c.points[at(first)] += 1;
      c.points[at(second)] += 1;
    }
  }
}

void tournament_day(Game& g, int day) {
  const DayGames& games = kSchedule[at(day - 1)];
  g.con.cls();
  // TRANSLATORS: %1$s is the day's number, printed with a blank on each side.
  g.con.print_message_line(tr("Ja Mestarien liigan %1$s ottelut ovat:"),
                           {num(static_cast<float>(day))});
  g.con.print_line();
  g.con.color(12);
  for (const auto& game : games) {
    print_pairing(g, game);
    g.con.newline();
  }
  g.con.print_line();
  g.con.color(8);
  (void)g.con.input_text(tr("Return peluuttaa ottelut!"), false);

  std::array<float, 7> goals{};
  play_day(g, games, goals);

  g.con.cls();
  g.con.print_line(tr("Ja tulokset ovat..."));
  g.con.print_line();
  g.con.color(12);
  for (const auto& game : games) {
    print_pairing(g, game);
    g.con.print_number_pair_in_next_zone(goals[at(game[0])], " - ", goals[at(game[1])]);
    g.con.newline();
  }
  g.con.print_line();
  g.con.color(8);
  rank(g.s.tournament);
  print_standing(g);
  g.con.print_line();
  g.con.color(8);
  (void)g.con.input_text(tr("Returnia..."), false);
}

}  // namespace

void champions_tournament(Game& g) {
  GameState& s = g.s;
  ChampionsTournamentTables& c = s.tournament;
  draw_field(g);

  g.con.cls();
  g.con.color(14);
  g.con.print_line(tr("HUOMIO! NYT ALKAA TITAANIEN TAISTO, MESTARIEN LIIGA!"));
  // The honour line and its empty line come before the wait: the first tournament day clears
  // the screen at once. Without it the wait follows the title directly.
  if (c.own_takes_part == 1) {
    g.con.print_line();
    g.con.print_line(tr("Mestareina joukkueellasi on kunnia edustaa Pekkalandiaa!"));
    g.con.wait_return();
  } else {
    g.con.wait_return();
    g.con.print_line();
  }

  for (int day = 1; day <= kDays; ++day) {
    tournament_day(g, day);
  }

  g.con.cls();
  g.con.print_line(tr("JA LOPULLINEN TILANNE ON:"));
  print_standing(g);
  g.con.print_line();
  g.con.color(8);
  const int placing = to_index(c.placing[1]);
  if (c.own_takes_part == 1) {
    s.money += kParticipationMoney;
    const PlacingPrize& prize = kPrizes[at(placing - 1)];
    g.con.print_line(tr(prize.message));
    s.money += prize.money;
  } else if (c.champion_slot >= 1) {
    s.league.strength[at(to_index(c.champion_slot))] += static_cast<float>(32 - 2 * placing);
  }
  g.con.wait_return();
}

}  // namespace rl
