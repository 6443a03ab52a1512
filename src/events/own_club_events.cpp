/*
 * Tells news about the manager's own club and applies what follows to the game state at once:
 * money, morale, strength, points or arena level. An event that has a guard checks it first and
 * returns before it prints or draws anything. Effects on coming matches go through
 * set_day_penalty, set_lasting_penalty and set_opponent_bonus; a negative amount given to either
 * of the last two helps the club. Events that set a lasting penalty refuse to start while one is
 * running, and so do those that set an opponent bonus. Flags such as player_divorced and
 * boom_league carry state from one event to a later one.
 */
#include "events/own_club_events.h"

#include <span>
#include <string_view>

#include "events/event_kit.h"
#include "platform/numbers.h"

namespace rl::events {

namespace {

using Story = std::string_view[];

// Story leaves the array bound open, so a constant takes its length from its own lines and reaches
// say_lines as a span. Sums and match counts are written into the texts, so a changed figure in an
// event needs the same change here.
constexpr Story kHoaxCrash = {N_("KAIKKI pelaajasi ovat saaneet surmansa lento-onnettomuudessa!"),
                              N_("Johtokunta kehottaa sinua etsimään uusia kiekkoilijoita.")};
constexpr Story kHoaxJoke = {N_("USKOITKO? Ainakin ensimmäisellä kerralla...")};
constexpr Story kRockStar = {
    N_("Ikääntynyt rokkitähti, 'Raikka', kuolee ja lahjoittaa koko omaisuutensa"),
    N_("joukkueelle (80.000 pekkaa).")};
// Starts in mid-word: it completes the "kannat-" that ends the line comedian_supporter prints just
// before, so the two must stay together.
constexpr Story kComedianGift = {
    N_("tajaksi ja lahjoittaa sen osoitukseksi joukkueelle 70000 pekkaa.")};
constexpr Story kTalentLeaves = {
    N_("Joukkueen nuori, lupaava taituri siirtyy NHL:ään kesken kauden. Nyyh!"),
    N_("Mighty Ducks korvaa menetyksen 30000 pekalla!")};
constexpr Story kCleanTests = {N_("Kaikki pelaajasi olivat puhtaita huumausainetesteissä.")};
constexpr Story kFortuneLeague = {N_("Ennustajaeukko lupaa KOLMEA peräkkäistä mestaruutta!")};
constexpr Story kFortuneDivision = {N_("Ennustajaeukko lupaa LIIGANOUSUA!")};
constexpr Story kJobEyed = {N_("Moraali laskee todella alas, pelaajat pelkäävät"),
                            N_("valmentajanvaihdosta!")};
constexpr Story kFanMerchandise = {
    N_("Fanituotteet myyvät TODELLA hyvin! Viime kuukauden voitto 40000 pekkaa.")};
constexpr Story kBoardMember = {
    N_("Yksi johtokunnan jäsen katoaa, vieden mukanaan 10-osan kassasta!")};
constexpr Story kTelevision = {N_("Ravo TV ostaa seuraavan ottelunne televisiointioikeudet."),
                               N_("He maksavat joukkueelle 90000 pekkaa.")};
constexpr Story kBankFails = {
    N_("Pankki, jossa joukkueen tili (tai velka...) on, MENEE KONKURSSIIN!"),
    N_("KAIKKI pankin säästöt & velat mitätöidään, ja kansa vaatii rahojaan"),
    N_("takaisin... TURHAAN!!!")};
constexpr Story kFever = {
    N_("Omituinen kuumetauti iskee joukkueeseen. Puolet pelaajista makaa pe-"),
    N_("tissä seuraavan ottelun ajan!!")};
constexpr Story kStagNight = {
    N_("Pelaaja Ville Kaarlamon polttarit ovat seuraavana iltana. Koko joukkue on"),
    N_("mukana ja seuraavaan otteluun he tulevat todennäköisesti krapulassa!")};
constexpr Story kDivorce = {
    N_("Ville Kaarlamon avioliitto päättyy eroon! Mies on onnellinen kun pääsee"),
    N_("eroon vaimostaan ja parantaa otteitaan!")};
constexpr Story kNappyAdvert = {
    N_("Mainostoimisto maksaa 55000 pekkaa joukkueen esiintymisestä vaippa-"),
    N_("mainoksessa. Ihmiset nauravat, ja moraali laskee!")};
constexpr Story kTabloid = {
    N_("Ilta-Ravo kirjoittaa kohuartikkelin sinusta ja Mira Kaskeniuksesta!"),
    N_("Haastat Ilta-Ravon oikeuteen!")};
constexpr Story kTabloidLost = {N_("Ilta-Ravo voittaa jutun ja maksat kulut, 60000 pekkaa.")};
constexpr Story kTabloidLostMorale = {
    N_("Lisäksi moraali laskee ilkeän jutun tehdessä pelaajat surullisiksi!")};
constexpr Story kTabloidWon = {N_("Voitat jutun ja IR maksaa sinulle 60000 pekkaa!")};
constexpr Story kTabloidWonMorale = {N_("Lisäksi moraali nousee koska IR oli väärässä!")};
constexpr Story kAssault = {
    N_("Pelaaja Mattias Brynlund hakkasi edellisessä ottelussa erään pelaajan"),
    N_("henkihieveriin! Hän saa 5 ottelun pelikiellon, ja muiden pelaajien moraa-"),
    N_("li laskee!")};
// Continues the sentence that abuse_allegation opens with the name of the drawn club; it makes no
// sense alone.
constexpr Story kAbuseRest = {
    N_("juniorivuosinaan pelattuaan valmentamassasi joukkueessa, Jukureissa."),
    N_("Jotkut pelaajista alkavat hieman 'vieroksua' sinua, ja päätäsi vaaditaan"),
    N_("vadille! Saat kuitenkin pitää paikkasi, koska todisteita ei ole.")};
constexpr Story kLockout = {N_("NHL on lakossa 6 ottelun ajan, ja Pasi Kotti saapuu Denveristä,"),
                            N_("Coloradosta, joukkueeseesi pitämään kuntoaan yllä!")};
constexpr Story kArenaFire = {N_("Hallissa riehunut tulipalo huonontaa sen ominaisuuksia. ÖRR!")};
constexpr Story kFinancing = {
    N_("Salaperäinen rahoitusyhtiö 'VÄLIVETO INC.' kustantaa hallinne laajennuksen!")};
constexpr Story kBankError = {
    N_("Pankkinne on tehnyt virheen. Tilillänne on 500.000 pekkaa liikaa."),
    N_("Kukaan ei huomaa mitään...")};
constexpr Story kBankErrorSilence = {
    N_("paitsi eräs pelaaja, jonka vaikeneminen maksaa 200.000 pekkaa!")};
constexpr Story kStimulant = {
    N_("On löytynyt uusi piriste, PEKKIINI, jota ei ole vielä ehditty kieltää.")};
constexpr Story kStimulantEnd = {
    N_("ja tohtorinne pumppaa pelaajat täyteen huumetta niin pitkäksi aikaa kuin"),
    N_("mahdollista!")};
constexpr Story kProtestPasses = {N_("Protesti menee läpi, ja teiltä vähennetään 2 pistettä!!")};
constexpr Story kProtestExtra = {N_("Jääkiekkoliitto ottaa pois lisärangaistuksena 2 pinnaa!")};
constexpr Story kSportsShow = {N_("Urheilu-Ruuttu tekee joukkueestanne suuren jutun!"),
                               N_("Moraali nousee kohisten...")};
constexpr Story kSportsShowTwist = {
    N_("kunnes UR näyttää kuvaa missä valmentaja kaivelee haaroväliään!")};
constexpr Story kTaxDocumentary = {
    N_("P-STUDIO tekee reportaasin joukkueenne verorästien takia."),
    N_("Juttu on valetta, mutta se laskee moraalia kun pelaajat pelkäävät"),
    N_("palkanmaksun viivästymistä.")};
// Ends with a comma because nhl_star_for_free may add the arena clause, the money clause, both or
// neither after it.
constexpr Story kNhlStar = {
    N_("Jaska Holmala, loistava NHL-pelaaja, palaa kotimaahan monien vuosien"),
    N_("jälkeen. Hän liittyy joukkueeseen ilmaiseksi, ")};
constexpr Story kNhlStarArena = {N_("kustantaa hallin laajennuksen,")};
constexpr Story kNhlStarMoney = {N_("ja lahjoittaa seuralle 500000 pekkaa!")};
constexpr Story kHeavyGoalie = {
    N_("Molemmat maalivahtinne ovat loukkaantuneet! Ainoa halukas tuuraaja on"),
    N_("300-kiloinen Pallo-Mäkinen, joka kaikeksi onneksi tukkii maalin TOSI tehok-"),
    N_("kaasti, mutta vain 1 ottelun ajan! ")};
constexpr Story kConcussion = {
    N_("Auts! Venäläispakki Oleg Turbanov törmää harjoituksissa pää edellä laitaan")};
constexpr Story kTeamSpirit = {
    N_("Olet onnistunut luomaan käsittämättömän yhteishengen, ja joukkue"),
    N_("on valmis taistelemaan tiensä liigaan!!!")};
constexpr Story kGoldCampaign = {
    N_("Uusi ohjelmanjulistuksesi 'KULTA ON VÄRIMME' saa aikaan todellisen"),
    N_("jääkiekkobuumin! Kansa ryntää hallille ja taistelu mestaruudesta on"),
    N_("todella alkanut!")};
constexpr Story kCharityShow = {
    N_("Raunon Pselit kutsuu sinut pselailemaan! Pseli menee kuitenkin todella"),
    N_("pserseelleen, mutta Lastenklinikka saa jokatapauksessa rahaa."),
    N_("Moraali nousee hyväntekeväisyystempauksen johdosta.")};

bool hardest(const Game& g) {
  return g.s.difficulty == 4;
}

// A story whose value changes, and at difficulty 4 ends harder: the twist's lines (where it
// has any) and a further change.
void tell_with_hardest_twist(Game& g,
                             std::span<const std::string_view> story,
                             std::span<const std::string_view> twist,
                             float& value,
                             float change,
                             float twist_change) {
  say_lines(g, story);
  if (hardest(g)) {
    say_lines(g, twist);
  }
  // The twist adds to the ordinary change and does not replace it. For bank_error the money grows
  // by 500000, and at difficulty 4 by 500000 - 200000 = 300000.
  value += change;
  if (hardest(g)) {
    value += twist_change;
  }
}

}  // namespace

// The guard comes before the draw, so a refused event neither prints nor replaces the penalty that
// is running. The drawn length is used twice, in the text and as the duration of the penalty,
// which keeps the two in step.
void drug_rehabilitation(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  const int days = draw_range(g, 6, 1);
  say_message(g,
              trn("Hyökkääjä Ripa Loukola joutuu huumevieroitukseen %1$s pelin ajaksi!!!",
                  "Hyökkääjä Ripa Loukola joutuu huumevieroitukseen %1$s pelin ajaksi!!!",
                  static_cast<unsigned long>(days)),
              {num(days)});
  set_lasting_penalty(g, by_series(g, 9, 5), days);
}

void hoax_plane_crash(Game& g) {
  say_lines(g, kHoaxCrash);
  // The pause keeps the joke off the screen until the player has read the scare; nothing in the
  // game state changes.
  g.con.wait_return();
  say_lines(g, kHoaxJoke);
}

void rock_star_legacy(Game& g) {
  say_lines(g, kRockStar);
  g.s.money += 80000;
}

void comedian_supporter(Game& g) {
  say_message(g, tr("Lavakoomikko Eemu Tanttari, julistaa kääntyneensä %1$s:n kannat-"),
              {own_team_name(g.s)});
  say_lines(g, kComedianGift);
  g.s.money += 70000;
}

void rock_concert(Game& g) {
  // The takings grow with the arena: level 5 gives 20000 * 5 + 10000 = 110000. The same value is
  // printed and paid.
  const float takings = 20000 * g.s.arena_level + 10000;
  say_message(g, tr("Joukkueesi pelikentällä pidetään suuri rock-konsertti. Tuotto: %1$s pekkaa. "),
              {num(takings)});
  g.s.money += takings;
}

void talent_leaves_for_nhl(Game& g) {
  say_lines(g, kTalentLeaves);
  g.s.money += 30000;
  own_strength(g.s) -= by_series(g, 12, 7);
  // The sign differs by series: in one the loss costs 2 points of morale, in the other morale
  // rises by 2. The strength above falls in both.
  g.s.morale += by_series(g, -2, 2);
}

void extra_tax(Game& g) {
  const float tax = by_series(g, 90000, 30000);
  say_message(g, tr("Aaaaargh! Verokarhu päättää mätkäistä %1$s pekan lisäveron joukkueellesi!"),
              {num(tax)});
  // The tax is taken whatever the balance, so a club with 10000 that pays 30000 ends at -20000.
  g.s.money -= tax;
}

void clean_drug_tests(Game& g) {
  say_lines(g, kCleanTests);
}

void fortune_teller(Game& g) {
  // std::span takes its extent from the array, and the two branches share a type only because both
  // stories have one line. A second line in just one of them would stop this from compiling.
  say_lines(g, own_in_league(g) ? std::span(kFortuneLeague) : std::span(kFortuneDivision));
  g.s.morale += 5;
}

void manager_eyes_your_job(Game& g) {
  // Only a league club gets this news; the check stands before draw_manager so that no manager is
  // drawn for nothing.
  if (!own_in_league(g)) {
    return;
  }
  const int m = draw_manager(g);
  say_message(g, tr("Manageri %1$s kyttää paikkaa joukkueessa."), {manager(g, m)});
  say_lines(g, kJobEyed);
  g.s.morale -= 40;
}

void fan_merchandise(Game& g) {
  say_lines(g, kFanMerchandise);
  g.s.money += 40000;
}

void board_member_absconds(Game& g) {
  // Also keeps out a club in debt, for which taking a tenth would be a gift: -1000 would become
  // -900.
  if (g.s.money < 2) {
    return;
  }
  say_lines(g, kBoardMember);
  // A tenth exactly, fractions and all.
  g.s.money -= g.s.money / 10;
}

void television_rights(Game& g) {
  say_lines(g, kTelevision);
  g.s.money += 90000;
}

void bank_failure(Game& g) {
  if (g.s.events_easy == 1) {
    return;
  }
  say_lines(g, kBankFails);
  // Debts go as well as savings: a club at -200000 gains by this event, one at 300000 loses
  // everything.
  g.s.money = 0;
}

void fever_epidemic(Game& g) {
  say_lines(g, kFever);
  // The penalty is worked out from the strength at this moment, for example 45 for a strength of
  // 90; the strength itself is not written here.
  set_day_penalty(g, own_strength(g.s) / 2);
  g.s.morale -= 6;
}

void stag_night(Game& g) {
  // Pairs with player_divorce through player_divorced: this event needs the flag set and clears
  // it, the divorce needs it not to be 1 and sets it. The same player therefore has to divorce
  // before he can have another stag night.
  if (g.s.player_divorced == 0) {
    return;
  }
  say_lines(g, kStagNight);
  set_day_penalty(g, by_series(g, 36, 18));
  g.s.player_divorced = 0;
}

void player_divorce(Game& g) {
  if (g.s.player_divorced == 1) {
    return;
  }
  say_lines(g, kDivorce);
  // Unlike the stag night's penalty for a day, this goes straight into the club's strength and has
  // no end date.
  own_strength(g.s) += by_series(g, 6, 3);
  g.s.player_divorced = 1;
}

void nappy_advertisement(Game& g) {
  say_lines(g, kNappyAdvert);
  g.s.money += 55000;
  g.s.morale -= 3;
}

void tabloid_lawsuit(Game& g) {
  say_lines(g, kTabloid);
  // Compared unconverted: exactly 6 decides nothing.
  const float x = g.rng.rnd() * 10;
  // A draw of 0.75 gives x = 7.5: the case is lost, with 60000 and 4 points of morale gone. A draw
  // of 0.3 gives 3 and the same amounts are won.
  if (x > 6) {
    say_lines(g, kTabloidLost);
    g.s.money -= 60000;
    say_lines(g, kTabloidLostMorale);
    g.s.morale -= 4;
  }
  if (x < 6) {
    say_lines(g, kTabloidWon);
    g.s.money += 60000;
    say_lines(g, kTabloidWonMorale);
    g.s.morale += 4;
  }
}

void assault_and_ban(Game& g) {
  // Shares the single running penalty with drug_rehabilitation, lockout_guest and new_stimulant,
  // so a ban waits until their effect has ended.
  if (lasting_penalty_running(g)) {
    return;
  }
  say_lines(g, kAssault);
  set_lasting_penalty(g, 10, 5);
  g.s.morale -= 5;
}

void abuse_allegation(Game& g) {
  // A league club whose slot number is not the own one, whichever series that is in.
  const int slot = *draw_club(g, {kLeague, OwnSlot::any_series});
  say_message(g, tr("Eino Karvander %1$s:stä väittää joutuneensa hyväksikäytetyksi"),
              {club_name(g, kLeague, slot)});
  // The twist has no lines of its own, so at difficulty 4 the text is the same but morale falls by
  // 16 instead of 10.
  tell_with_hardest_twist(g, kAbuseRest, {}, g.s.morale, -10, -6);
}

void lockout_guest(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  say_lines(g, kLockout);
  // A negative penalty is a boost: the guest adds 15 for the 6 matches the story names. It still
  // counts as a running penalty and holds off the other events that need one.
  set_lasting_penalty(g, -15, 6);
}

void arena_fire(Game& g) {
  // With level 7 as the lowest that can burn, the fire leaves at least 7 - 3 = 4, or 3 at
  // difficulty 4.
  if (g.s.events_easiest == 1 || g.s.arena_level < 7) {
    return;
  }
  tell_with_hardest_twist(g, kArenaFire, {}, g.s.arena_level, -3, -1);
}

void financing_company(Game& g) {
  // The free extension stops at level 10: a club at 9 is raised to 10 and then no longer
  // qualifies.
  if (hardest(g) || g.s.arena_level >= 10) {
    return;
  }
  say_lines(g, kFinancing);
  g.s.arena_level += 1;
}

void bank_error(Game& g) {
  tell_with_hardest_twist(g, kBankError, kBankErrorSilence, g.s.money, 500000, -200000);
}

void new_stimulant(Game& g) {
  if (lasting_penalty_running(g)) {
    return;
  }
  const int weeks = draw_range(g, 4, 1);
  say_lines(g, kStimulant);
  say_message(g,
              trn("Laki aineen kiellosta astuu kuitenkin voimaan %1$s viikon kuluttua,",
                  "Laki aineen kiellosta astuu kuitenkin voimaan %1$s viikon kuluttua,",
                  static_cast<unsigned long>(weeks)),
              {num(weeks)});
  say_lines(g, kStimulantEnd);
  // A boost of half the own strength, unrounded.
  set_lasting_penalty(g, -own_strength(g.s) / 2, weeks);
}

void opponent_protest(Game& g) {
  const int series = own_in_league(g) ? kLeague : kDivision;
  // The stored opponent number indexes the table of the club's own series, so series and opponent
  // have to be used together for both the name and the points.
  const int opponent = to_index(g.s.own_opponent);
  const int m = draw_manager(g);
  const std::string& name = club_name(g, series, opponent);
  say_message(g, tr("%1$s:n manageri %2$s nostaa kanteen joukkuettasi vastaan."),
              {name, manager(g, m)});
  say_lines(g, kProtestPasses);
  say_message(g, tr("%1$s saa 2 lisäpistettä."), {name});
  if (hardest(g)) {
    say_lines(g, kProtestExtra);
  }
  // The extra punishment doubles the club's loss but not the opponent's gain: the gap between them
  // moves by 4 points, or by 6 at difficulty 4.
  own_points(g.s) -= hardest(g) ? 4 : 2;
  team_table(g.s, series).points[static_cast<size_t>(opponent)] += 2;
}

void sports_show(Game& g) {
  // Morale rises by 4, but at difficulty 4 only by 4 - 3 = 1.
  tell_with_hardest_twist(g, kSportsShow, kSportsShowTwist, g.s.morale, 4, -3);
}

void tax_documentary(Game& g) {
  tell_with_hardest_twist(g, kTaxDocumentary, {}, g.s.morale, -4, -2);
}

void nhl_star_for_free(Game& g) {
  GameState& s = g.s;
  say_lines(g, kNhlStar);
  // The gifts shrink as difficulty rises: the arena clause can apply up to 3, the money clause up
  // to 2, and at 4 only the added strength is left. Each also needs a club that lacks the thing:
  // an arena below level 6, or less than 500000.
  if (s.difficulty < 4 && s.arena_level < 6) {
    say_lines(g, kNhlStarArena);
    s.arena_level += 1;
  }
  if (s.difficulty < 3 && s.money < 500000) {
    say_lines(g, kNhlStarMoney);
    s.money += 500000;
  }
  own_strength(s) += 17;
}

void heavy_substitute_goalie(Game& g) {
  if (opponent_bonus_running(g)) {
    return;
  }
  say_lines(g, kHeavyGoalie);
  // A negative bonus weakens the opponent, which is how a goal well blocked is expressed; it lasts
  // the one match the story promises.
  set_opponent_bonus(g, by_series(g, -100, -50), 1);
}

void defenceman_concussed(Game& g) {
  if (opponent_bonus_running(g)) {
    return;
  }
  const int days = draw_range(g, 3, 2);
  say_lines(g, kConcussion);
  say_message(g, tr("ja on seuraavat %1$s ottelua pyörällä päästään!"), {num(days)});
  // Here the bonus is positive and helps the opponents, for the same number of matches as the text
  // has just named.
  set_opponent_bonus(g, by_series(g, 20, 10), days);
}

void division_team_spirit(Game& g) {
  // A flag already at 1 keeps the story from being told again; setting it is the event's whole
  // effect here.
  if (!own_in_division(g) || g.s.boom_division == 1) {
    return;
  }
  say_lines(g, kTeamSpirit);
  g.s.boom_division = 1;
}

void gold_campaign(Game& g) {
  GameState& s = g.s;
  if (!own_in_league(g) || s.boom_league == 1) {
    return;
  }
  say_lines(g, kGoldCampaign);
  s.boom_league = 1;
  // 30000 stands for the middle difficulties; the checks below replace it with 40000 at difficulty
  // 1 and 20000 at 4. The guard above keeps a campaign already under way from writing gate_adjust
  // again.
  s.gate_adjust = 30000;
  if (s.difficulty == 1) {
    s.gate_adjust = 40000;
  }
  if (hardest(g)) {
    s.gate_adjust = 20000;
  }
}

void charity_game_show(Game& g) {
  say_lines(g, kCharityShow);
  g.s.morale += 4;
}

}  // namespace rl::events
