// Whole seeded games, played by a manager who answers every question the events ask:
// taken together they make every event of the catalogue happen.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/memory_front_end.h"
#include "platform/random.h"
#include "save/state_copy.h"
#include "shell/start_game.h"

namespace rl {
namespace {

// A text that only its event prints, one per row of the catalogue.
const std::map<std::string_view, std::string_view> kSignatures = {
    {"car-factory sponsor", "Autotehdas VELTOMOBILES ehdottaa yhteistyötä!"},
    {"star defenceman arrested", "Tähtipuolustaja Topi Varjola on narahtanut"},
    {"drug rehabilitation", "joutuu huumevieroitukseen"},
    {"Russian agent", "Venäjän agenttisi soittaa"},
    {"casino voice", "Olet eräänä iltana kasinolla."},
    {"rival's tax evasion", "veroja. Julkistatko tiedon"},
    {"hoax plane crash", "USKOITKO? Ainakin ensimmäisellä kerralla..."},
    {"rock star's legacy", "Ikääntynyt rokkitähti, 'Raikka'"},
    {"comedian", "Lavakoomikko Eemu Tanttari"},
    {"rock concert", "suuri rock-konsertti"},
    {"talent to the NHL", "Mighty Ducks korvaa menetyksen"},
    {"returning star", "NHL on ollut liian kova pala Ossi Venkulalle."},
    {"extra tax", "Verokarhu päättää mätkäistä"},
    {"clean drug tests", "puhtaita huumausainetesteissä"},
    {"fortune teller", "Ennustajaeukko lupaa"},
    {"voodoo man", "Haitilta saapunut tumma mies"},
    {"a manager eyes your job", "kyttää paikkaa joukkueessa."},
    {"fan merchandise", "Fanituotteet myyvät TODELLA hyvin!"},
    {"board member absconds", "Yksi johtokunnan jäsen katoaa"},
    {"television rights", "Ravo TV ostaa seuraavan ottelunne"},
    {"league job offer", "Organisaatiolla on uusi tukija"},
    {"bank failure", "MENEE KONKURSSIIN!"},
    {"division job offer", "Joukkue yrittää tosissaan nousua"},
    {"fever epidemic", "Omituinen kuumetauti"},
    {"stag night", "polttarit ovat seuraavana iltana"},
    {"divorce", "avioliitto päättyy eroon!"},
    {"nappy advertisement", "esiintymisestä vaippa-"},
    {"tabloid lawsuit", "Ilta-Ravo kirjoittaa kohuartikkelin"},
    {"assault and ban", "Mattias Brynlund hakkasi"},
    {"abuse allegation", "Eino Karvander"},
    {"lockout guest", "Pasi Kotti saapuu Denveristä"},
    {"goalkeeper's loan", "Tarmo Vettenranta, tunnettu maalivahti"},
    {"arena fire", "Hallissa riehunut tulipalo"},
    {"financing company", "VÄLIVETO INC."},
    {"bank error", "Pankkinne on tehnyt virheen."},
    {"new stimulant", "PEKKIINI"},
    {"opponent's protest", "nostaa kanteen joukkuettasi vastaan."},
    {"sports show", "Urheilu-Ruuttu tekee"},
    {"tax documentary", "P-STUDIO tekee reportaasin"},
    {"NHL star for free", "Jaska Holmala, loistava NHL-pelaaja"},
    {"sponsor bankruptcy", "VAVIDIZAV"},
    {"star insults on television", "Tiina Kasurin ohjelmassa"},
    {"300-kilo goalkeeper", "Pallo-Mäkinen"},
    {"goalkeeper's raise", "Jorma Haukila haluaa"},
    {"NHL scout", "Florida Panthersin kykyjenetsijä"},
    {"defenceman concussed", "Oleg Turbanov"},
    {"work permits", "Lubos Kradnyn"},
    {"manager's problems", "henkilökohtaisia ongelmia"},
    {"forward injured", "Vasili Morkin"},
    {"wizard's programme", "'ABCD'- ohjelmansa puree!"},
    {"promotion push", "manageriguru"},
    {"division team spirit", "käsittämättömän yhteishengen"},
    {"gold campaign", "'KULTA ON VÄRIMME'"},
    {"brewery", "Suuri olutpanimo on halukas"},
    {"match fixing", "Nimetön soittaja lupaa"},
    {"top club's teamwork", "huippujoukkue"},
    {"wizard's system flops", "HabaDobo-systeemi"},
    {"accident", "Bohuslav Kratena"},
    {"charity game show", "Raunon Pselit"},
    {"coveted coach's job", "SINÄ kyttäät lehtien mukaan"},
};

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A manager at the keyboard of the in-memory front end: each question the screen shows gets
// an answer chosen at random among those the question takes; everything else is a RETURN
// from the script. At the end of each day's events, and at every question, the manager
// notes which events the screen shows.
class EventWatchingManager {
 public:
  EventWatchingManager(unsigned seed, std::string difficulty)
      : pick_(seed), difficulty_(std::move(difficulty)) {}

