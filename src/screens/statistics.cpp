/*
 * Draws the statistics menu and the screens behind it, and derives the career counts and the
 * experience line from the game state, which is only read. One table of history lists drives the
 * menu headings, the choice of screen, the printed lists and the counts, so these stay in step.
 * The menu loop clears, prints, asks and opens the chosen screen, then starts again until the
 * answer is empty. Counts are worked out afresh from the season arrays at each call instead of
 * being stored.
 */
#include "screens/statistics.h"

#include <array>
#include <string_view>

#include "platform/numbers.h"

namespace rl {

namespace {

using History = GameState::BySeason<std::string>;

// The two member pointers select a pair of GameState arrays, both indexed by season number from 1,
// so the same code can print and count whichever list it is given.
struct HistoryList {
  std::string_view choice;
  std::string_view heading;
  int heading_color;
  std::string_view line_text;  // "%1$s" the season, "%2$s" the club
  History GameState::*entries;
  History GameState::*own_marks;
};

// The order matters twice: the menu prints the headings in it, and career_counts picks rows by
// index. Swapping the last two rows alone would count relegations as promotions. N_ only marks a
// text for translation; tr looks it up when it is printed.
const std::array<HistoryList, 5> kLists{{
    {"1", N_("1. Mestarit kautta aikojen"), 14, N_("%1$s. kauden mestari oli: %2$s"),
     &GameState::champion_by_season, &GameState::own_champion_mark},
    {"2", N_("2. Runkosarjan voittajat kautta aikojen"), 4,
     N_("%1$s. kauden runkosarjan voittaja oli: %2$s"), &GameState::regular_winner_by_season,
     &GameState::own_regular_winner_mark},
    {"3", N_("3. Hopeajoukkueet kautta aikojen"), 7, N_("%1$s. kauden hopeajoukkue oli: %2$s"),
     &GameState::silver_by_season, &GameState::own_silver_mark},
    {"4", N_("4. Putoajat kautta aikojen"), 5, N_("%1$s. kauden PUTOAJA oli: %2$s"),
     &GameState::relegated_by_season, &GameState::own_relegated_mark},
    {"5", N_("5. Nousijat kautta aikojen"), 12, N_("%1$s. kauden liiganousija oli: %2$s"),
     &GameState::promoted_by_season, &GameState::own_promoted_mark},
}};

// The line is earned when the number of matches exceeds the threshold; reaching it exactly is not
// enough.
struct Rating {
  float above;
  std::string_view line;
};

// The thresholds must fall from row to row, because experience_rating returns the first one
// exceeded. In rising order everyone above 100 matches would get the line for 100.
constexpr std::array<Rating, 10> kRatings{{
    {1500, N_("Ultimaattinen GURU!")},
    {1200, N_("Huippukokenut, ketkuileva kettu!")},
    {1000, N_("Arvostettu pitkän linjan puurtaja!")},
    {800, N_("Kokenut ammattilainen!")},
    {600, N_("Tarmokas sarjajyrä!")},
    {500, N_("Luotettava puurtaja!")},
    {400, N_("Paikkansa vakiinnuttanut taistelija!")},
    {300, N_("Ehdolla eliittiin!")},
    {200, N_("Lupaava, nuori uskalikko!")},
    {100, N_("Näytön paikkaa etsivä nuori mies!")},
}};

// With whole seasons, 101 is the first that counts as over. In the menu this changes only the
// title and the prompt.
bool game_over(const GameState& s) {
  return s.season > 100;
}

// Seasons 1 .. season - 1 are finished; the game-over screen lists all hundred.
int finished_seasons(const GameState& s) {
  // Season 1 gives 0, so the loops over finished seasons do not run at all; season 8 gives 7. The
  // upper clamp matters because the result bounds the season numbers used as array indices.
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
  // Seasons 20, 40, 60 and 80 pause. The hundredth is left out because the caller's closing wait
  // follows it directly.
  if (season % 20 == 0 && season < kSeasons) {
    g.con.wait_return();
  }
}

// A season's entry of a history list: a club's name, or "EI" for a season without one.
std::string_view history_entry(const std::string& entry) {
  // The view may point into the argument, so that string must outlive its use; show_history_list
  // passes one held in the game state. Only the marker is translated, while club names are printed
  // as stored.
  return entry == "EI" ? std::string_view(tr("EI")) : std::string_view(entry);
}

void show_history_list(Game& g, const HistoryList& list) {
  const GameState& s = g.s;
  g.con.cls();
  for (int season = 1; season <= finished_seasons(s); ++season) {
    // The manager's own seasons stand out in colour 14. The test compares stored texts, so the
    // language of the display does not affect it.
    g.con.color(own_season(s, list, season) ? 14 : 8);
    g.con.print_message_line(tr(list.line_text),
                             {num(static_cast<float>(season)),
                              history_entry((s.*list.entries)[static_cast<size_t>(season)])});
    page_break(g, season);
  }
  g.con.wait_return();
}

// Values are paired with labels by position, and all four are floats, so a caller that swaps two
// of them still compiles and prints wrong figures.
void print_career(Game& g, float games, float wins, float ties, float losses) {
  const std::array<std::pair<std::string_view, float>, 4> rows{{{N_("OTTELUT:   "), games},
                                                                {N_("VOITOT:    "), wins},
                                                                {N_("TASAPELIT: "), ties},
                                                                {N_("TAPPIOT:   "), losses}}};
  for (const auto& [label, value] : rows) {
    g.con.print(tr(label));
    g.con.print_number(value);
    g.con.newline();
  }
}

void show_personal_statistics(Game& g) {
  const GameState& s = g.s;
  // The names bind in the declaration order of CareerCounts. All five are ints, so reordering its
  // fields would mix up the lines below without a compile error.
  const auto [regular_wins, titles, silvers, promotions, relegations] = career_counts(s);

  g.con.cls();
  g.con.color(14);
  g.con.print_line(tr("SM-LIIGA..."));
  g.con.color(8);
  g.con.print_line();
  print_career(g, s.career_league_games, s.career_league_wins, s.career_league_ties,
               s.career_league_losses);
  g.con.print_line();
  g.con.color(14);
  g.con.print_line(tr("DIVISIOONA..."));
  g.con.color(8);
  g.con.print_line();
  print_career(g, s.career_division_games, s.career_division_wins, s.career_division_ties,
               s.career_division_losses);
  g.con.print_line();

  g.con.color(4);
  // The Finnish count takes the same form for one and for more.
  struct Count {
    const char* one;
    const char* more;
    int n;
  };
  const std::array<Count, 5> counts{{
      {NN_("Olet managerina voittanut runkosarjan %1$skertaa.",
           "Olet managerina voittanut runkosarjan %1$skertaa."),
       regular_wins},
      {NN_("Olet managerina voittanut mestaruuden %1$skertaa.",
           "Olet managerina voittanut mestaruuden %1$skertaa."),
       titles},
      {NN_("Olet managerina voittanut hopeaa %1$skertaa.",
           "Olet managerina voittanut hopeaa %1$skertaa."),
       silvers},
      {NN_("Olet managerina noussut liigaan %1$skertaa.",
           "Olet managerina noussut liigaan %1$skertaa."),
       promotions},
      {NN_("Olet managerina pudonnut divisioonaan %1$skertaa.",
           "Olet managerina pudonnut divisioonaan %1$skertaa."),
       relegations},
  }};
  for (const Count& count : counts) {
    // A count of zero prints no line, so achievements the manager has never had are not mentioned.
    if (count.n > 0) {
      g.con.print_message_line(trn(count.one, count.more, static_cast<unsigned long>(count.n)),
                               {num(static_cast<float>(count.n))});
    }
  }

  g.con.print_line();
  g.con.color(14);
  g.con.print_line(tr("ARVIO SINUN KOKEMUSTASOSTASI..."));
  g.con.color(12);
  g.con.print_line(tr(experience_rating(s)));
  g.con.print_line();
  g.con.color(8);
  g.con.wait_return();
}

}  // namespace

CareerCounts career_counts(const GameState& s) {
  // The values follow the field order of CareerCounts, not the order of the menu: titles come
  // second here but are row 0 of the table, and promotions, row 4, come before relegations, row 3.
  return {count_own_seasons(s, kLists[1]), count_own_seasons(s, kLists[0]),
          count_own_seasons(s, kLists[2]), count_own_seasons(s, kLists[4]),
          count_own_seasons(s, kLists[3])};
}

std::string_view experience_rating(const GameState& s) {
  const float matches = s.career_league_games + s.career_division_games;
  for (const Rating& r : kRatings) {
    // With 1200 matches the tests against 1500 and 1200 fail and 1000 is exceeded, so the third
    // line is returned. At 100 or fewer the loop ends and the fallback applies. The text is
    // returned untranslated; the caller passes it through tr.
    if (matches > r.above) {
      return r.line;
    }
  }
  return N_("Keltanokka!");
}

namespace {

void show_season_by_season(Game& g) {
  const GameState& s = g.s;
  g.con.cls();
  for (int season = 1; season <= finished_seasons(s); ++season) {
    const SeasonRecord& r = s.season_record[static_cast<size_t>(season)];
    // The stored text is compared with its two trailing blanks and before translation. Dropping
    // the blanks here would give league seasons the other colour.
    g.con.color(r.series_text == "liiga  " ? 13 : 4);
    g.con.print_number(static_cast<float>(season));
    g.con.print(".");
    g.con.print(r.team_name);
    g.con.print("  ");
    g.con.print(tr(r.series_text.c_str()));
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
    g.con.print_line(tr(r.outcome.c_str()));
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
    // Both sums start from zero on each pass, so the averages shown always match the current
    // strengths. Slots are numbered from 1.
    for (int slot = 1; slot <= kSlots; ++slot) {
      league_sum += s.league.strength[slot];
      division_sum += s.division.strength[slot];
    }
    g.con.color(13);
    g.con.print_line(game_over(s) ? tr("PELISI ON OHI!") : tr("STATISTIIKKA!"));
    g.con.color(8);
    g.con.print_line();
    g.con.color(12);
    g.con.print(tr("Liigajoukkueiden keskimääräinen taito: "));
    g.con.print_number(cint(league_sum / 12));
    g.con.print(tr("Divisioonajoukkueiden keskimääräinen taito: "));
    g.con.print_number(cint(division_sum / 12));
    g.con.newline();
    for (const HistoryList& list : kLists) {
      g.con.color(list.heading_color);
      g.con.print_line(tr(list.heading));
    }
    g.con.color(15);
    g.con.print_line(tr("6. Henkilökohtainen Statistiikka"));
    g.con.color(6);
    g.con.print_line(tr("7. Runkosarjamenestys kausi kaudelta"));
    g.con.print_line();
    g.con.color(8);
    const std::string answer = g.con.input_text(
        game_over(s) ? tr("RETURNilla LOPETAT PELIN!") : tr("RETURNilla pääset päävalikkoon!"));
    // An empty answer is the only way out of the loop.
    if (answer.empty()) {
      return;
    }
    // The choices differ, so at most one list opens. An answer that matches nothing falls through
    // the tests below as well, and the menu is simply drawn again.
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
