/*
 * Each event here tells a story, asks the manager a question and applies the outcome straight to
 * the game state: money, morale, club strengths, names or a temporary modifier. Guards and the
 * draw of another club come before the story, so the text can name the club. The events differ in
 * how they treat an answer they do not know: some ask again, some let it pass without effect, and
 * some count it as one of the choices. Both job offers end in take_job, which moves the manager to
 * another club.
 */
#include "events/decision_events.h"

#include <string>
#include <string_view>

#include "events/event_kit.h"
#include "platform/numbers.h"
#include "screens/arena_name.h"

namespace rl::events {

// These events set no club modifier, so another club can always be drawn: draw_club never
// comes back empty here.

namespace {

constexpr std::string_view kVelto = "Velto HT";

// The stories and questions, one printed line each.
constexpr std::string_view kCarFactoryStory[] = {
    N_("Autotehdas VELTOMOBILES ehdottaa yhteistyötä!"),
    N_("Jos joukkueen nimeksi muutetaan 'veltoHT', sponsoroivat he"),
    N_("joukkuetta NELJÄLLÄ MILJOONALLA pekalla!"), N_("Suostutko? (k,e)")};

constexpr std::string_view kArrestStory[] = {
    N_("Poliisi soittaa kotiisi yöllä. Tähtipuolustaja Topi Varjola on narahtanut"),
    N_("yöllä Ravopoliksen keskustassa auton ratista huumepöllyssä."),
    N_("Sinulla on 2 mahdollisuutta..."), N_("1. sanoudut irti koko hommasta"),
    N_("2. tuet pelaajaa, maksat hänen vieroituksensa ja oikeudenkäyntinsä.")};

constexpr std::string_view kAgentStory[] = {
    N_("Venäjän agenttisi soittaa ja tarjoaa 'huippupelaajaa' Moskovan ZSKA:sta."),
    N_("Et tiedä mitään hänen tasostaan, mutta hintakin on vain 40000 pekkaa."),
    N_("Päätös täytyy tehdä heti, otatko riskin??? (k,e)")};

constexpr std::string_view kCasinoStory[] = {
    N_("Olet eräänä iltana kasinolla. Yht'äkkiä ääni päässäsi sanoo:"),
    N_("'Laita 150000 pekkaa joukkueen kassasta peliin, niin voitto on sinun!'"),
    N_("Otatko riskin? (k,e)")};

constexpr std::string_view kTaxEvasionQuestion[] = {
    N_("veroja. Julkistatko tiedon, vaikka samalla on riski että omat vilppisi tu-"),
    N_("levat julkisuuteen...Tieto ajaisi todennäköisesti joukkueen konkurssiin."), N_("k,e ...?")};

constexpr std::string_view kStarQuestion[] = {
    N_("Siirtosumma on pienehkö 200000 pekkaa, ja pelaajan voima on 15."),
    N_("Ostatko Venkulan? (k,e)")};

constexpr std::string_view kVoodooStory[] = {
    N_("Haitilta saapunut tumma mies lupaa tuplata joukkueesi voiman 100000"),
    N_("pekalla. Maksatko? (k,e)")};

constexpr std::string_view kLoanStory[] = {
    N_("Tarmo Vettenranta, tunnettu maalivahti, haluaisi tulla joukkueeseesi"),
    N_("pelaamaan 3 ottelun ajaksi, kun Elitserienissä peliaikaa ei siunaannu."),
    N_("Otatko Tarmon mukaan? (k/e)")};

constexpr std::string_view kInterviewStory[] = {
    N_("Huippupelaajanne on Tiina Kasurin ohjelmassa haastattelussa."),
    N_("Hän ryöpyttää jostain syystä useita kanssapelaajiaan, valmentajaa"),
    N_("ja koko organisaatiota. Kaikki saavat osansa."), N_("Miten rankaiset pelaajaa?"),
    N_("(s)akko, (e)i mitään vaiko (p)elikielto 3 ottelun ajaksi ??")};

constexpr std::string_view kRevoltLines[] = {
    N_("Seuraus: KAPINA!!! Kaikki kaatuu päälle, johtokunta kokoontuu, pelaajat"),
    N_("lopettavat protestina harjoituksen, fanit buuavat sinulle."),
    N_("Muutama pelaaja lopettaa uransakin.")};

constexpr std::string_view kRaiseStory[] = {
    N_("Ykkösmaalivahtinne Jorma Haukila haluaa 150.000 pekan palkankorotuksen!"),
    N_("Suostutko? (k/e)")};

constexpr std::string_view kScoutStory[] = {
    N_("NHL-seura Florida Panthersin kykyjenetsijä ehdottaa:"),
    N_("Eestiläinen pakki Aado-Peeter Kask kiinnostaa heitä, mutta he haluavat"),
    N_("ensin nähdä hänen taitonsa. Suostutko ottamaan Kaskin joukkueeseen, kun"),
    N_("Panthers maksaisi joukkueellenne 6 ottelun koeajasta 150.000? (k/e)")};

constexpr std::string_view kBreweryStory[] = {
    N_("Suuri olutpanimo on halukas sponsoroimaan joukkuettasi!"),
    N_("Se maksaisi 800.000 pekkaa, jos hallin nimi muutettaisi"),
    N_("'Otso-Halli'ksi. Otatko tarjouksen vastaan? (k,e)")};

constexpr std::string_view kFixingQuestion[] = {
    N_("jos 'järjestät' joukkueesi tappion seuraavassa ottelussa."),
    N_("Suostutko sopupeliin? (k/e)")};

// Either outcome of the car factory's offer leaves this name on a club, so the offer is not made
// again while that club is in one of the tables. Both are searched, not only the league where the
// name is first given.
bool named_velto_anywhere(const GameState& s) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (s.league.name[slot] == kVelto || s.division.name[slot] == kVelto) {
      return true;
    }
  }
  return false;
}

