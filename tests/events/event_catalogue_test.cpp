// The daily draw's catalogue against the table of groups it is built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "events/daily_event.h"
#include "events/decision_events.h"
#include "events/event_table.h"
#include "support/test_game.h"

namespace rl {
namespace {

enum class Kind { decision, own_club, other_club };

struct Group {
  std::vector<int> numbers;
  Kind kind;
  void (*run)(Game&);  // known for the decisions; the other rows are checked by numbers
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
    {{56, 57, 174}, O, nullptr, "rehabilitation"},
    {{79, 144}, D, russian_agent_player, "Russian agent"},
    {{122, 178}, D, casino_voice, "casino"},
    {{5, 38}, D, rival_tax_evasion, "tax evasion"},
    {{66, 44}, O, nullptr, "hoax plane crash"},
    {{294, 58}, O, nullptr, "rock star's legacy"},
    {{14, 25}, O, nullptr, "comedian"},
    {{83, 84}, O, nullptr, "rock concert"},
    {{105, 298}, O, nullptr, "talent to the NHL"},
    {{274, 218}, D, returning_star, "returning star"},
    {{4, 233}, O, nullptr, "extra tax"},
    {{17, 156}, O, nullptr, "drug tests"},
    {{123, 213}, O, nullptr, "fortune teller"},
    {{81, 293}, D, voodoo_man, "voodoo man"},
    {{47, 77}, O, nullptr, "manager eyes the job"},
    {{166, 299}, O, nullptr, "fan merchandise"},
    {{96, 69}, O, nullptr, "board member"},
    {{100, 200}, O, nullptr, "television rights"},
    {{301}, D, league_job_offer, "league job"},
    {{146}, O, nullptr, "bank fails"},
    {{111}, D, division_job_offer, "division job"},
    {{306, 307}, O, nullptr, "fever"},
    {{303, 320}, O, nullptr, "stag night"},
    {{249, 182}, O, nullptr, "divorce"},
    {{6, 65}, O, nullptr, "nappy advert"},
    {{172, 239}, O, nullptr, "tabloid"},
    {{319, 280}, O, nullptr, "assault"},
    {{150, 240}, O, nullptr, "abuse allegation"},
    {{30, 70}, O, nullptr, "lockout guest"},
    {{90, 190}, D, goalkeeper_loan, "goalkeeper loan"},
    {{39}, O, nullptr, "arena fire"},
    {{115}, O, nullptr, "financing company"},
    {{183}, O, nullptr, "bank error"},
    {{24}, O, nullptr, "stimulant"},
    {{61}, O, nullptr, "protest"},
    {{310}, O, nullptr, "sports show"},
    {{311}, O, nullptr, "documentary"},
    {{312}, O, nullptr, "NHL star for free"},
    {{314, 208}, X, nullptr, "sponsor bankruptcy"},
    {{313}, D, star_insults_on_tv, "TV insults"},
    {{53, 252}, O, nullptr, "300-kilo goalkeeper"},
    {{74, 107}, D, goalkeeper_raise, "goalkeeper raise"},
    {{147, 318}, D, nhl_scout_trial, "NHL scout"},
    {{203, 204}, O, nullptr, "concussion"},
    {{185, 245}, X, nullptr, "work permits"},
    {{135, 215}, X, nullptr, "personal problems"},
    {{45, 55}, X, nullptr, "forward injured"},
    {{127, 272}, X, nullptr, "wizard works"},
    {{54}, X, nullptr, "promotion push"},
    {{285}, O, nullptr, "division team spirit"},
    {{263}, O, nullptr, "KULTA ON VÄRIMME"},
    {{317}, D, brewery_arena_name, "brewery"},
    {{126}, D, match_fixing_offer, "match fixing"},
    {{218}, X, nullptr, "division top club"},
    {{277}, X, nullptr, "wizard flops"},
    {{267}, X, nullptr, "accident"},
    {{106}, O, nullptr, "charity show"},
    {{268}, X, nullptr, "press and the coach"},
};

// The catalogues whose rows are in the table so far.
const std::set<Kind> kBuilt = {Kind::decision};

std::vector<const Group*> built_groups() {
  std::vector<const Group*> out;
  for (const Group& g : kGroups) {
    if (kBuilt.count(g.kind) != 0) {
      out.push_back(&g);
    }
  }
  return out;
}

TEST(EventCatalogue, TheGroupsOfTheDraw) {
  // 97 numbers lead to a group, 218 to two in the order returning star then division top
  // club, 321 and the rest to none.
  std::set<int> numbers;
  std::vector<std::string> holding_218;
  for (const Group& g : kGroups) {
    for (const int n : g.numbers) {
      EXPECT_TRUE(n >= 1 && n <= 320) << g.what;
      numbers.insert(n);
    }
    if (std::count(g.numbers.begin(), g.numbers.end(), 218) != 0) {
      holding_218.push_back(g.what);
    }
  }
  EXPECT_EQ(kGroups.size(), 60u);
  EXPECT_EQ(numbers.size(), 97u);
  EXPECT_EQ(holding_218, (std::vector<std::string>{"returning star", "division top club"}));
  EXPECT_EQ(numbers.count(321), 0u);
}

TEST(EventCatalogue, RowsAreTheGroupsInTheirTestOrder) {
  const std::span<const EventRow> rows = event_catalogue();
  const std::vector<const Group*> groups = built_groups();
  ASSERT_EQ(rows.size(), groups.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(groups[k]->what);
    EXPECT_EQ(rows[k].numbers, groups[k]->numbers);
    if (groups[k]->run != nullptr) {
      EXPECT_EQ(rows[k].run, groups[k]->run);
    }
  }
}

// The first words each group prints in the league at difficulty 3 with no flag or
// modifier running.
std::string story_start(const Group& g) {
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
  };
  for (const auto& [run, start] : starts) {
    if (run == g.run) {
      return start;
    }
  }
  return {};
}

TEST(EventCatalogue, EachNumberTellsTheStoryOfItsGroupOrNothing) {
  for (int n = 1; n <= 321; ++n) {
    SCOPED_TRACE(n);
    test::TestGame t;
    t.load_data();
    t.s().own_series = kLeague;
    t.s().own_slot = 1;
    t.s().money = 1000000;
    t.s().difficulty = 3;
    t.s().season = 1;
    t.s().match_day = 5;
    t.s().manager_name = "Testi";
    t.rng.push(static_cast<float>(n - 1) / 320);
    t.fe.answer_questions(test::event_answer);
    t.fe.answer_forever("", 5);
    daily_event(t.g);
    const std::string text = t.text();
    std::vector<std::string> starts;
    for (const Group* g : built_groups()) {
      if (std::count(g->numbers.begin(), g->numbers.end(), n) != 0) {
        starts.push_back(story_start(*g));
      }
    }
    size_t at = 0;
    for (const std::string& start : starts) {
      ASSERT_FALSE(start.empty()) << "no story start for a group of " << n;
      at = text.find(start, at);
      EXPECT_NE(at, std::string::npos) << start << "\n" << text;
    }
    if (starts.empty()) {
      EXPECT_EQ(t.row(1), "Viikko jatkuu rauhallisesti...");
    }
    EXPECT_EQ(t.fe.prompts().back(), "?");
    EXPECT_NE(text.find("Viikko jatkuu rauhallisesti..."), std::string::npos);
  }
}

}  // namespace
}  // namespace rl
