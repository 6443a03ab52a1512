/*
 * Runs the last round of the post-season: the league final and the qualification final, played
 * side by side, each to four wins. choose_finalists fills both finals tables from the finished
 * semi-finals, play_finals shows the preview and loops over the game days, and crown_champion
 * records the season's results and pays the championship bet. They share the post-season record in
 * the game state, where place 1 of a finals table is the club with the lower semi-final position.
 */
#include "postseason/finals.h"

#include "platform/numbers.h"
#include "postseason/play_offs.h"

namespace rl {

namespace {

// Semi-finals are 1 v 4 and 2 v 3; the winner with the lower position gets home advantage.
void pick_finalists(const BracketTable<4>& semis, BracketTable<2>& finals) {
  // A semi-final is won at 3 wins. Only positions 1 and 2 are tested, so the semi-finals must be
  // over: with 1 still at 2 wins, 4 would be taken as the winner.
  const int first = semis.wins[1] >= 3 ? 1 : 4;
  const int second = semis.wins[2] >= 3 ? 2 : 3;
  // If 4 beats 1 and 2 beats 3, first is 4 and second is 2, so club 2 goes to place 1 of the final
  // and club 4 to place 2. Names and strengths are copied; the win counts are not touched.
  const int better = first < second ? first : second;
  const int other = first < second ? second : first;
  finals.name[1] = semis.name[better];
  finals.strength[1] = semis.strength[better];
  finals.name[2] = semis.name[other];
  finals.strength[2] = semis.strength[other];
}

void print_final_status(Game& g, const BracketTable<2>& t) {
  g.con.print_items({t.name[1], " - ", t.name[2]});
  g.con.print_number_pair_in_next_zone(t.wins[1], " - ", t.wins[2]);
  g.con.newline();
}

// Unsigned, for indexing the by-season tables, so a caller that wants the season before must first
// check that this is above 0.
size_t this_season(const Game& g) {
  return static_cast<size_t>(season_index(g.s));
}

}  // namespace

// Must run before play_finals, whose preview already reads the names and strengths set here.
void choose_finalists(Game& g) {
  PostSeasonRecord& p = g.s.post;
  pick_finalists(p.league_semis, p.league_finalists);
  pick_finalists(p.qualification_semis, p.qualification_finalists);
}

void finals_preview(Game& g) {
  const GameState& s = g.s;
  const PostSeasonRecord& p = s.post;
  const BracketTable<2>& lf = p.league_finalists;
  const BracketTable<2>& qf = p.qualification_finalists;
  const BracketTable<4>& qs = p.qualification_semis;
  const BracketTable<6>& ds = p.division_seeds;

  g.con.cls();
  // Picks the rival manager named below. The number is drawn even when the player's own club is in
  // that place and the name goes unused, so the later draws stay the same either way.
  const int m = to_index(cint(g.rng.rnd() * 9) + 1);
  g.con.print_line(
      tr("Ilmassa on jännitystä, finaalijoukkueet ovat viimein pitkän kauden jälkeen"));
  g.con.print_line(tr("selvillä!"));
  g.con.print_message_line(tr("Kotiedun finaalisarjaan saa %1$s,"), {lf.name[1]});
  // Compares strength, not position: the club with home advantage is called the underdog at 180
  // against 210 and the favourite at 210 against 180. With equal strengths neither line is
  // printed.
  if (lf.strength[1] < lf.strength[2]) {
    g.con.print_line(tr("mutta joukkue lähteekin altavastaajana mukaan ja tarvitsee etua."));
  } else if (lf.strength[1] > lf.strength[2]) {
    g.con.print_line(tr("joka lähtee ennakkosuosikkina tuleviin otteluihin!"));
  }
  g.con.print_message_line(tr("Toinen Ravo-liigan loppuottelija on %1$s, jonka manageri "),
                           {lf.name[2]});
  if (is_own_club(g, kLeague, lf.name[2])) {
    g.con.print_message_line(tr("%1$s on piiskannut hyvään vauhtiin."), {s.manager_name});
  } else {
    g.con.print_message_line(tr("%1$s on piiskannut hyvin vauhtiin kuluvalla kaudella!"),
                             {s.manager_names[static_cast<size_t>(m)]});
  }
  g.con.print_line();

  // Reaching the final already earns the player's club an outcome. A league finalist is marked
  // HOPEA here, and crown_champion sets KULTA if it wins; crown_champion sets no outcome for the
  // loser, so this mark has to be made before the games.
  for (int i = 1; i <= 2; ++i) {
    if (is_own_club(g, kLeague, lf.name[i])) {
      set_season_outcome(g, N_("HOPEA"));
    }
    if (is_own_club(g, kDivision, qf.name[i])) {
      set_season_outcome(g, N_("karsinnan finaali"));
    }
  }

  g.con.print_line();
  g.con.print_message_line(tr("Nousukarsinnan finaalissa kohtaavat %1$s ja %2$s"),
                           {qf.name[1], qf.name[2]});
  // Position 1 of the qualification semi-finals is the league's club. As pick_finalists puts the
  // lower position first, that club stands in place 1 of the final whenever it got through.
  if (qf.name[1] == qs.name[1]) {
    g.con.print_message_line(tr("%1$s:lla on takana kova kausi liigassa, ja voisi olettaa"),
                             {qf.name[1]});
    g.con.print_line(tr("kokemuksen liigatahdista antavan heille edun haastajaa vastaan."));
  }
  // Another club in place 1 means that the league's club lost its semi-final to position 4.
  if (qf.name[1] == qs.name[2] || qf.name[1] == qs.name[3] || qf.name[1] == qs.name[4]) {
    g.con.print_message_line(tr("Liigassa pelannut %1$s ei ole enää mukana."), {qs.name[1]});
    g.con.print_message_line(tr("Kotiedun finaaliin saa siten %1$s"), {qf.name[1]});
  }
  // Position 4 reaches the final only by beating position 1, which is why the message can name
  // qs.name[1] as the club it knocked out. It always has place 2, since its opponent comes from
  // position 2 or 3.
  if (qf.name[2] == qs.name[4]) {
    g.con.print_message_line(tr("%1$s:n niputtanut %2$s lähtee todella nälkäisenä finaaliin!"),
                             {qs.name[1], qf.name[2]});
  }
  for (int i = 1; i <= 2; ++i) {
    if (qf.name[i] == ds.name[1]) {
      g.con.print_message_line(tr("Divarin runkosarjan voittanut %1$s katselee myös himokkaasti"),
                               {qf.name[i]});
      g.con.print_line(tr("liigan suuntaan."));
    }
  }
  for (int i = 1; i <= 2; ++i) {
    if (qf.name[i] == ds.name[5]) {
      g.con.print_message_line(tr("Divarissa kovin keskinkertaisesti pärjännyt %1$s on yllättänyt"),
                               {qf.name[i]});
      g.con.print_line(tr("kaikki jyräämällä vastuttamattomasti tietänsä ylemmälle sarjatasolle."));
    }
  }
  if (qf.name[2] == ds.name[6]) {
    g.con.print_message_line(tr("Viimeisenä divarin jatkopeleihin ponnistanut %1$son härän"),
                             {qf.name[2]});
    g.con.print_line(tr("vimmalla raivannut vastustajansa pois alta. Miten käynee nyt?"));
  }
  g.con.print_line();
  g.con.color(12);
  (void)g.con.input_text(tr("Returnia..."), false);
}

void play_finals(Game& g) {
  constexpr BracketStage kStage = BracketStage::Final;
  PostSeasonRecord& p = g.s.post;
  finals_preview(g);
  // Both series start open and the day counter at 1. The loop ends only on these two flags, so if
  // both were still set from before, a champion would be crowned without a game.
  p.game_number = 1;
  p.league_decided[1] = 0;
  p.qualification_decided[1] = 0;
  // The views are taken once for the whole series. Wins added through them are the ones that
  // print_final_status and crown_champion read from the record.
  const BracketView league = league_bracket(g, kStage);
  const BracketView qual = qualification_bracket(g, kStage);
  for (;;) {
    set_todays_pairs(g, kStage);
    // Tested at the top of the loop, so the last day's standings are shown and acknowledged before
    // crown_champion clears the screen.
    if (p.league_decided[1] != 0 && p.qualification_decided[1] != 0) {
      crown_champion(g);
      return;
    }
    const auto& lp = p.league_pairs[1];
    const auto& qp = p.qualification_pairs[1];
    g.con.cls();
    g.con.print_message_line(tr("JA %1$s. OTTELUT FINAALISARJOISSA OVAT:"), {num(p.game_number)});
    g.con.print_line();
    g.con.color(12);
    // A decided series drops out of the day's list, results and win count while the other goes on:
    // at 4-1 in the league and 3-2 in the qualification after five days, only the qualification
    // final is listed on the sixth.
    if (p.league_decided[1] == 0) {
      g.con.print_items({league.name[lp[0]], " - ", league.name[lp[1]]});
      g.con.newline();
    }
    g.con.color(4);
    if (p.qualification_decided[1] == 0) {
      g.con.print_items({qual.name[qp[0]], " - ", qual.name[qp[1]]});
      g.con.newline();
    }
    g.con.print_line();
    g.con.color(12);
    (void)g.con.input_text(tr("RETURNIA PELATAKSESI..."), false);

    play_bracket_games(g, kStage);

    g.con.print_line();
    g.con.color(12);
    // The flags still have their values from the start of the day. They change only after the wins
    // are counted, so the deciding game is printed and counted too.
    if (p.league_decided[1] == 0) {
      print_game_result(g, league, lp[0], lp[1], p.league_game.goals.data());
    }
    g.con.color(4);
    if (p.qualification_decided[1] == 0) {
      print_game_result(g, qual, qp[0], qp[1], p.qualification_game.goals.data());
    }
    if (p.league_decided[1] == 0) {
      const auto& goals = p.league_game.goals;
      // The pair's numbers are places in the finals table and index goals and wins alike: with the
      // pair 2, 1 and goals of 3 for place 2 and 5 for place 1, place 1 gets the win. Equal goals
      // would count for the second club of the pair.
      league.wins[goals[lp[0]] > goals[lp[1]] ? lp[0] : lp[1]] += 1;
    }
    if (p.qualification_decided[1] == 0) {
      const auto& goals = p.qualification_game.goals;
      qual.wins[goals[qp[0]] > goals[qp[1]] ? qp[0] : qp[1]] += 1;
    }

    g.con.print_line();
    g.con.color(12);
    g.con.print_line(tr("JA TILANTEET FINAALISARJOISSA OVAT:"));
    g.con.print_line();
    g.con.color(12);
    print_final_status(g, p.league_finalists);
    g.con.color(4);
    print_final_status(g, p.qualification_finalists);
    // Either club's fourth win closes the series. The count then stays as it is, and
    // crown_champion relies on it to tell who won.
    if (league.wins[1] >= 4 || league.wins[2] >= 4) {
      p.league_decided[1] = 1;
    }
    if (qual.wins[1] >= 4 || qual.wins[2] >= 4) {
      p.qualification_decided[1] = 1;
    }
    g.con.print_line();
    g.con.color(12);
    (void)g.con.input_text(tr("Returnia..."));
    p.game_number += 1;
  }
}

// Expects both finals to be over: with place 1 short of 4 wins, place 2 is taken as the winner.
// Call it once a season, as each call pays a winning bet again.
void crown_champion(Game& g) {
  GameState& s = g.s;
  const PostSeasonRecord& p = s.post;
  const size_t season = this_season(g);
  g.con.color(13);
  const int champion = p.league_finalists.wins[1] >= 4 ? 1 : 2;
  const int qualifier = p.qualification_finalists.wins[1] >= 4 ? 1 : 2;
  const std::string& champion_name = p.league_finalists.name[static_cast<size_t>(champion)];
  // The places are 1 and 2, so 3 minus the champion's place gives the other one: 3 - 1 = 2 and 3 -
  // 2 = 1.
  const std::string& silver_name = p.league_finalists.name[static_cast<size_t>(3 - champion)];
  // league_news finds the medal clubs by comparing names with these entries, so they have to be
  // written before the news is run.
  s.champion_by_season[season] = champion_name;
  s.silver_by_season[season] = silver_name;
  s.qualification_winner_by_season[season] =
      p.qualification_finalists.name[static_cast<size_t>(qualifier)];

  g.con.cls();
  g.con.print_message_line(tr("JA RAVO-LIIGAN MESTARI ON...%1$s"), {champion_name});
  const bool own_champion = is_own_club(g, kLeague, champion_name);
  const bool own_silver = is_own_club(g, kLeague, silver_name);
  if (own_champion) {
    set_season_outcome(g, N_("KULTA"));
  }
  // In the first season the previous entry is the empty entry 0, which names no club.
  if (season > 0 && s.champion_by_season[season - 1] == champion_name) {
    g.con.print_line(tr("joka voitti mestaruuden myös viime kaudella!!"));
  }
  if (own_champion) {
    s.own_champion_mark[season] = champion_name;
  }
  // Looks the champion up by name in the league table, as its place in the final does not tell its
  // regular-season position.
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (s.league.name[slot] == champion_name && to_index(s.league.position[slot]) == 1) {
      g.con.print_line(tr("Mestarijoukkue voitti myös runkosarjan!"));
    }
  }
  g.con.print_message_line(tr("TOISEKSI JÄI...%1$s"), {silver_name});
  if (own_champion) {
    g.con.print_line(tr("LLLOISTAVAA! Johtokunta onnittelee mestaruudesta!"));
  } else if (own_silver) {
    g.con.print_line(tr("LLLOISTAVAA! Johtokunta onnittelee hopeatilasta!"));
    s.own_silver_mark[season] = silver_name;
  }
  // The range test comes before the name is read, since a number outside 1 to kSlots must not
  // index the table. A stake of 1000 at odds of 3.5 adds 3500 to the money.
  const int bet_slot = to_index(s.champion_bet_team);
  if (bet_slot >= 1 && bet_slot <= kSlots &&
      s.league.name[static_cast<size_t>(bet_slot)] == champion_name && s.champion_bet_stake > 0) {
    const float winnings =
        s.champion_bet_odds[static_cast<size_t>(bet_slot)] * s.champion_bet_stake;
    g.con.color(15);
    g.con.print_message_line(tr("VOITIT MESTARUUSVEIKKAUKSESSA! VOITTOSUMMASI ON %1$s"),
                             {num(winnings)});
    s.money += winnings;
    g.con.color(8);
  }
  g.con.print_line();
}

}  // namespace rl
