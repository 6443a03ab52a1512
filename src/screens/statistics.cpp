#include "screens/statistics.h"

#include <array>
#include <string_view>

#include "platform/numbers.h"

namespace rl {

namespace {

using History = GameState::BySeason<std::string>;

struct HistoryList {
  std::string_view choice;
  std::string_view heading;
  int heading_color;
  std::string_view line_text;
  History GameState::*entries;
  History GameState::*own_marks;
};

const std::array<HistoryList, 5> kLists{{
    {"1", "1. Mestarit kautta aikojen", 14,
     ". kauden mestari oli: ", &GameState::champion_by_season, &GameState::own_champion_mark},
    {"2", "2. Runkosarjan voittajat kautta aikojen", 4, ". kauden runkosarjan voittaja oli: ",
     &GameState::regular_winner_by_season, &GameState::own_regular_winner_mark},
    {"3", "3. Hopeajoukkueet kautta aikojen", 7,
     ". kauden hopeajoukkue oli: ", &GameState::silver_by_season, &GameState::own_silver_mark},
    {"4", "4. Putoajat kautta aikojen", 5,
     ". kauden PUTOAJA oli: ", &GameState::relegated_by_season, &GameState::own_relegated_mark},
    {"5", "5. Nousijat kautta aikojen", 12,
     ". kauden liiganousija oli: ", &GameState::promoted_by_season, &GameState::own_promoted_mark},
}};

struct Rating {
  float above;
  std::string_view line;
};

constexpr std::array<Rating, 10> kRatings{{
    {1500, "Ultimaattinen GURU!"},
    {1200, "Huippukokenut, ketkuileva kettu!"},
    {1000, "Arvostettu pitkän linjan puurtaja!"},
    {800, "Kokenut ammattilainen!"},
    {600, "Tarmokas sarjajyrä!"},
    {500, "Luotettava puurtaja!"},
    {400, "Paikkansa vakiinnuttanut taistelija!"},
    {300, "Ehdolla eliittiin!"},
    {200, "Lupaava, nuori uskalikko!"},
    {100, "Näytön paikkaa etsivä nuori mies!"},
}};

bool game_over(const GameState& s) {
  return s.season > 100;
}

// Seasons 1 .. season - 1 are finished; the game-over screen lists all hundred.
int finished_seasons(const GameState& s) {
  const int last = to_index(s.season) - 1;
  return last < 0 ? 0 : (last > kSeasons ? kSeasons : last);
}

// A season is the manager's when his club's mark names the club of the history entry. An
// empty mark never counts, so a season without an entry is nobody's.
bool own_season(const GameState& s, const HistoryList& list, int season) {
  const auto i = static_cast<size_t>(season);
  const std::string& mark = (s.*list.own_marks)[i];
  return !mark.empty() && mark == (s.*list.entries)[i];
}

int count_own_seasons(const GameState& s, const HistoryList& list) {
  int n = 0;
  for (int season = 1; season <= finished_seasons(s); ++season) {
    n += own_season(s, list, season) ? 1 : 0;
  }
  return n;
}

// The long lists stop after every twentieth season so that none scrolls out unread.
void page_break(Game& g, int season) {
  if (season % 20 == 0 && season < kSeasons) {
    g.con.wait_return();
  }
}

void show_history_list(Game& g, const HistoryList& list) {
  const GameState& s = g.s;
  g.con.cls();
  for (int season = 1; season <= finished_seasons(s); ++season) {
    g.con.color(own_season(s, list, season) ? 14 : 8);
    g.con.print_number(static_cast<float>(season));
    g.con.print(list.line_text);
    g.con.print_line((s.*list.entries)[static_cast<size_t>(season)]);
    page_break(g, season);
  }
  g.con.wait_return();
}

void print_career(Game& g, float games, float wins, float ties, float losses) {
  const std::array<std::pair<std::string_view, float>, 4> rows{{{"OTTELUT:   ", games},
                                                                {"VOITOT:    ", wins},
                                                                {"TASAPELIT: ", ties},
                                                                {"TAPPIOT:   ", losses}}};
  for (const auto& [label, value] : rows) {
    g.con.print(label);
    g.con.print_number(value);
    g.con.newline();
  }
}

void show_personal_statistics(Game& g) {
  const GameState& s = g.s;
  const auto [regular_wins, titles, silvers, promotions, relegations] = career_counts(s);

  g.con.cls();
  g.con.color(14);
  g.con.print_line("SM-LIIGA...");
  g.con.color(8);
  g.con.print_line();
  print_career(g, s.career_league_games, s.career_league_wins, s.career_league_ties,
               s.career_league_losses);
  g.con.print_line();
  g.con.color(14);
  g.con.print_line("DIVISIOONA...");
  g.con.color(8);
  g.con.print_line();
  print_career(g, s.career_division_games, s.career_division_wins, s.career_division_ties,
               s.career_division_losses);
  g.con.print_line();

  g.con.color(4);
  const std::array<std::pair<std::string_view, int>, 5> counts{{
      {"Olet managerina voittanut runkosarjan ", regular_wins},
      {"Olet managerina voittanut mestaruuden ", titles},
      {"Olet managerina voittanut hopeaa ", silvers},
      {"Olet managerina noussut liigaan ", promotions},
      {"Olet managerina pudonnut divisioonaan ", relegations},
  }};
  for (const auto& [text, n] : counts) {
    if (n > 0) {
      g.con.print(text);
      g.con.print_number(static_cast<float>(n));
      g.con.print_line("kertaa.");
    }
  }

  g.con.print_line();
  g.con.color(14);
  g.con.print_line("ARVIO SINUN KOKEMUSTASOSTASI...");
  g.con.color(12);
  g.con.print_line(experience_rating(s));
  g.con.print_line();
  g.con.color(8);
  g.con.wait_return();
}

}  // namespace

CareerCounts career_counts(const GameState& s) {
  return {count_own_seasons(s, kLists[1]), count_own_seasons(s, kLists[0]),
          count_own_seasons(s, kLists[2]), count_own_seasons(s, kLists[4]),
          count_own_seasons(s, kLists[3])};
}

std::string_view experience_rating(const GameState& s) {
  const float matches = s.career_league_games + s.career_division_games;
  for (const Rating& r : kRatings) {
    if (matches > r.above) {
      return r.line;
    }
  }
  return "Keltanokka!";
}

namespace {

void show_season_by_season(Game& g) {
  const GameState& s = g.s;
  g.con.cls();
  for (int season = 1; season <= finished_seasons(s); ++season) {
    const SeasonRecord& r = s.season_record[static_cast<size_t>(season)];
    g.con.color(r.series_text == "liiga  " ? 13 : 4);
    g.con.print_number(static_cast<float>(season));
    g.con.print(".");
    g.con.print(r.team_name);
    g.con.print("  ");
    g.con.print(r.series_text);
    g.con.print_number(r.wins);
    g.con.print_number(r.ties);
    g.con.print_number(r.losses);
    g.con.print_number(r.goals_for);
    g.con.print("-");
    g.con.print_number(r.goals_against);
    g.con.print_number(r.points);
    g.con.next_zone();
    g.con.print_number(r.position);
    g.con.print_number(r.strength);
    g.con.print_line(r.outcome);
    page_break(g, season);
  }
  g.con.wait_return();
}

}  // namespace

void show_statistics(Game& g) {
  for (;;) {
    const GameState& s = g.s;
    g.con.cls();
    float league_sum = 0;
    float division_sum = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      league_sum += s.league.strength[slot];
      division_sum += s.division.strength[slot];
    }
    g.con.color(13);
    g.con.print_line(game_over(s) ? "PELISI ON OHI!" : "STATISTIIKKA!");
    g.con.color(8);
    g.con.print_line();
    g.con.color(12);
    g.con.print("Liigajoukkueiden keskimääräinen taito: ");
    g.con.print_number(cint(league_sum / 12));
    g.con.print("Divisioonajoukkueiden keskimääräinen taito: ");
    g.con.print_number(cint(division_sum / 12));
    g.con.newline();
    for (const HistoryList& list : kLists) {
      g.con.color(list.heading_color);
      g.con.print_line(list.heading);
    }
    g.con.color(15);
    g.con.print_line("6. Henkilökohtainen Statistiikka");
    g.con.color(6);
    g.con.print_line("7. Runkosarjamenestys kausi kaudelta");
    g.con.print_line();
    g.con.color(8);
    const std::string answer = g.con.input_text(game_over(s) ? "RETURNilla LOPETAT PELIN!"
                                                             : "RETURNilla pääset päävalikkoon!");
    if (answer.empty()) {
      return;
    }
    for (const HistoryList& list : kLists) {
      if (answer == list.choice) {
        show_history_list(g, list);
      }
    }
    if (answer == "6") {
      show_personal_statistics(g);
    } else if (answer == "7") {
      show_season_by_season(g);
    }
  }
}

}  // namespace rl
