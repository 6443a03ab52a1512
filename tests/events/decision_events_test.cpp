#include "events/decision_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace rl::events {
namespace {

// RND values that give a wanted result.
float slot_rnd(int slot) {
  // Slot 5 gives 4/11, about 0.3636; times 11 that is 4 again, and adding 1 restores 5. CINT
  // rounds to the nearest whole number, so a tiny float error in the division does no harm. RND
  // stays below 1, so use this for slots 1 to 11: slot 12 would need 11/11 = 1.0.
  return static_cast<float>(slot - 1) / 11;
}  // CINT(RND*11)+1
float manager_rnd(int m) {
  // Same inversion as slot_rnd with 14 steps: manager 3 gives 2/14, and CINT(2) + 1 is 3 again.
  return static_cast<float>(m - 1) / 14;
}  // CINT(RND*14)+1
float range_rnd(int k, int v) {
  // Gives the RND for which CINT(RND * k) is v, before the event adds its own offset. With k = 99
  // and v = 49, an event that adds 1 sees 50; keep v below k, as RND never reaches 1.
  return static_cast<float>(v) / static_cast<float>(k);
}

// The manager leads league club 1 (Karhut) in season 2 at difficulty 3 with a million.
struct EventGame : test::TestGame {
  EventGame() {
    load_data();
    // Series and slot together pick the own club, so own strength is league.strength[1] here and
    // division.strength[1] once a case switches own_series. Slot 1 is also what slot_rnd(1) draws,
    // which lets cases force a draw of the own club.
    s().own_series = kLeague;
    s().own_slot = 1;
    // Enough for the purchases below, so a case about lacking money has to lower it in its setup.
    s().money = 1000000;
    // One step under the 4 at which the car factory withdraws from an accepted deal, so the plain
    // "k" cases reach the deal itself.
    s().difficulty = 3;
    // Title cases depend on this value: in season 2 the car factory renames the title entry at
    // index 1, in season 3 it leaves that entry alone.
    s().season = 2;
    s().match_day = 10;
    s().manager_name = "Testi";
    s().arena_name = "Ravo Arena";
  }
  // The screen's rows down to the last that holds text.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (int r = 1; r <= Screen::kRows; ++r) {
      out.push_back(row(r));
    }
    // Only the empty tail goes. A blank row between two texts stays in the list and would make a
    // comparison fail, and a screen without text gives an empty list, which is what cases with no
    // expected rows compare against.
    while (!out.empty() && out.back().empty()) {
      out.pop_back();
    }
    return out;
  }
};

// One scripted run of an event. A null setup keeps the EventGame defaults and a null check skips
// the state comparison, while rows, rnd and answers are compared even when empty: empty lists
// demand that the event prints, draws and asks nothing.
struct Case {
  std::string label;
  std::function<void(GameState&)> setup;
  // RND values in the order the event draws them. The length counts too, because the number of
  // draws must equal it.
  std::vector<float> rnd;
  // Typed lines in order, one for each time the event asks. An empty string is a bare Enter, which
  // shows as "?" alone on its row.
  std::vector<std::string> answers;
  std::vector<std::string> rows;
  // Gets the state before and after the event.
  std::function<void(const GameState&, const GameState&)> check;
};

// Runs each case on a fresh game: exactly its draws and answers are used, the screen shows
// exactly its rows, and its check holds.
void run_cases(void (*event)(Game&), const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Built inside the loop so that money, names, screen and queued input from one case can't
    // reach the next.
    EventGame t;
    if (c.setup) {
      c.setup(t.s());
    }
    for (const float r : c.rnd) {
      t.rng.push(r);
    }
    for (const std::string& a : c.answers) {
      t.fe.answer(a);
    }
    // A copy, taken after the setup and before the event, so the differences seen by a check come
    // from the event alone and not from the case's preparation.
    const GameState before = t.s();
    event(t.g);
    EXPECT_EQ(t.rows(), c.rows);
    // Catches a draw that is missing as well as one too many, for instance an event that draws
    // before it has found out that it doesn't apply.
    EXPECT_EQ(t.rng.draws(), static_cast<int>(c.rnd.size()));
    // A leftover answer means the event asked fewer times than the case says, such as accepting a
    // reply that should have repeated the question.
    EXPECT_EQ(t.fe.answers_left(), 0u);
    if (c.check) {
      c.check(before, t.s());
    }
  }
}

