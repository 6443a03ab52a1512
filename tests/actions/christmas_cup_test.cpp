#include <gtest/gtest.h>

#include <string>

#include "actions/action_fixture.h"
#include "actions/actions.h"
#include "platform/numbers.h"
#include "postseason/post_season.h"
#include "screens/standings.h"
#include "season/mid_season_summary.h"
#include "shell/main_menu.h"

namespace rl {
namespace {

using test::ActionGame;

constexpr const char* kInvited = "Sinua pyydetään osallistumaan Christmas Cup:iin!!!";
constexpr const char* kNotInvited = "Joukkuettasi EI pyydetä osallistumaan tänä vuonna...";

// A league club (slot 1) put on the given place by points: slots 2..12 hold 40 - slot, and
// a tie goes to the lower slot, the own one.
struct CupGame : ActionGame {
  explicit CupGame(int place = 1) {
    for (int slot = 2; slot <= kSlots; ++slot) {
      s().league.points[slot] = static_cast<float>(40 - slot);
    }
    s().league.points[1] = static_cast<float>(39 - place);
    s().match_day = 13;
    fe.keep_snapshots(true);
  }
};

TEST(ChristmasCup, MenuOffersItInTheLeagueOnMatchDays13To15Only) {
  struct Case {
    int series;
    float day;
    bool opens;
  };
  const Case cases[] = {
      {1, 12, false}, {1, 13, true}, {1, 14, true}, {1, 15, true}, {1, 16, false}, {2, 14, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.series) + format_number(c.day));
    CupGame t;
    t.s().own_series = static_cast<float>(c.series);
    t.s().match_day = c.day;
    t.s().menu_choice = "9";
    t.fe.answer("k", "", "k", "");
    run_menu_rows(t.g, menu_rows());
    // Opened once at most: afterwards the choice reads "6", which no later row takes.
    EXPECT_EQ(t.fe.inputs(), c.opens ? 2 : 0);
    EXPECT_EQ(t.s().christmas_cup, c.opens ? 1 : 0);
    EXPECT_EQ(t.s().menu_choice, c.opens ? "6" : "9");
  }
}

// Places 1 to 6 are invited, unless the club won the league last season; in the first
// season the entry before it is empty and excludes nobody.
TEST(ChristmasCup, InvitationByPlaceAndLastSeasonsChampion) {
  struct Case {
    int place;
    float season;
    bool last_champion;
    bool invited;
  };
  const Case cases[] = {
      {1, 1, false, true},   {6, 3, false, true}, {7, 3, false, false},
      {12, 3, false, false}, {1, 3, true, false}, {1, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.place) + " season " + format_number(c.season));
    CupGame t(c.place);
    t.s().season = c.season;
    t.s().champion_by_season[2] = c.last_champion ? t.s().league.name[1] : "Muut";
    if (c.invited) {
      t.fe.answer("k");
    }
    t.fe.answer("");
    christmas_cup_invitation(t.g);
    EXPECT_EQ(t.s().league.position[1], c.place);
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.row(1), c.invited ? kInvited : kNotInvited);
    if (c.invited) {
      EXPECT_EQ(t.asked_row(0, 2),
                "Mukana on seurajoukkueita monesta maasta, ja osallistumisesta hyvitetään");
      EXPECT_EQ(t.asked_row(0, 3), "300000 pekkaa!! (huom! osallistuminen verottaa hieman kuntoa)");
      EXPECT_EQ(t.asked_row(0, 4), "Osallistutteko (k/e)");
    }
    EXPECT_EQ(t.line_before_question(c.invited ? 1 : 0), "OK!");
    EXPECT_EQ(t.s().christmas_cup, c.invited ? 1 : 0);
  }
}

// A later "k" or "e" replaces the answer; any other answer, or a later visit that finds the
// club no longer invited, keeps it.
TEST(ChristmasCup, AnswersAcrossVisits) {
  struct Visit {
    int place;
    std::string answer;  // empty: not invited, no question
  };
  struct Case {
    std::vector<Visit> visits;
    float stored;
  };
  const Case cases[] = {
      {{{1, "k"}, {1, "e"}}, 2}, {{{1, "e"}, {1, "k"}}, 1}, {{{1, "k"}, {1, "x"}}, 1},
      {{{1, "K"}}, 0},           {{{1, "k"}, {8, ""}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(format_number(c.stored));
    CupGame t;
    for (const Visit& v : c.visits) {
      CupGame placed(v.place);
      t.s().league.points = placed.s().league.points;
      if (!v.answer.empty()) {
        t.fe.answer(v.answer);
      }
      t.fe.answer("");
      christmas_cup_invitation(t.g);
      t.s().match_day += 1;
    }
    EXPECT_EQ(t.fe.answers_left(), 0u);
    EXPECT_EQ(t.s().christmas_cup, c.stored);
  }
}

// Taking part pays at the mid-season summary and costs form at the season's end; declining
// does neither.
TEST(ChristmasCup, TakingPartPaysAtMidSeasonAndCostsFormAtTheEnd) {
  for (const std::string answer : {"k", "e"}) {
    SCOPED_TRACE(answer);
    CupGame t;
    t.s().money = 1000;
    t.fe.answer(answer, "");
    christmas_cup_invitation(t.g);

    t.s().match_day = 23;
    t.s().menu_choice = "";
    t.fe.answer_forever("", 20);
    league_mid_season_summary(t.g);
    EXPECT_EQ(t.s().money, answer == "k" ? 301000 : 1000);
    EXPECT_EQ(t.shows("Osallistuimme Christmas Cupiin Tukholmassa!!"), answer == "k");

    t.s().match_day = 45;
    t.s().training_form = 0;
    season_summary(t.g);
    EXPECT_EQ(t.s().training_form, answer == "k" ? -4 : 0);
  }
}

}  // namespace
}  // namespace rl