  std::optional<std::string> answer(const Screen& screen) {
    const std::string prompt = screen.row_text(screen.row());
    const std::string question = screen.row() > 1 ? screen.row_text(screen.row() - 1) : "";
    const std::optional<std::string> answer = choose(prompt, question);
    if (question == "Viikko jatkuu rauhallisesti..." || answer) {
      note_events(screen);
    }
    return answer;
  }

  const std::set<std::string_view>& seen() const { return seen_; }

 private:
  std::string one_of(std::initializer_list<const char*> answers) {
    std::uniform_int_distribution<size_t> d(0, answers.size() - 1);
    return *(answers.begin() + d(pick_));
  }

  std::optional<std::string> choose(const std::string& prompt, const std::string& question) {
    if (contains(question, "4. VATSAHAAVA")) {
      return difficulty_;
    }
    // The summer screen takes only a training strategy, not RETURN: steady training.
    if (question == "Valintasi on...") {
      return "3";
    }
    // Now and then the hidden code for the best arena, so that a fire has one to burn.
    if (contains(prompt, "TEE VALINTASI") &&
        std::uniform_int_distribution<int>(0, 299)(pick_) == 0) {
      return "tupsu";
    }
    if (contains(question, "(k,e)") || contains(question, "(k/e)") ||
        contains(question, "k,e ...?")) {
      return one_of({"k", "e"});
    }
    if (contains(question, "2. tuet pelaajaa")) {
      return one_of({"1", "2"});
    }
    if (contains(question, "(s)akko")) {
      return one_of({"s", "e", "p"});
    }
    return std::nullopt;
  }

  // The day's events stand between the day's results and the closing line, so the screen
  // holds all of them when the day ends; a question's story is on it when it is asked.
  void note_events(const Screen& screen) {
    for (int r = 1; r <= Screen::kRows; ++r) {
      const std::string row = screen.row_text(r);
      for (const auto& [event, text] : kSignatures) {
        if (contains(row, text)) {
          seen_.insert(event);
        }
      }
    }
  }

  std::mt19937 pick_;
  std::string difficulty_;
  std::set<std::string_view> seen_;
};

// Keeps copies of the state as the save's writer does, each brought up to date at its own
// pace (at every menu, every 7th, every 2000th: some forty seasons apart), and compares each
// updated copy with the whole state at that menu.
class CopyCheckingSaver : public GameSaver {
 public:
  std::string save(const Game& g, bool) override {
    ++menus_;
    for (std::size_t i = 0; i < kPaces.size(); ++i) {
      if (menus_ % kPaces[i] == 0) {
        copies_[i].update(g.s);
        ++checked_;
        if (!(copies_[i].state() == g.s)) {
          ADD_FAILURE() << "copy every " << kPaces[i] << " menus differs in season " << g.s.season
                        << ", match day " << g.s.match_day;
        }
      }
    }
    return {};
  }
  int checked_ = 0;

 private:
  static constexpr std::array<int, 3> kPaces{1, 7, 2000};
  std::array<StateCopy, 3> copies_;
  int menus_ = 0;
};

struct Played {
  int status = -1;
  float season = 0;
  std::set<std::string_view> seen;
  int copies_checked = 0;
};

Played play_whole_game(unsigned seed, const std::string& difficulty) {
  EventWatchingManager manager(seed, difficulty);
  MemoryFrontEnd fe;
  fe.answer_questions([&manager](const Screen& screen) { return manager.answer(screen); });
  // A game that never ends runs out of RETURNs; a whole game needs about 18000.
  fe.answer_forever("", 100000);
  Console con(fe);
  SystemClock clock;  // not read: a seeded generator ignores the clock
  ClassicRandom rng(clock, seed);
  FileLocator files(
      std::vector<std::filesystem::path>{RAVOLIIGA_SOURCE_DATA_DIR, RAVOLIIGA_BUILD_DATA_DIR});
  Game g(con, rng, files);
  CopyCheckingSaver saver;
  g.saver = &saver;
  Played played;
  try {
    start_game(g);
  } catch (const ProgramExit& e) {
    played.status = e.status;
  }
  played.season = g.s.season;
  played.seen = manager.seen();
  played.copies_checked = saver.checked_;
  std::printf("seed %u, difficulty %s: %d answers, %zu events seen\n", seed, difficulty.c_str(),
              fe.inputs(), played.seen.size());
  return played;
}

// The games also check the save's copy of the state at every menu: the cheap copy of the
// history by season must equal the whole state while every event changes it.
TEST(EventCoverage, SeededWholeGamesTogetherRunEveryEventAndEachEndsAfterSeason100) {
  std::set<std::string_view> seen;
  // The bank failure needs difficulty 3 or 4, the arena extension 1 to 3.
  const std::pair<unsigned, const char*> games[] = {{1, "3"}, {2, "4"}};
  for (const auto& [seed, difficulty] : games) {
    SCOPED_TRACE(seed);
    const Played played = play_whole_game(seed, difficulty);
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.season, 101);
    // A whole game has some 4500 menus.
    EXPECT_GT(played.copies_checked, 4000);
    seen.insert(played.seen.begin(), played.seen.end());
  }
  for (const auto& [event, text] : kSignatures) {
    EXPECT_TRUE(seen.count(event)) << event << " never happened";
  }
}

}  // namespace
}  // namespace rl