// Nothing printed, drawn or changed.
void unchanged(const GameState& before, const GameState& after) {
  // The screen and the draws are covered by the case's own rows and rnd; this part compares state.
  // star_event is not among the fields, which lets the returning star cases call this function and
  // then test star_event on its own.
  EXPECT_EQ(after.money, before.money);
  EXPECT_EQ(after.morale, before.morale);
  EXPECT_EQ(after.league.strength, before.league.strength);
  EXPECT_EQ(after.division.strength, before.division.strength);
  EXPECT_EQ(after.league.name, before.league.name);
  EXPECT_EQ(after.opponent_bonus_days, before.opponent_bonus_days);
  EXPECT_EQ(after.lasting_penalty_days, before.lasting_penalty_days);
  EXPECT_EQ(after.day_penalty, before.day_penalty);
  EXPECT_EQ(after.arena_name, before.arena_name);
}

// Story text kept apart from the replies, because some events print the whole story again after an
// answer they don't accept; such cases list the constant once per showing.
const std::vector<std::string> kCarStory = {
    "Autotehdas VELTOMOBILES ehdottaa yhteistyötä!",
    "Jos joukkueen nimeksi muutetaan 'veltoHT', sponsoroivat he",
    "joukkuetta NELJÄLLÄ MILJOONALLA pekalla!", "Suostutko? (k,e)"};

// Flattens the parts in order, adding and trimming nothing. Two stories with a "?" row between
// them therefore describe a question that was asked twice.
std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) {
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

TEST(DecisionEvents, CarFactoryRenamesTheOwnClubOrTheDrawnOne) {
  const auto refused_by_salamat = [](const GameState& b, const GameState& a) {
    EXPECT_EQ(a.league.name[5], "Velto HT");
    EXPECT_EQ(a.league.strength[5], b.league.strength[5] + 40);
    EXPECT_EQ(a.league.name[1], "Karhut  ");
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.arena_name, "Ravo Arena");
  };
  run_cases(car_factory_offer,
            {
                // The first draw is the own slot: the event starts again with a new draw.
                {"refused",
                 nullptr,
                 {slot_rnd(1), slot_rnd(5)},
                 {"e"},
                 join({kCarStory, {"? e", "Veltomobiles sponsoroi joukkuetta...Salamat"}}),
                 refused_by_salamat},
                {"anything but k refuses",
                 nullptr,
                 {slot_rnd(5)},
                 {"K"},
                 join({kCarStory, {"? K", "Veltomobiles sponsoroi joukkuetta...Salamat"}}),
                 refused_by_salamat},
                {"difficulty 4 changes its mind",
                 [](GameState& s) { s.difficulty = 4; },
                 {slot_rnd(5)},
                 {"k"},
                 join({kCarStory,
                       {"? k",
                        "Velto muuttaa yht'äkkiä mielipidettään ja sponsoroikin toista joukkuetta!",
                        "Veltomobiles sponsoroi joukkuetta...Salamat"}}),
                 refused_by_salamat},
                {"accepted after the own title",
                 [](GameState& s) {
                   s.champion_by_season[1] = "Karhut  ";
                   s.own_champion_mark[1] = "Karhut  ";
                 },
                 {slot_rnd(5)},
                 {"k"},
                 join({kCarStory, {"? k"}}),
                 [](const GameState& b, const GameState& a) {
                   EXPECT_EQ(a.league.name[1], "Velto HT");
                   EXPECT_EQ(a.champion_by_season[1], "Velto HT");
                   EXPECT_EQ(a.own_champion_mark[1], "Velto HT");
                   EXPECT_EQ(a.money, b.money + 4000000);
                   EXPECT_EQ(a.arena_name, "Velto Center");
                   EXPECT_EQ(a.league.name[5], "Salamat ");
                   EXPECT_EQ(a.league.strength, b.league.strength);
                 }},
                // Only the own club's new name goes into the history: the title of the club
                // that takes the refused offer stays under its old name.
                {"the refused sponsor's club leaves its title as it was",
                 [](GameState& s) { s.champion_by_season[1] = "Salamat "; },
                 {slot_rnd(5)},
                 {"e"},
                 join({kCarStory, {"? e", "Veltomobiles sponsoroi joukkuetta...Salamat"}}),
                 [](const GameState& b, const GameState& a) {
                   EXPECT_EQ(a.league.name[5], "Velto HT");
                   EXPECT_EQ(a.champion_by_season, b.champion_by_season);
                   EXPECT_EQ(a.own_champion_mark, b.own_champion_mark);
                 }},
                {"another season's title stays",
                 [](GameState& s) {
                   s.season = 3;
                   s.champion_by_season[1] = "Karhut  ";
                 },
                 {slot_rnd(5)},
                 {"k"},
                 join({kCarStory, {"? k"}}),
                 [](const GameState&, const GameState& a) {
                   EXPECT_EQ(a.champion_by_season[1], "Karhut  ");
                 }},
                {"division", [](GameState& s) { s.own_series = kDivision; }, {}, {}, {}, unchanged},
                {"a Velto HT already plays",
                 [](GameState& s) { s.division.name[7] = "Velto HT"; },
                 {},
                 {},
                 {},
                 unchanged},
            });
}