// The own club takes the sponsor's name, and last season's title goes with it, so that the
// statistics and the champions' tournament still find their champion in it.
void rename_own_club(GameState& s, std::string_view new_name) {
  const int slot = own_slot_index(s);
  const std::string old_name = s.league.name[slot];
  // When season_index gives 0 this is -1: there is no earlier entry, and the cast to size_t below
  // would turn it into a huge index.
  const int last = season_index(s) - 1;
  if (last >= 0) {
    for (auto* history : {&s.champion_by_season, &s.own_champion_mark}) {
      std::string& entry = (*history)[static_cast<size_t>(last)];
      if (entry == old_name) {
        entry = new_name;
      }
    }
  }
  s.league.name[slot] = new_name;
}

// What a new job gives: the club, a fresh budget, an arena level and morale; the streaks,
// the training form and the strategy start again.
struct NewJob {
  // The job offers fill these members by position, so their order matters: {kLeague, slot, 200000,
  // 3 + a, 0} means 200000 in cash, arena level 3 + a and morale 0.
  int series = kLeague;
  int slot = 1;
  float money = 0;
  float arena_level = 0;
  float morale = 0;
};

void take_job(Game& g, const NewJob& job) {
  ask_arena_name(g);
  GameState& s = g.s;
  s.own_series = static_cast<float>(job.series);
  s.own_slot = static_cast<float>(job.slot);
  s.money = job.money;
  s.arena_level = job.arena_level;
  s.loss_streak = 0;
  s.win_streak = 0;
  s.morale = job.morale;
  s.training_form = 0;
  s.strategy_peak = 0;
  s.strategy_all_in = 0;
  // The hockey boom stays with the series it happened in, and its gate bonus with it.
  float& boom = job.series == kLeague ? s.boom_division : s.boom_league;
  // The reference is to the flag of the series not joined: a league job looks at boom_division and
  // leaves boom_league alone. The gate bonus is worked out again only if that flag was 1, so the
  // flag is cleared after the test.
  if (boom == 1) {
    s.gate_adjust = difficulty_gate_adjust(s);
  }
  boom = 0;
  // The new club never answered the Christmas Cup invitation.
  s.christmas_cup = 0;
  // The new club's next game is told against its own points, also when it is played on
  // this same match day.
  s.points_before_day = own_points(s);
}

void job_declined(Game& g, int m) {
  say_message(g, tr("OK, ei sitten. Työhön palkataan %1$s"), {manager(g, m)});
}

}  // namespace

