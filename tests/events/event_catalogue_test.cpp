// The daily draw's catalogue against the table of groups it is built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events/daily_event.h"
#include "events/decision_events.h"
#include "events/event_table.h"
#include "events/other_club_events.h"
#include "events/own_club_events.h"
#include "support/test_game.h"

namespace rl {
namespace {

// Holds a hand-written list of event groups and uses it as the reference for the daily draw. The
// first test checks the list itself: its size, its number range and the one number that two groups
// share. The second compares the list row by row with the catalogue the game uses, so list order
// matters as much as content. The third plays one day for each possible draw and looks on the
// screen for the opening words that story_start gives for the groups holding that number. A new
// event therefore needs a row in kGroups, an entry in story_start and new totals in the first
// test.
enum class Kind { decision, own_club, other_club };

struct Group {
  // Compared with the catalogue row as a whole list, so {66, 44} and {44, 66} count as different.
  // A number may stand in more than one group, as 218 does.
  std::vector<int> numbers;
  // Only decides whether built_groups keeps the group; it is not compared with the catalogue.
  Kind kind;
  // Also the key by which story_start finds the group's opening words, so two groups sharing a
  // function would share those words too.
  void (*run)(Game&);
  // Labels failures, and names the groups in the check on 218, so rewording "returning star" or
  // "division top club" breaks that check.
  const char* what;
};

using namespace events;
constexpr Kind D = Kind::decision;
constexpr Kind O = Kind::own_club;
constexpr Kind X = Kind::other_club;

// The groups in the order they are tested.
const std::vector<Group> kGroups = {
    {{300}, D, car_factory_offer, "car-factory sponsor"},
    {{1, 2}, D, star_defenceman_arrested, "defenceman arrested"},
    {{56, 57, 174}, O, drug_rehabilitation, "rehabilitation"},
    {{79, 144}, D, russian_agent_player, "Russian agent"},
    {{122, 178}, D, casino_voice, "casino"},
    {{5, 38}, D, rival_tax_evasion, "tax evasion"},
    {{66, 44}, O, hoax_plane_crash, "hoax plane crash"},
    {{294, 58}, O, rock_star_legacy, "rock star's legacy"},
    {{14, 25}, O, comedian_supporter, "comedian"},
    {{83, 84}, O, rock_concert, "rock concert"},
    {{105, 298}, O, talent_leaves_for_nhl, "talent to the NHL"},
    {{274, 218}, D, returning_star, "returning star"},
    {{4, 233}, O, extra_tax, "extra tax"},
    {{17, 156}, O, clean_drug_tests, "drug tests"},
    {{123, 213}, O, fortune_teller, "fortune teller"},
    {{81, 293}, D, voodoo_man, "voodoo man"},
    {{47, 77}, O, manager_eyes_your_job, "manager eyes the job"},
    {{166, 299}, O, fan_merchandise, "fan merchandise"},
    {{96, 69}, O, board_member_absconds, "board member"},
    {{100, 200}, O, television_rights, "television rights"},
    {{301}, D, league_job_offer, "league job"},
    {{146}, O, bank_failure, "bank fails"},
    {{111}, D, division_job_offer, "division job"},
    {{306, 307}, O, fever_epidemic, "fever"},
    {{303, 320}, O, stag_night, "stag night"},
    {{249, 182}, O, player_divorce, "divorce"},
    {{6, 65}, O, nappy_advertisement, "nappy advert"},
    {{172, 239}, O, tabloid_lawsuit, "tabloid"},
    {{319, 280}, O, assault_and_ban, "assault"},
    {{150, 240}, O, abuse_allegation, "abuse allegation"},
    {{30, 70}, O, lockout_guest, "lockout guest"},
    {{90, 190}, D, goalkeeper_loan, "goalkeeper loan"},
    {{39}, O, arena_fire, "arena fire"},
    {{115}, O, financing_company, "financing company"},
    {{183}, O, bank_error, "bank error"},
    {{24}, O, new_stimulant, "stimulant"},
    {{61}, O, opponent_protest, "protest"},
    {{310}, O, sports_show, "sports show"},
    {{311}, O, tax_documentary, "documentary"},
    {{312}, O, nhl_star_for_free, "NHL star for free"},
    {{314, 208}, X, sponsor_bankruptcy, "sponsor bankruptcy"},
    {{313}, D, star_insults_on_tv, "TV insults"},
    {{53, 252}, O, heavy_substitute_goalie, "300-kilo goalkeeper"},
    {{74, 107}, D, goalkeeper_raise, "goalkeeper raise"},
    {{147, 318}, D, nhl_scout_trial, "NHL scout"},
    {{203, 204}, O, defenceman_concussed, "concussion"},
    {{185, 245}, X, work_permit_trouble, "work permits"},
    {{135, 215}, X, manager_personal_problems, "personal problems"},
    {{45, 55}, X, forward_injured, "forward injured"},
    {{127, 272}, X, wizard_programme_works, "wizard works"},
    {{54}, X, promotion_push, "promotion push"},
    {{285}, O, division_team_spirit, "division team spirit"},
    {{263}, O, gold_campaign, "KULTA ON VÄRIMME"},
    {{317}, D, brewery_arena_name, "brewery"},
    {{126}, D, match_fixing_offer, "match fixing"},
    {{218}, X, top_club_teamwork, "division top club"},
    {{277}, X, wizard_system_flops, "wizard flops"},
    {{267}, X, league_club_accident, "accident"},
    {{106}, O, charity_game_show, "charity show"},
    {{268}, X, coveted_coach_job, "press and the coach"},
};

// The catalogues whose rows are in the table so far.
const std::set<Kind> kBuilt = {Kind::decision, Kind::own_club, Kind::other_club};

// Filters kGroups by kind and keeps its order, which the row-by-row comparison relies on. With all
// three kinds in kBuilt, all 60 groups pass. The pointers refer to elements of a constant
// file-level vector, so they stay valid after the return.
std::vector<const Group*> built_groups() {
  std::vector<const Group*> out;
  for (const Group& g : kGroups) {
    if (kBuilt.count(g.kind) != 0) {
      out.push_back(&g);
    }
  }
  return out;
}

// Works on kGroups alone and never calls the catalogue; the next test ties the two together.
TEST(EventCatalogue, TheGroupsOfTheDraw) {
  // 97 numbers lead to a group, 218 to two in the order returning star then division top
  // club, 321 and the rest to none.
  std::set<int> numbers;
  std::vector<std::string> holding_218;
  for (const Group& g : kGroups) {
    for (const int n : g.numbers) {
      // 321 can be drawn as well: a random value of 0.999 gives 319.68, which rounds to 320, plus
      // 1. No group may claim it, so the upper bound here is 320.
      EXPECT_TRUE(n >= 1 && n <= 320) << g.what;
      numbers.insert(n);
    }
    if (std::count(g.numbers.begin(), g.numbers.end(), 218) != 0) {
      holding_218.push_back(g.what);
    }
  }
  EXPECT_EQ(kGroups.size(), 60u);
  // The rows hold 98 entries, and the set drops the second 218, leaving 97. An accidental repeat
  // of another number would lower this count.
  EXPECT_EQ(numbers.size(), 97u);
  // Comparing vectors checks order as well as membership: both stories can appear on the same day,
  // and the returning star must come first.
  EXPECT_EQ(holding_218, (std::vector<std::string>{"returning star", "division top club"}));
  EXPECT_EQ(numbers.count(321), 0u);
}

TEST(EventCatalogue, RowsAreTheGroupsInTheirTestOrder) {
  const std::span<const EventRow> rows = event_catalogue();
  const std::vector<const Group*> groups = built_groups();
  // Stops the test on a size mismatch, because the loop indexes both lists with the same k.
  ASSERT_EQ(rows.size(), groups.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(groups[k]->what);
    EXPECT_EQ(rows[k].numbers, groups[k]->numbers);
    // A group with a null function would still have its numbers compared, but not its function.
    if (groups[k]->run != nullptr) {
      EXPECT_EQ(rows[k].run, groups[k]->run);
    }
  }
}

// The first words each group prints in the league at difficulty 3 with no flag or
// modifier running (after a club's name where one comes first); empty where a guard holds
// there, so that the group prints nothing.
std::optional<std::string> story_start(const Group& g) {
  // Some starts begin with a space or a colon because a club's name is printed before them, and
  // that name is left out of the search text.
  static const std::vector<std::pair<void (*)(Game&), std::string>> starts = {
      {car_factory_offer, "Autotehdas VELTOMOBILES"},
      {star_defenceman_arrested, "Poliisi soittaa kotiisi"},
      {russian_agent_player, "Venäjän agenttisi"},
      {casino_voice, "Olet eräänä iltana kasinolla"},
      {rival_tax_evasion, "Olet saanut tietää"},
      {returning_star, "NHL on ollut liian kova pala"},
      {voodoo_man, "Haitilta saapunut"},
      {league_job_offer, " tarjoaa sinulle työpaikkaa!! Organisaatiolla"},
      {division_job_offer, " tarjoaa sinulle työpaikkaa!! Joukkue yrittää"},
      {goalkeeper_loan, "Tarmo Vettenranta"},
      {star_insults_on_tv, "Huippupelaajanne on Tiina Kasurin"},
      {goalkeeper_raise, "Ykkösmaalivahtinne Jorma Haukila"},
      {nhl_scout_trial, "NHL-seura Florida Panthersin"},
      {brewery_arena_name, "Suuri olutpanimo"},
      {match_fixing_offer, "Nimetön soittaja"},
      {drug_rehabilitation, "Hyökkääjä Ripa Loukola"},
      {hoax_plane_crash, "KAIKKI pelaajasi ovat saaneet surmansa"},
      {rock_star_legacy, "Ikääntynyt rokkitähti"},
      {comedian_supporter, "Lavakoomikko Eemu Tanttari"},
      {rock_concert, "Joukkueesi pelikentällä"},
      {talent_leaves_for_nhl, "Joukkueen nuori, lupaava taituri"},
      {extra_tax, "Aaaaargh! Verokarhu"},
      {clean_drug_tests, "Kaikki pelaajasi olivat puhtaita"},
      {fortune_teller, "Ennustajaeukko lupaa KOLMEA"},
      {manager_eyes_your_job, "Manageri "},
      {fan_merchandise, "Fanituotteet myyvät"},
      {board_member_absconds, "Yksi johtokunnan jäsen"},
      {television_rights, "Ravo TV ostaa"},
      {bank_failure, "Pankki, jossa joukkueen tili"},
      {fever_epidemic, "Omituinen kuumetauti"},
      {stag_night, ""},  // no divorce yet
      {player_divorce, "Ville Kaarlamon avioliitto"},
      {nappy_advertisement, "Mainostoimisto maksaa"},
      {tabloid_lawsuit, "Ilta-Ravo kirjoittaa"},
      {assault_and_ban, "Pelaaja Mattias Brynlund"},
      {abuse_allegation, "Eino Karvander "},
      {lockout_guest, "NHL on lakossa"},
      {arena_fire, ""},  // the arena is below level 7
      {financing_company, "Salaperäinen rahoitusyhtiö"},
      {bank_error, "Pankkinne on tehnyt virheen."},
      {new_stimulant, "On löytynyt uusi piriste"},
      {opponent_protest, ":n manageri "},
      {sports_show, "Urheilu-Ruuttu"},
      {tax_documentary, "P-STUDIO"},
      {nhl_star_for_free, "Jaska Holmala"},
      {sponsor_bankruptcy, ":n sponsori VAVIDIZAV"},
      {heavy_substitute_goalie, "Molemmat maalivahtinne"},
      {defenceman_concussed, "Auts! Venäläispakki"},
      {work_permit_trouble, "Liigasta:"},
      {manager_personal_problems, "Liigasta:"},
      {forward_injured, "Liigasta:"},
      {wizard_programme_works, "Liigasta:"},
      {promotion_push, "Divisioonasta:"},
      {division_team_spirit, ""},  // division only
      {gold_campaign, "Uusi ohjelmanjulistuksesi"},
      {top_club_teamwork, "Divisioonasta:"},
      {wizard_system_flops, "Liigasta:"},
      {league_club_accident, "Liigasta:"},
      {charity_game_show, "Raunon Pselit"},
      {coveted_coach_job, "Liigasta:"},
  };
  for (const auto& [run, start] : starts) {
    if (run == g.run) {
      return start;
    }
  }
  // No entry differs from an empty one: an empty string means the group is expected to print
  // nothing, while a missing entry fails the test that asks for it.
  return std::nullopt;
}

TEST(EventCatalogue, EachNumberTellsTheStoryOfItsGroupOrNothing) {
  // Runs up to 321 so that the draw without a group is played too. Each number gets a new game, so
  // flags or modifiers left by one event can't silence or change the next.
  for (int n = 1; n <= 321; ++n) {
    SCOPED_TRACE(n);
    test::TestGame t;
    t.load_data();
    // Set after load_data, so these values hold whatever the data contained. They match the
    // conditions story_start assumes: in the league, for instance, the division team spirit group
    // (285) prints nothing.
    t.s().own_series = kLeague;
    t.s().own_slot = 1;
    t.s().money = 1000000;
    t.s().difficulty = 3;
    t.s().season = 1;
    t.s().match_day = 5;
    t.s().manager_name = "Testi";
    // Inverts the draw CINT(RND * 320) + 1: n = 1 needs 0, n = 218 needs 217/320 = 0.678125, and n
    // = 321 needs exactly 1.
    t.rng.push(static_cast<float>(n - 1) / 320);
    t.fe.answer_questions(test::event_answer);
    // The limit keeps a day that goes on asking for input from running without end.
    t.fe.answer_forever("", 5);
    daily_event(t.g);
    const std::string text = t.text();
    std::vector<std::string> starts;
    for (const Group* g : built_groups()) {
      // Collects matches in list order. For 218 this gives two starts, "NHL on ollut liian kova
      // pala" and then "Divisioonasta:"; a number outside the list gives none.
      if (std::count(g->numbers.begin(), g->numbers.end(), n) != 0) {
        const std::optional<std::string> start = story_start(*g);
        ASSERT_TRUE(start.has_value()) << "no story start for a group of " << n;
        // An empty start is left out because searching for it would succeed on any screen. Without
        // it, 39 (arena fire) ends with no starts and gets the quiet-day check below.
        if (!start->empty()) {
          starts.push_back(*start);
        }
      }
    }
    size_t at = 0;
    for (const std::string& start : starts) {
      // Each search begins where the previous start was found, so for 218 the second story must
      // not come before the first. After a miss the position is npos, and a further search fails
      // as well.
      at = text.find(start, at);
      EXPECT_NE(at, std::string::npos) << start << "\n" << text;
    }
    // A quiet day must show the closing line on the very first row, which proves that nothing was
    // printed before it. This covers numbers without a group as well as groups held back by a
    // guard.
    if (starts.empty()) {
      EXPECT_EQ(t.row(1), "Viikko jatkuu rauhallisesti...");
    }
    // The last input of the day must be the wait with the "?" prompt, even when an event asked its
    // own questions earlier.
    EXPECT_EQ(t.fe.prompts().back(), "?");
    // Searched for anywhere in the text, since its row depends on how much the events printed.
    EXPECT_NE(text.find("Viikko jatkuu rauhallisesti..."), std::string::npos);
  }
}

}  // namespace
}  // namespace rl