const std::vector<std::string> kArrestStory = {
    "Poliisi soittaa kotiisi yöllä. Tähtipuolustaja Topi Varjola on narahtanut",
    "yöllä Ravopoliksen keskustassa auton ratista huumepöllyssä.", "Sinulla on 2 mahdollisuutta...",
    "1. sanoudut irti koko hommasta",
    "2. tuet pelaajaa, maksat hänen vieroituksensa ja oikeudenkäyntinsä."};

// The answer is read as a number, which gives two kinds of repeat. A bare Enter counts as 0 and
// brings the whole story back, while text such as "x" prints "Redo from start" and only the prompt
// returns. Numbers other than 0, 1 and 2 end the event without effect, as 3 and 7 show. It runs in
// both series, changing the strength entry of the series the club plays in.
TEST(DecisionEvents, ArrestedDefencemanIsDroppedOrSupported) {
  run_cases(star_defenceman_arrested,
            {
                {"dropped",
                 nullptr,
                 {},
                 {"1"},
                 join({kArrestStory, {"? 1", "Pelaaja tappaa itsensä seuraavana päivänä!"}}),
                 [](const GameState& b, const GameState& a) {
                   EXPECT_EQ(a.league.strength[1], b.league.strength[1] - 5);
                   EXPECT_EQ(a.morale, b.morale - 10);
                   EXPECT_EQ(a.money, b.money);
                 }},
                // The own strength is the own series' entry.
                {"supported in the division",
                 [](GameState& s) { s.own_series = kDivision; },
                 {},
                 {"2"},
                 join({kArrestStory,
                       {"? 2", "Rahaa kuluu, mutta pelaaja on kiitollinen ja parantaa tasoansa!"}}),
                 [](const GameState& b, const GameState& a) {
                   EXPECT_EQ(a.division.strength[1], b.division.strength[1] + 4);
                   EXPECT_EQ(a.league.strength[1], b.league.strength[1]);
                   EXPECT_EQ(a.money, b.money - 75000);
                 }},
                // An empty line reads as 0 and asks again; another number does nothing.
                {"empty, then 3",
                 nullptr,
                 {},
                 {"", "3"},
                 join({kArrestStory, {"?"}, kArrestStory, {"? 3"}}),
                 unchanged},
                {"not a number",
                 nullptr,
                 {},
                 {"x", "7"},
                 join({kArrestStory, {"? x", "Redo from start", "? 7"}}),
                 unchanged},
            });
}

const std::vector<std::string> kAgentStory = {
    "Venäjän agenttisi soittaa ja tarjoaa 'huippupelaajaa' Moskovan ZSKA:sta.",
    "Et tiedä mitään hänen tasostaan, mutta hintakin on vain 40000 pekkaa.",
    "Päätös täytyy tehdä heti, otatko riskin??? (k,e)"};