void car_factory_offer(Game& g) {
  GameState& s = g.s;
  if (!own_in_league(g) || named_velto_anywhere(s)) {
    return;
  }
  const int slot = *draw_club(g, {kLeague});
  say_lines(g, kCarFactoryStory);
  std::string answer = ask(g);
  if (s.difficulty == 4) {
    say_lines(g, {N_("Velto muuttaa yht'äkkiä mielipidettään ja sponsoroikin toista joukkuetta!")});
    answer = "e";
  }
  // Only a yes is tested: an empty line or any other text goes on to the refusal below.
  if (is_yes(answer)) {
    rename_own_club(s, kVelto);
    s.money += 4000000;
    s.arena_name = "Velto Center";
    return;
  }
  // Printed before the renaming, so that the message still shows the club's old name.
  say_message(g, tr("Veltomobiles sponsoroi joukkuetta...%1$s"), {club_name(g, kLeague, slot)});
  // Another club's new name leaves the history as it was: last season's champion keeps its
  // old name there, and the champions' tournament finds no club of that name.
  s.league.name[slot] = kVelto;
  s.league.strength[slot] += 40;
}

void star_defenceman_arrested(Game& g) {
  GameState& s = g.s;
  for (;;) {
    say_lines(g, kArrestStory);
    const float choice = ask_number(g);
    if (choice == 1) {
      say_lines(g, {N_("Pelaaja tappaa itsensä seuraavana päivänä!")});
      own_strength(s) -= 5;
      s.morale -= 10;
    }
    if (choice == 2) {
      say_lines(g, {N_("Rahaa kuluu, mutta pelaaja on kiitollinen ja parantaa tasoansa!")});
      own_strength(s) += 4;
      s.money -= 75000;
    }
    // The loop repeats only for 0, which an empty line gives too. A 3 matches neither choice, so
    // it ends the event with nothing changed.
    if (choice != 0) {
      return;
    }
  }
}

void russian_agent_player(Game& g) {
  GameState& s = g.s;
  // The guard doubles as the loop condition. Nothing in the loop changes the series, so once
  // inside only a yes or a no ends it, and any other text brings the story back. The later events
  // written with while work the same way.
  while (own_in_league(g)) {
    say_lines(g, kAgentStory);
    const std::string answer = ask(g);
    if (is_yes(answer)) {
      say_lines(g, {N_("OK!")});
      // Drawn only after a yes: 1 to 9, where each of 2 to 8 is twice as likely as 1 or 9.
      own_strength(s) += static_cast<float>(draw_range(g, 8, 1));
      s.money -= 40000;
      return;
    }
    if (is_no(answer)) {
      say_lines(g, {N_("OK.")});
      return;
    }
  }
}

void casino_voice(Game& g) {
  GameState& s = g.s;
  std::string answer;
  do {
    say_lines(g, kCasinoStory);
    answer = ask(g);
  } while (answer.empty());
  if (is_no(answer)) {
    say_lines(g, {N_("Pelkuri.")});
  }
  if (is_yes(answer)) {
    // With k = 1 the product rounds to 0 or 1, so the result is 1 or 2 with about even chances.
    // The stake is taken only on a loss; a win adds just the 500000, since there is no stake to
    // give back.
    if (draw_range(g, 1, 1) == 1) {
      say_lines(g, {N_("Hävisit. Voi voi sentään...")});
      s.money -= 150000;
    } else {
      say_lines(g, {N_("JESS! Voitit omasi takaisin sekä 500000 pekkaa lisää!")});
      s.money += 500000;
    }
  }
}

void rival_tax_evasion(Game& g) {
  GameState& s = g.s;
  int m = 0;
  // The manager is drawn in the same round as the club, so a rejected club has both drawn again. m
  // keeps the value of the last round, the one that was accepted.
  const int slot = *draw_club(g, {kLeague}, [&] {
    const int drawn = draw_slot(g);
    m = draw_manager(g);
    return drawn;
  });
  std::string answer;
  do {
    say_message(g, tr("Olet saanut tietää, että %1$s:n manageri %2$s on kiertänyt"),
                {club_name(g, kLeague, slot), manager(g, m)});
    say_lines(g, kTaxEvasionQuestion);
    answer = ask(g);
  } while (answer.empty());
  // Only a no lets the rival off. Any other non-empty answer, even one that is not a yes, counts
  // as reporting him.
  if (is_no(answer)) {
    say_message(g, tr("OK.%1$s saa siis jatkaa rikollista toimintaansa."), {manager(g, m)});
    return;
  }
  // The draw gives 1 to 100, and 1 to 49 is the bad outcome. As 1 is half as likely as the inner
  // values, that is 48.5 / 99, about 49 percent.
  if (draw_range(g, 99, 1) < 50) {
    say_lines(g, {N_("Oi voi! Omat kiertosi paljastuvat, ja saat 1 mmp:n sakot!")});
    s.money -= 1000000;
    s.morale -= 6;
    return;
  }
  say_message(g, tr("Haa haa. %1$s joutuu kohtaamaan talousrikospoliisin ypöyksin!"),
              {manager(g, m)});
  s.league.strength[slot] -= 65;
  say_message(g, tr("%1$s saa kauheat mätkyt, ja huippupelaajat evakuoituvat uppoavasta laivasta!"),
              {manager(g, m)});
  say_lines(
      g,
      {N_("Yksi heistä haluaa pelipaikan, jonka ystävällisesti annat (vain palkka maksettava)")});
  own_strength(s) += 5;
}

