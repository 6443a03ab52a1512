// Every draw number of the own-club and other-club news leads to its own story.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/daily_event.h"
#include "events/event_cases.h"

namespace rl {
namespace {

// Ties the draw numbers that share a story to a fragment of its text. The fragment has to be
// unique among the rows: the test searches each screen for the other rows' texts too, so one that
// also occurs in another story fails that story's numbers.
struct NewsRow {
  std::vector<int> numbers;
  void (*set)(GameState&);  // what lets the event run in the fixture, or nullptr
  const char* text;         // a part of its story
};

// The stag night is told after a divorce, so its row needs this flag set. The divorce row leaves
// it alone, because the same flag would silence it.
void divorced(GameState& s) {
  s.player_divorced = 1;
}
// The fire needs an arena of level 7 or more, and the fixture starts at 4.
void big_arena(GameState& s) {
  s.arena_level = 8;
}
// Number 218 is shared with the returning star, whose flag is set here so that the top club gets
// its turn. That story wants a division strength above 120. The fixture's best is slot 12 with 60
// + 5 * 12 = 120, just short, so slot 4 is raised.
void strong_division_club(GameState& s) {
  s.star_event = 1;
  s.division.strength[4] = 150;
}

// The test queues the number alone, so the fragments avoid names and counts that a story's further
// draws would decide.
const NewsRow kNewsRows[] = {
    {{56, 57, 174}, nullptr, "joutuu huumevieroitukseen"},
    {{66, 44}, nullptr, "USKOITKO? Ainakin ensimmäisellä kerralla..."},
    {{294, 58}, nullptr, "Ikääntynyt rokkitähti"},
    {{14, 25}, nullptr, "Lavakoomikko Eemu Tanttari"},
    {{83, 84}, nullptr, "suuri rock-konsertti"},
    {{105, 298}, nullptr, "Mighty Ducks korvaa menetyksen"},
    {{4, 233}, nullptr, "Verokarhu päättää mätkäistä"},
    {{17, 156}, nullptr, "puhtaita huumausainetesteissä"},
    {{123, 213}, nullptr, "Ennustajaeukko lupaa"},
    {{47, 77}, nullptr, "kyttää paikkaa joukkueessa."},
    {{166, 299}, nullptr, "Fanituotteet myyvät"},
    {{96, 69}, nullptr, "Yksi johtokunnan jäsen katoaa"},
    {{100, 200}, nullptr, "Ravo TV ostaa"},
    {{146}, nullptr, "MENEE KONKURSSIIN!"},
    {{306, 307}, nullptr, "Omituinen kuumetauti"},
    {{303, 320}, divorced, "polttarit ovat seuraavana iltana"},
    {{249, 182}, nullptr, "avioliitto päättyy eroon!"},
    {{6, 65}, nullptr, "esiintymisestä vaippa-"},
    {{172, 239}, nullptr, "Ilta-Ravo kirjoittaa kohuartikkelin"},
    {{319, 280}, nullptr, "Mattias Brynlund hakkasi"},
    {{150, 240}, nullptr, "Eino Karvander"},
    {{30, 70}, nullptr, "Pasi Kotti saapuu Denveristä"},
    {{39}, big_arena, "Hallissa riehunut tulipalo"},
    {{115}, nullptr, "VÄLIVETO INC."},
    {{183}, nullptr, "Pankkinne on tehnyt virheen."},
    {{24}, nullptr, "PEKKIINI"},
    {{61}, nullptr, "nostaa kanteen joukkuettasi vastaan."},
    {{310}, nullptr, "Urheilu-Ruuttu tekee"},
    {{311}, nullptr, "P-STUDIO tekee reportaasin"},
    {{312}, nullptr, "Jaska Holmala"},
    {{314, 208}, nullptr, "VAVIDIZAV"},
    {{53, 252}, nullptr, "Pallo-Mäkinen"},
    {{203, 204}, nullptr, "Oleg Turbanov"},
    {{185, 245}, nullptr, "Lubos Kradnyn"},
    {{135, 215}, nullptr, "henkilökohtaisia ongelmia"},
    {{45, 55}, nullptr, "Vasili Morkin"},
    {{127, 272}, nullptr, "'ABCD'- ohjelmansa puree!"},
    {{54}, nullptr, "manageriguru"},
    {{285}, test::in_division, "käsittämättömän yhteishengen"},
    {{263}, nullptr, "'KULTA ON VÄRIMME'"},
    {{218}, strong_division_club, "huippujoukkue Divari4"},
    {{277}, nullptr, "HabaDobo-systeemi"},
    {{267}, nullptr, "Bohuslav Kratena"},
    {{106}, nullptr, "Raunon Pselit"},
    {{268}, nullptr, "SINÄ kyttäät lehtien mukaan"},
};

TEST(NewsNumbers, EachNumberTellsItsOwnStory) {
  for (const NewsRow& news : kNewsRows) {
    for (int n : news.numbers) {
      SCOPED_TRACE(n);
      test::TestGame t;
      test::event_fixture(t.s());
      // Runs after the fixture, whose values would otherwise overwrite the row's own.
      if (news.set != nullptr) {
        news.set(t.s());
      }
      t.rng.push(test::number_rnd(n));
      t.fe.answer_forever("", 2);
      daily_event(t.g);
      const std::string screen = t.text();
      EXPECT_NE(screen.find(news.text), std::string::npos) << screen;
      // Nothing but this one story: no other news row's text is on the screen.
      for (const NewsRow& other : kNewsRows) {
        // Compares addresses, so both loops must take the rows by reference; a copy would never
        // equal its own row.
        if (&other != &news) {
          EXPECT_EQ(screen.find(other.text), std::string::npos) << other.text;
        }
      }
      // The calm closing line is expected along with the story, so a story must not cut the daily
      // event short.
      EXPECT_NE(screen.find("Viikko jatkuu rauhallisesti..."), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace rl