// The strength is drawn only after "k", so the refusal has no draws. The two ends of the range are
// pinned: RND 0.9999 gives 9 points and 0.0 gives 1. Money is not checked first, so a club with 0
// ends at -40000. Answers other than "k" and "e" show the story again.
TEST(DecisionEvents, RussianAgentsPlayer) {
  run_cases(russian_agent_player,
            {
                {"taken: 1..9 more",
                 nullptr,
                 {0.9999f},
                 {"k"},
                 join({kAgentStory, {"? k", "OK!"}}),
                 [](const GameState& b, const GameState& a) {
                   EXPECT_EQ(a.league.strength[1], b.league.strength[1] + 9);
                   EXPECT_EQ(a.money, b.money - 40000);
                 }},
                {"taken without the money",
                 [](GameState& s) { s.money = 0; },
                 {0.0f},
                 {"k"},
                 join({kAgentStory, {"? k", "OK!"}}),
                 [](const GameState& b, const GameState& a) {
                   EXPECT_EQ(a.league.strength[1], b.league.strength[1] + 1);
                   EXPECT_EQ(a.money, -40000);
                 }},
                {"other answers repeat",
                 nullptr,
                 {},
                 {"", "x", "e"},
                 join({kAgentStory, {"?"}, kAgentStory, {"? x"}, kAgentStory, {"? e", "OK."}}),
                 unchanged},
                {"division", [](GameState& s) { s.own_series = kDivision; }, {}, {}, {}, unchanged},
            });
}

const std::vector<std::string> kCasinoStory = {
    "Olet eräänä iltana kasinolla. Yht'äkkiä ääni päässäsi sanoo:",
    "'Laita 150000 pekkaa joukkueen kassasta peliin, niin voitto on sinun!'",
    "Otatko riskin? (k,e)"};

// The win needs RND above one half: 0.5 loses and 0.5001 wins. Starting from 0, a win must leave
// exactly 500000, so the stake of 150000 comes back and the prize is clear gain. Only the empty
// answer repeats the question; "kyllä" ends the event with no draw and no change.
TEST(DecisionEvents, CasinoVoice) {
  run_cases(
      casino_voice,
      {
          {"coward", nullptr, {}, {"e"}, join({kCasinoStory, {"? e", "Pelkuri."}}), unchanged},
          {"empty repeats, then lost",
           nullptr,
           {0.5f},
           {"", "k"},
           join({kCasinoStory, {"?"}, kCasinoStory, {"? k", "Hävisit. Voi voi sentään..."}}),
           [](const GameState& b, const GameState& a) { EXPECT_EQ(a.money, b.money - 150000); }},
          {"won",
           [](GameState& s) { s.money = 0; },
           {0.5001f},
           {"k"},
           join({kCasinoStory, {"? k", "JESS! Voitit omasi takaisin sekä 500000 pekkaa lisää!"}}),
           [](const GameState&, const GameState& a) { EXPECT_EQ(a.money, 500000); }},
          {"another answer does nothing",
           nullptr,
           {},
           {"kyllä"},
           join({kCasinoStory, {"? kyllä"}}),
           unchanged},
      });
}

// The club name goes in just as it is stored, padding included: "Karhut  " shows two spaces before
// ":n", while "Ilvekset" fills its eight characters.
std::vector<std::string> tax_story(const std::string& club, const std::string& manager) {
  return {"Olet saanut tietää, että " + club + ":n manageri " + manager + " on kiertänyt",
          "veroja. Julkistatko tiedon, vaikka samalla on riski että omat vilppisi tu-",
          "levat julkisuuteen...Tieto ajaisi todennäköisesti joukkueen konkurssiin.", "k,e ...?"};
}