void returning_star(Game& g) {
  GameState& s = g.s;
  if (!own_in_league(g) || s.star_event != 0) {
    return;
  }
  // Set before the question, so whatever the answer is, the story is not told again while the flag
  // stays set.
  s.star_event = 1;
  // Any league club but the first may want him; the own club is not told apart here.
  const int rival = draw_range(g, 10, 2);
  say_lines(g,
            {N_("NHL on ollut liian kova pala Ossi Venkulalle. Hän haluaisi palata kotimaahan,")});
  say_message(g, tr("ja sinun joukkueeseesi. Myös %1$s on kiinnostunut pelaajasta."),
              {club_name(g, kLeague, rival)});
  say_lines(g, kStarQuestion);
  std::string answer = ask(g);
  // The cash is tested after the question. With 199999 even a yes becomes a no, so the rival takes
  // the player; exactly 200000 is enough.
  if (s.money < 200000) {
    say_lines(g, {N_("Rahatilanne ei anna mahdollisuutta ostaa Venkulaa.")});
    answer = "e";
  }
  if (is_yes(answer)) {
    say_lines(g, {N_("Hienoa! Joukkueellasi on uusi maalintekijä!")});
    s.money -= 200000;
    own_strength(s) += 15;
    s.morale += 2;
  }
  if (is_no(answer)) {
    say_message(g, tr("OK, Venkula siirtyy %1$s:n."), {club_name(g, kLeague, rival)});
    s.league.strength[rival] += 15;
  }
}

void voodoo_man(Game& g) {
  GameState& s = g.s;
  say_lines(g, kVoodooStory);
  const std::string answer = ask(g);
  if (is_no(answer)) {
    say_lines(g, {N_("Mies vilauttaa sinulle voodoo-nukkeaan...")});
    s.morale -= 1;
  }
  if (is_yes(answer)) {
    s.money -= 100000;
    // Morale is set to 12, not raised by it, so the earlier value has no effect.
    s.morale = 12;
    say_lines(g, {N_("Yhteishenki paranee kun pelaajat uskovat itseensä enemmän!")});
  }
}

void league_job_offer(Game& g) {
  int m = 0;
  int a = 0;
  // any_series rules out the own slot number even while the manager's club plays in the division:
  // a manager in division slot 5 gets no offer from league slot 5. All three draws are repeated
  // together when the slot is rejected.
  const int slot = *draw_club(g, {kLeague, OwnSlot::any_series}, [&] {
    const int drawn = draw_slot(g);
    m = draw_manager(g);
    // Gives 0, 1 or 2, with 1 about half the time. The arena level becomes 3 + a, so 3 to 5.
    a = draw_range(g, 2, 0);
    return drawn;
  });
  say_message(g, tr("%1$s tarjoaa sinulle työpaikkaa!! Organisaatiolla on uusi tukija, joka"),
              {club_name(g, kLeague, slot)});
  say_message(g, tr("vaatii juuri %1$s:n managerikseen."), {g.s.manager_name});
  say_lines(g, {N_("otatko tarjouksen vastaan? (k/e)")});
  const std::string answer = ask(g);
  if (is_no(answer)) {
    job_declined(g, m);
  }
  if (is_yes(answer)) {
    take_job(g, {kLeague, slot, 200000, static_cast<float>(3 + a), 0});
  }
}

