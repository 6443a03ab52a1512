/*
 * Runs the post-season from the final tables to the flag that asks for a new season.
 * run_post_season shows the tables and the summary, records the own club's season, seeds the
 * brackets, plays the three rounds, settles the qualification and prints the news. The order
 * matters, because the steps pass results on through the game state: the summary changes form and
 * money, the record must exist before outcomes are written into it, and the exchange of clubs has
 * to wait until the old places have been read.
 */
#include "postseason/post_season.h"

#include "platform/numbers.h"
#include "postseason/finals.h"
#include "postseason/news.h"
#include "postseason/play_offs.h"
#include "postseason/qualification.h"
#include "screens/standings.h"

namespace rl {

namespace {

int own_place(const GameState& s) {
  return to_index(
      team_table(s, to_index(s.own_series)).position[static_cast<size_t>(own_slot_index(s))]);
}

// The own club's regular season as it stood before any post-season change.
void record_season(Game& g) {
  GameState& s = g.s;
  const TeamTable& t = own_table(s);
  const auto slot = static_cast<size_t>(own_slot_index(s));
  SeasonRecord& r = s.season_record[static_cast<size_t>(season_index(s))];
  // Empties the entry first, so no outcome text from earlier use of it survives. Outcomes must
  // therefore be set after this function has run.
  r = SeasonRecord{};
  r.series_text = to_index(s.own_series) == kLeague ? N_("liiga  ") : N_("div.   ");
  r.team_name = t.name[slot];
  r.goals_for = t.goals_for[slot];
  r.goals_against = t.goals_against[slot];
  r.points = t.points[slot];
  r.position = t.position[slot];
  r.strength = t.strength[slot];
  r.wins = t.wins[slot];
  r.ties = t.ties[slot];
  r.losses = t.losses[slot];
}

template <int N>
bool is_seeded(const BracketTable<N>& seeds, const std::string& name) {
  // Entry 0 of a bracket table is unused, so the names run from 1 to N.
  for (int i = 1; i <= N; ++i) {
    if (seeds.name[static_cast<size_t>(i)] == name) {
      return true;
    }
  }
  return false;
}

// Wins of an earlier post-season would spoil the new one: a club still holding 3 would have its
// series marked decided after the first game day and would be picked as a winner.
void clear_series_wins(PostSeasonRecord& p) {
  p.league_seeds.wins.fill(0);
  p.division_seeds.wins.fill(0);
  p.league_semis.wins.fill(0);
  p.qualification_semis.wins.fill(0);
  p.league_finalists.wins.fill(0);
  p.qualification_finalists.wins.fill(0);
}

}  // namespace

// More than a screen: it also changes training form, match day and possibly money, so it must run
// once per post-season, and before seed_play_offs reads the form.
void season_summary(Game& g) {
  GameState& s = g.s;
  // settle_qualification sets this only when a division club goes up, so 0 stands for no
  // promotion.
  s.promoted_slot = 0;
  if (s.christmas_cup == 1) {
    s.training_form -= 4;
  }
  s.match_day += 1;
  g.con.cls();
  g.con.color(8);

  const bool league = to_index(s.own_series) == kLeague;
  const bool division = to_index(s.own_series) == kDivision;
  const int place = own_place(s);
  const bool play_offs = league && place >= 1 && place <= 8;
  const bool promotion_play_offs = division && place >= 1 && place <= 6;
  const bool peak = s.strategy_peak == 1;
  const bool all_in = s.strategy_all_in == 1;
  // Prints a message if its condition holds. Several can apply at once, so the order of the calls
  // is the order on the screen.
  auto line = [&](bool condition, std::string_view text) {
    if (condition) {
      g.con.print_line(tr(text));
    }
  };
  line(play_offs, N_("Olemme Play-Offeissa mukana!"));
  line(promotion_play_offs, N_("Olemme Nousukarsinta-Playoffeissa mukana!"));
  line(play_offs && peak, N_("Ja lisäksi olemme MAHTAVASSA VIREESSÄ!!"));
  line(league && place == 12 && peak,
       N_("Kuntomme on surkean kauden jälkeen viimein kohdallaan!!"));
  line(play_offs && all_in, N_("...mutta pelaajamme ovat TÄYSIN PUHKI!"));
  line(league && s.boom_league == 1, N_("Kaupungissamme vallitsee JÄÄKIEKKOBUUMI!"));
  line(promotion_play_offs && peak, N_("Ja lisäksi olemme MAHTAVASSA VIREESSÄ!!"));
  line(promotion_play_offs && all_in, N_("...mutta pelaajamme ovat TÄYSIN PUHKI!"));
  line(division && s.boom_division == 1, N_("Kaupungissamme vallitsee JÄÄKIEKKOBUUMI!"));
  if (league && place >= 9 && place <= 11) {
    g.con.print_line(tr("Emme itse päässeet Play-Offeihin tänä vuonna, mutta"));
    g.con.print_line(tr("muiden osalta pelit jatkuvat yhä!"));
  }
  line(league && place == 12,
       N_("Joudumme osallistumaan hermojaraastavaan liigakarsintaan! AARGH!"));
  if (division && place == 1) {
    g.con.print_line(tr("Lisäksi voitimme divisioonan runkosarjan!"));
    // Paid for winning the division's regular season, whatever happens in the play-offs.
    s.money += 200000;
  }
  line(division && place >= 2 && place <= 12, N_("Divisioonassa olimme ja pysymme!"));
}

void run_post_season(Game& g) {
  GameState& s = g.s;
  g.rng.reseed_from_clock();
  show_league_table(g);
  show_division_table(g);
  season_summary(g);
  const auto season = static_cast<size_t>(season_index(s));
  // Read while the club still has its regular-season slot and place.
  if (to_index(s.own_series) == kLeague && own_place(s) == 1) {
    s.own_regular_winner_mark[season] = own_team_name(s);
  }
  record_season(g);
  seed_play_offs(g);
  clear_series_wins(s.post);
  show_pairings(g);
  const std::string& own = own_team_name(s);
  // Clubs outside the seeds get no outcome here; the league's 12th gets one from
  // settle_qualification.
  if (to_index(s.own_series) == kLeague && is_seeded(s.post.league_seeds, own)) {
    set_season_outcome(g, N_("1/4f."));
  } else if (to_index(s.own_series) == kDivision && is_seeded(s.post.division_seeds, own)) {
    set_season_outcome(g, N_("karsinta 1/4f."));
  }
  g.con.color(12);
  (void)g.con.input_text(tr("Returnia...."), false);
  play_quarter_finals(g);
  play_semi_finals(g);
  play_finals(g);
  // Needs this season's qualification winner in the history, and may swap two clubs between the
  // series, so it follows the last game.
  settle_qualification(g);
  g.con.print_line();
  league_news(g);
  division_news(g);
  // start_season sets this back to 0.
  s.new_season_pending = 1;
}

}  // namespace rl