// Club and manager are drawn as a pair, and when the club is the own one both are drawn again.
// Here slot 1 with manager 3 is dropped and slot 4 with manager 9 is used. The deciding number
// comes only after a disclosure: 48 + 1 = 49 exposes the player, 49 + 1 = 50 brings the rival
// down.
TEST(DecisionEvents, RivalManagersTaxEvasion) {
  // League slot 1 is the own club: drawn, it is drawn again with the manager.
  const std::vector<float> draws = {slot_rnd(1), manager_rnd(3), slot_rnd(4), manager_rnd(9)};
  const auto story = tax_story("Ilvekset", "Matti Oravisto");
  // Adds the fifth draw, which decides who gets caught. The cases that decline stop at the name
  // draws, so a decision drawn too early would show up in the draw count.
  const auto with = [](float r) {
    return std::vector<float>{slot_rnd(1), manager_rnd(3), slot_rnd(4), manager_rnd(9), r};
  };
  const auto disclosed = [](const GameState& b, const GameState& a) {
    EXPECT_EQ(a.league.strength[4], b.league.strength[4] - 65);
    EXPECT_EQ(a.league.strength[1], b.league.strength[1] + 5);
    EXPECT_EQ(a.money, b.money);
  };
  // Rows hold 80 characters. The name has 14 and the next item 72, together 86, so that item moves
  // down whole. The last sentence is a single item longer than a row, so it is cut after 80
  // characters and "a)" lands on the next row.
  const std::vector<std::string> disclosed_rows = {
      "Haa haa. Matti Oravisto joutuu kohtaamaan talousrikospoliisin ypöyksin!",
      // Too long for one row: the second item starts a row of its own.
      "Matti Oravisto", " saa kauheat mätkyt, ja huippupelaajat evakuoituvat uppoavasta laivasta!",
      "Yksi heistä haluaa pelipaikan, jonka ystävällisesti annat (vain palkka maksettav", "a)"};
  run_cases(
      rival_tax_evasion,
      {
          {"declined",
           nullptr,
           draws,
           {"e"},
           join({story, {"? e", "OK.Matti Oravisto saa siis jatkaa rikollista toimintaansa."}}),
           unchanged},
          // R = CINT(RND * 99) + 1 of 50 and up: the rival falls.
          {"empty asks again with the same names, K discloses",
           nullptr,
           with(range_rnd(99, 49)),
           {"", "K"},
           join({story, {"?"}, story, {"? K"}, disclosed_rows}),
           disclosed},
          {"own evasion found",
           nullptr,
           with(range_rnd(99, 48)),
           {"k"},
           join({story, {"? k", "Oi voi! Omat kiertosi paljastuvat, ja saat 1 mmp:n sakot!"}}),
           [](const GameState& b, const GameState& a) {
             EXPECT_EQ(a.money, b.money - 1000000);
             EXPECT_EQ(a.morale, b.morale - 6);
             EXPECT_EQ(a.league.strength, b.league.strength);
           }},
          // In the division, league slot 1 is another club.
          {"from the division",
           [](GameState& s) { s.own_series = kDivision; },
           {slot_rnd(1), manager_rnd(3)},
           {"e"},
           join({tax_story("Karhut  ", "Jukka Laaksonen"),
                 {"? e", "OK.Jukka Laaksonen saa siis jatkaa rikollista toimintaansa."}}),
           unchanged},
      });
}

std::vector<std::string> star_story(const std::string& rival) {
  return {"NHL on ollut liian kova pala Ossi Venkulalle. Hän haluaisi palata kotimaahan,",
          "ja sinun joukkueeseesi. Myös " + rival + " on kiinnostunut pelaajasta.",
          "Siirtosumma on pienehkö 200000 pekkaa, ja pelaajan voima on 15.",
          "Ostatko Venkulan? (k,e)"};
}

// The rival's slot is CINT(RND * 10) + 2: 0.4 gives 6 and 0.0 gives 2. star_event becomes 1 once
// the story has been shown, whatever the answer, and a value of 1 keeps the event silent for the
// rest of the season. In the division it stays 0, so the chance isn't used up. The price is a hard
// limit: 199999 is one too few, and the player then goes to the rival as if declined.
TEST(DecisionEvents, ReturningStarOncePerSeason) {
  const float stadi = range_rnd(10, 4);  // slot 6
  // Common outcome of declining and of lacking the money: slot 6 gains the 15 points, while the
  // own strength and money stay put.
  const auto rival_buys = [](const GameState& b, const GameState& a) {
    EXPECT_EQ(a.league.strength[6], b.league.strength[6] + 15);
    EXPECT_EQ(a.league.strength[1], b.league.strength[1]);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.star_event, 1);
  };
  run_cases(
      returning_star,
      {
          {"bought",
           nullptr,
           {stadi},
           {"k"},
           join({star_story("Stadi-IK"), {"? k", "Hienoa! Joukkueellasi on uusi maalintekijä!"}}),
           [](const GameState& b, const GameState& a) {
             EXPECT_EQ(a.money, b.money - 200000);
             EXPECT_EQ(a.league.strength[1], b.league.strength[1] + 15);
             EXPECT_EQ(a.morale, b.morale + 2);
             EXPECT_EQ(a.league.strength[6], b.league.strength[6]);
             EXPECT_EQ(a.star_event, 1);
           }},
          {"declined",
           nullptr,
           {stadi},
           {"e"},
           join({star_story("Stadi-IK"), {"? e", "OK, Venkula siirtyy Stadi-IK:n."}}),
           rival_buys},
          {"199999 pekkaa",
           [](GameState& s) { s.money = 199999; },
           {stadi},
           {"k"},
           join({star_story("Stadi-IK"),
                 {"? k", "Rahatilanne ei anna mahdollisuutta ostaa Venkulaa.",
                  "OK, Venkula siirtyy Stadi-IK:n."}}),
           rival_buys},
          {"another answer: nobody gets him, the season's chance is gone",
           nullptr,
           {stadi},
           {"x"},
           join({star_story("Stadi-IK"), {"? x"}}),
           [](const GameState& b, const GameState& a) {
             unchanged(b, a);
             EXPECT_EQ(a.star_event, 1);
           }},
          // The rival is not told apart from the own slot: the own club gets him for nothing.
          {"the rival is the own slot",
           [](GameState& s) { s.own_slot = 2; },
           {0.0f},
           {"e"},
           join({star_story("Pääkaup."), {"? e", "OK, Venkula siirtyy Pääkaup.:n."}}),
           [](const GameState& b, const GameState& a) {
             EXPECT_EQ(a.league.strength[2], b.league.strength[2] + 15);
             EXPECT_EQ(a.money, b.money);
           }},
          {"already this season", [](GameState& s) { s.star_event = 1; }, {}, {}, {}, unchanged},
          {"division",
           [](GameState& s) { s.own_series = kDivision; },
           {},
           {},
           {},
           [](const GameState& b, const GameState& a) {
             unchanged(b, a);
             EXPECT_EQ(a.star_event, 0);
           }},
      });
}