void division_job_offer(Game& g) {
  int m = 0;
  int a = 0;
  // Uses the default own-club rule, unlike the league offer: for a manager in the league every
  // division slot can be drawn, also the one with his own number.
  const int slot = *draw_club(g, {kDivision}, [&] {
    const int drawn = draw_slot(g);
    m = draw_manager(g);
    a = draw_range(g, 1, 0);
    return drawn;
  });
  say_message(g, tr("%1$s tarjoaa sinulle työpaikkaa!! Joukkue yrittää tosissaan nousua,"),
              {club_name(g, kDivision, slot)});
  say_lines(g, {N_("ja sillä onkin uusi, todella mainio sponsorisopimus!")});
  say_message(g, tr("Sponsori kuitenkin vaatii %1$s:n managerikseen."), {g.s.manager_name});
  say_lines(g, {N_("otatko tarjouksen vastaan? (k/e)")});
  const std::string answer = ask(g);
  if (is_no(answer)) {
    job_declined(g, m);
  }
  if (is_yes(answer)) {
    take_job(g, {kDivision, slot, 3000000, static_cast<float>(1 + a), 20});
  }
}

void goalkeeper_loan(Game& g) {
  // The opponents' bonus has one value and one counter, so a new one would overwrite one still
  // running. The event is skipped until the counter has run out.
  while (!opponent_bonus_running(g)) {
    say_lines(g, kLoanStory);
    const std::string answer = ask(g);
    if (is_yes(answer)) {
      // He plays for the opponents' benefit: the next three opponents are stronger.
      set_opponent_bonus(g, 30, 3);
      return;
    }
    if (is_no(answer)) {
      say_lines(g, {N_("Ei sitten!")});
      return;
    }
  }
}

void star_insults_on_tv(Game& g) {
  GameState& s = g.s;
  while (own_in_league(g) && !lasting_penalty_running(g)) {
    say_lines(g, kInterviewStory);
    const std::string answer = ask(g);
    if (answer == "s") {
      say_lines(g, {N_("Tulos: Pelaaja pyytää anteeksi.")});
      s.morale -= 3;
      s.money += 10000;
      return;
    }
    if (is_no(answer)) {
      say_lines(g, kRevoltLines);
      own_strength(s) -= 18;
      s.morale = -14;
      return;
    }
    if (answer == "p") {
      say_lines(g, {N_("Loistava tuomio, sanovat muut pelaajat.")});
      set_lasting_penalty(g, 17, 3);
      return;
    }
  }
}

void goalkeeper_raise(Game& g) {
  GameState& s = g.s;
  // Only a refusal sets the opponents' bonus, but the check has to come before the question,
  // because by then both answers are on offer.
  while (!opponent_bonus_running(g)) {
    say_lines(g, kRaiseStory);
    const std::string answer = ask(g);
    if (is_yes(answer)) {
      s.money -= 150000;
      say_lines(g, {N_("Mies on tyytyväinen.")});
      return;
    }
    if (is_no(answer)) {
      set_opponent_bonus(g, 65, 1);
      say_lines(g, {N_("Haukila sanoo: 'No, ainahan kannatti yrittää...")});
      return;
    }
  }
}

void nhl_scout_trial(Game& g) {
  GameState& s = g.s;
  while (!opponent_bonus_running(g) && own_in_league(g)) {
    say_lines(g, kScoutStory);
    const std::string answer = ask(g);
    if (is_yes(answer)) {
      s.money += 150000;
      // A negative bonus works for the own team: the opponents are 25 weaker for 6 match days.
      set_opponent_bonus(g, -25, 6);
      return;
    }
    if (is_no(answer)) {
      say_lines(g, {N_("ei sitten...")});
      return;
    }
  }
}

void brewery_arena_name(Game& g) {
  GameState& s = g.s;
  // Accepting writes one of the names tested here, so the offer does not come back while the arena
  // keeps it. A no changes nothing, and a later draw may bring it again.
  while (s.arena_name != "Velto Areena" && s.arena_name != "Otso-Halli") {
    say_lines(g, kBreweryStory);
    const std::string answer = ask(g);
    if (is_yes(answer)) {
      s.arena_name = "Otso-Halli";
      s.money += 800000;
      return;
    }
    if (is_no(answer)) {
      return;
    }
  }
}

void match_fixing_offer(Game& g) {
  GameState& s = g.s;
  // Worked out once before the loop, so that the sum in the question is the sum paid.
  const float amount = by_series(g, 300000, 150000);
  for (;;) {
    say_message(g, tr("Nimetön soittaja lupaa siirtää joukkueenne tilille %1$s pekkaa"),
                {num(amount)});
    say_lines(g, kFixingQuestion);
    const std::string answer = ask(g);
    if (is_yes(answer)) {
      // The own strength no longer counts in the next match.
      set_day_penalty(g, own_strength(s));
      s.money += amount;
      return;
    }
    if (is_no(answer)) {
      return;
    }
  }
}

}  // namespace rl::events