const std::vector<std::string> kVoodooStory = {
    "Haitilta saapunut tumma mies lupaa tuplata joukkueesi voiman 100000",
    "pekalla. Maksatko? (k,e)"};

// Despite the promise to double the strength, payment touches only morale and money: morale starts
// at -5 and must end at 12, with the strength table equal to the copy. Refusing costs one point of
// morale. An empty answer is neither of the two and ends the event without asking again.
TEST(DecisionEvents, VoodooMan) {
  run_cases(voodoo_man,
            {
                {"paid",
                 [](GameState& s) { s.morale = -5; },
                 {},
                 {"k"},
                 join({kVoodooStory,
                       {"? k", "Yhteishenki paranee kun pelaajat uskovat itseensä enemmän!"}}),
                 [](const GameState& b, const GameState& a) {
                   EXPECT_EQ(a.money, b.money - 100000);
                   EXPECT_EQ(a.morale, 12);
                   EXPECT_EQ(a.league.strength, b.league.strength);
                 }},
                {"refused",
                 nullptr,
                 {},
                 {"e"},
                 join({kVoodooStory, {"? e", "Mies vilauttaa sinulle voodoo-nukkeaan..."}}),
                 [](const GameState& b, const GameState& a) {
                   EXPECT_EQ(a.morale, b.morale - 1);
                   EXPECT_EQ(a.money, b.money);
                 }},
                {"another answer", nullptr, {}, {""}, join({kVoodooStory, {"?"}}), unchanged},
            });
}

const std::vector<std::string> kLoanStory = {
    "Tarmo Vettenranta, tunnettu maalivahti, haluaisi tulla joukkueeseesi",
    "pelaamaan 3 ottelun ajaksi, kun Elitserienissä peliaikaa ei siunaannu.",
    "Otatko Tarmon mukaan? (k/e)"};
const std::vector<std::string> kRaiseStory = {
    "Ykkösmaalivahtinne Jorma Haukila haluaa 150.000 pekan palkankorotuksen!", "Suostutko? (k/e)"};
const std::vector<std::string> kScoutStory = {
    "NHL-seura Florida Panthersin kykyjenetsijä ehdottaa:",
    "Eestiläinen pakki Aado-Peeter Kask kiinnostaa heitä, mutta he haluavat",
    "ensin nähdä hänen taitonsa. Suostutko ottamaan Kaskin joukkueeseen, kun",
    "Panthers maksaisi joukkueellenne 6 ottelun koeajasta 150.000? (k/e)"};

// Builds a check in which value and days are the absolute numbers expected afterwards, while money
// is a change relative to the state before. bonus(-25, 6, 150000) thus means a bonus of -25 for 6
// days and 150000 more in the till.
std::function<void(const GameState&, const GameState&)> bonus(float value,
                                                              float days,
                                                              float money = 0) {
  // Captures by copy because the check runs later in run_cases, when the parameters of this call
  // are gone.
  return [=](const GameState& b, const GameState& a) {
    EXPECT_EQ(a.opponent_bonus, value);
    EXPECT_EQ(a.opponent_bonus_days, days);
    EXPECT_EQ(a.money, b.money + money);
  };
}

// The three events share one opponent bonus, so each stays silent while a bonus has days left;
// otherwise it would overwrite the running one. A positive value strengthens the opponents and a
// negative one weakens them, so refusing the raise costs 65 for one day. The letters must be lower
// case: "E" brings the question back, and "e" then refuses.
TEST(DecisionEvents, GoalkeeperOffersSetTheOpponentBonus) {
  // One day left is enough to block the offers, which makes this the smallest value that still
  // counts as running.
  const auto running = [](GameState& s) {
    s.opponent_bonus = 20;
    s.opponent_bonus_days = 1;
  };
  run_cases(goalkeeper_loan, {
                                 {"taken: the next three opponents are 30 stronger",
                                  nullptr,
                                  {},
                                  {"k"},
                                  join({kLoanStory, {"? k"}}),
                                  bonus(30, 3)},
                                 {"other answers repeat",
                                  nullptr,
                                  {},
                                  {"", "e"},
                                  join({kLoanStory, {"?"}, kLoanStory, {"? e", "Ei sitten!"}}),
                                  bonus(0, 0)},
                                 {"a bonus is running", running, {}, {}, {}, unchanged},
                             });
  run_cases(goalkeeper_raise,
            {
                {"raise paid",
                 [](GameState& s) { s.money = 0; },
                 {},
                 {"k"},
                 join({kRaiseStory, {"? k", "Mies on tyytyväinen."}}),
                 bonus(0, 0, -150000)},
                {"refused after a repeat",
                 nullptr,
                 {},
                 {"E", "e"},
                 join({kRaiseStory,
                       {"? E"},
                       kRaiseStory,
                       {"? e", "Haukila sanoo: 'No, ainahan kannatti yrittää..."}}),
                 bonus(65, 1)},
                {"a bonus is running", running, {}, {}, {}, unchanged},
            });
  run_cases(
      nhl_scout_trial,
      {
          {"trial taken", nullptr, {}, {"k"}, join({kScoutStory, {"? k"}}), bonus(-25, 6, 150000)},
          {"refused after a repeat",
           nullptr,
           {},
           {"x", "e"},
           join({kScoutStory, {"? x"}, kScoutStory, {"? e", "ei sitten..."}}),
           bonus(0, 0)},
          {"a bonus is running", running, {}, {}, {}, unchanged},
          {"division", [](GameState& s) { s.own_series = kDivision; }, {}, {}, {}, unchanged},
      });
}

const std::vector<std::string> kInterviewStory = {
    "Huippupelaajanne on Tiina Kasurin ohjelmassa haastattelussa.",
    "Hän ryöpyttää jostain syystä useita kanssapelaajiaan, valmentajaa",
    "ja koko organisaatiota. Kaikki saavat osansa.", "Miten rankaiset pelaajaa?",
    "(s)akko, (e)i mitään vaiko (p)elikielto 3 ottelun ajaksi ??"};

// Only "s", "e" and "p" are answers here, so the "k" used elsewhere repeats the story. The ban
// writes 17 for 3 days into the lasting penalty, and the event therefore keeps away while an
// earlier one still has days left. The revolt starts from morale 5 and ends at -14, besides taking
// 18 points of strength.
TEST(DecisionEvents, StarInsultsEverybodyOnTelevision) {
  run_cases(
      star_insults_on_tv,
      {
          {"fine",
           nullptr,
           {},
           {"s"},
           join({kInterviewStory, {"? s", "Tulos: Pelaaja pyytää anteeksi."}}),
           [](const GameState& b, const GameState& a) {
             EXPECT_EQ(a.morale, b.morale - 3);
             EXPECT_EQ(a.money, b.money + 10000);
           }},
          {"nothing: a revolt",
           [](GameState& s) { s.morale = 5; },
           {},
           {"e"},
           join({kInterviewStory,
                 {"? e", "Seuraus: KAPINA!!! Kaikki kaatuu päälle, johtokunta kokoontuu, pelaajat",
                  "lopettavat protestina harjoituksen, fanit buuavat sinulle.",
                  "Muutama pelaaja lopettaa uransakin."}}),
           [](const GameState& b, const GameState& a) {
             EXPECT_EQ(a.league.strength[1], b.league.strength[1] - 18);
             EXPECT_EQ(a.morale, -14);
           }},
          {"ban after a repeat",
           nullptr,
           {},
           {"k", "p"},
           join({kInterviewStory,
                 {"? k"},
                 kInterviewStory,
                 {"? p", "Loistava tuomio, sanovat muut pelaajat."}}),
           [](const GameState&, const GameState& a) {
             EXPECT_EQ(a.lasting_penalty, 17);
             EXPECT_EQ(a.lasting_penalty_days, 3);
           }},
          {"a lasting penalty is running",
           [](GameState& s) { s.lasting_penalty_days = 2; },
           {},
           {},
           {},
           unchanged},
          {"division", [](GameState& s) { s.own_series = kDivision; }, {}, {}, {}, unchanged},
      });
}

const std::vector<std::string> kBreweryStory = {
    "Suuri olutpanimo on halukas sponsoroimaan joukkuettasi!",
    "Se maksaisi 800.000 pekkaa, jos hallin nimi muutettaisi",
    "'Otso-Halli'ksi. Otatko tarjouksen vastaan? (k,e)"};

// The arena's present name decides whether the offer comes. Accepting stores "Otso-Halli", which
// is itself one of the blocking names, so the same deal can't be taken twice in a row. Refusing
// leaves the name alone, and the offer may return.
TEST(DecisionEvents, BreweryNamesTheArena) {
  run_cases(
      brewery_arena_name,
      {
          {"taken",
           nullptr,
           {},
           {"k"},
           join({kBreweryStory, {"? k"}}),
           [](const GameState& b, const GameState& a) {
             EXPECT_EQ(a.arena_name, "Otso-Halli");
             EXPECT_EQ(a.money, b.money + 800000);
           }},
          {"refused after a repeat",
           nullptr,
           {},
           {"", "e"},
           join({kBreweryStory, {"?"}, kBreweryStory, {"? e"}}),
           unchanged},
          // Only these two names keep the brewery away; the car factory's arena does not.
          {"Velto Center",
           [](GameState& s) { s.arena_name = "Velto Center"; },
           {},
           {"e"},
           join({kBreweryStory, {"? e"}}),
           unchanged},
          {"Velto Areena",
           [](GameState& s) { s.arena_name = "Velto Areena"; },
           {},
           {},
           {},
           unchanged},
          {"Otso-Halli", [](GameState& s) { s.arena_name = "Otso-Halli"; }, {}, {}, {}, unchanged},
      });
}

// The amount is passed with a space on both sides, the way BASIC prints a positive number, so the
// row shows two spaces before and after it.
std::vector<std::string> fixing_story(const std::string& amount) {
  return {"Nimetön soittaja lupaa siirtää joukkueenne tilille " + amount + " pekkaa",
          "jos 'järjestät' joukkueesi tappion seuraavassa ottelussa.",
          "Suostutko sopupeliin? (k/e)"};
}

// The penalty equals the own strength in the series being played, so it cancels that strength
// completely. The bribe follows the series too, 300000 in the league and 150000 in the division,
// and the story has to name the same sum that is paid.
TEST(DecisionEvents, MatchFixingCancelsTheOwnStrengthNextMatch) {
  run_cases(
      match_fixing_offer,
      {
          {"league",
           nullptr,
           {},
           {"k"},
           join({fixing_story(" 300000 "), {"? k"}}),
           [](const GameState& b, const GameState& a) {
             EXPECT_EQ(a.day_penalty, b.league.strength[1]);
             EXPECT_EQ(a.money, b.money + 300000);
           }},
          {"division, after a repeat",
           [](GameState& s) { s.own_series = kDivision; },
           {},
           {"x", "k"},
           join({fixing_story(" 150000 "), {"? x"}, fixing_story(" 150000 "), {"? k"}}),
           [](const GameState& b, const GameState& a) {
             EXPECT_EQ(a.day_penalty, b.division.strength[1]);
             EXPECT_EQ(a.money, b.money + 150000);
           }},
          {"refused", nullptr, {}, {"e"}, join({fixing_story(" 300000 "), {"? e"}}), unchanged},
      });
}

}  // namespace
}  // namespace rl::events
