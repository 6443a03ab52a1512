// Whole seeded games in Finnish and in English, with the same answers ("y" and "n" in English
// where the Finnish game says "k" and "e"): every screen of the English game must keep the
// Finnish layout, and both games must end in the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/i18n.h"
#include "platform/random.h"
#include "platform/text.h"
#include "save/save_format.h"
#include "shell/start_game.h"
#include "support/test_game.h"

namespace rl {
namespace {

// A row as the check sees it: its characters and their colours.
struct Row {
  std::u32string text;
  std::vector<std::uint8_t> colors;
  bool operator==(const Row&) const = default;
};
using Rows = std::array<Row, Screen::kRows>;

Rows rows_of(const Screen& screen) {
  Rows rows;
  for (int r = 1; r <= Screen::kRows; ++r) {
    Row& row = rows[static_cast<size_t>(r - 1)];
    row.text = decode_utf8(screen.row_text(r));
    for (int c = 1; c <= static_cast<int>(row.text.size()); ++c) {
      row.colors.push_back(screen.cell(r, c).color);
    }
  }
  return rows;
}

// The texts of a row, each by its first column (1-based). A text is what one message
// printed in its colour: it goes on over blanks (a club's name is filled up with blanks, a
// number has a blank on each side) while the colour stays the same, and ends where the
// colour changes.
std::vector<int> text_starts(const Row& row) {
  std::vector<int> starts;
  int last = 0;  // the column of the last character that is not a blank
  for (int c = 1; c <= static_cast<int>(row.text.size()); ++c) {
    const auto i = static_cast<size_t>(c - 1);
    if (row.text[i] == U' ') {
      continue;
    }
    if (last == 0 || row.colors[i] != row.colors[static_cast<size_t>(last - 1)]) {
      starts.push_back(c);
    }
    last = c;
  }
  return starts;
}

// Whether the English row leaves room before what stands at the end of the row as it stood
// in Finnish: where the rest of the Finnish row after a gap of two blanks or more (the
// figures of a table, a panel) is there unchanged in the English row, a blank still stands
// before it, so that no text ran into it.
bool leaves_room(const Row& finnish, const Row& english) {
  const std::u32string& fi = finnish.text;
  const std::u32string& en = english.text;
  if (fi.size() != en.size()) {
    return true;  // the rows end differently: the texts' starts tell what moved
  }
  for (size_t i = fi.size(); i-- > 2;) {
    if (fi[i] != en[i]) {
      return true;  // the rest from here on differs
    }
    if (fi[i] != U' ' && fi[i - 1] == U' ' && fi[i - 2] == U' ' && en[i - 1] != U' ') {
      return false;
    }
  }
  return true;
}

// What is wrong with the English screen against the Finnish one, or nothing: every text
// starts where the Finnish one does and ends before the next one (it would otherwise run
// into it: the two would start elsewhere or be one, or what stands unchanged to its right
// would have no blank before it), and no row is printed on (or left blank) that the
// Finnish one is not, as a line that runs past column 80 and wraps would.
std::optional<std::string> layout_fault(const Rows& finnish, const Rows& english) {
  for (size_t r = 0; r < finnish.size(); ++r) {
    if (text_starts(finnish[r]) != text_starts(english[r]) ||
        !leaves_room(finnish[r], english[r])) {
      std::ostringstream out;
      out << "row " << r + 1 << "\n  fi: |" << encode_utf8(finnish[r].text) << "|\n  en: |"
          << encode_utf8(english[r].text) << "|\n  the two screens:";
      for (size_t k = 0; k < finnish.size(); ++k) {
        if (!finnish[k].text.empty() || !english[k].text.empty()) {
          out << "\n  " << (k + 1 < 10 ? " " : "") << k + 1 << " fi |"
              << encode_utf8(finnish[k].text) << "|\n     en |" << encode_utf8(english[k].text)
              << "|";
        }
      }
      return out.str();
    }
  }
  return std::nullopt;
}

// A player who visits every screen of the menu in turn between match days and answers
// the yes-or-no questions by turns yes and no; cautious otherwise (test_game.h).
class VisitingPlayer : public FrontEnd {
 public:
  // start_up: the answers to the first questions (the name, the arena, the difficulty, the
  // rivalries, the club, the settings); RETURN to them otherwise.
  explicit VisitingPlayer(std::vector<std::string> start_up = {})
      : start_up_(std::move(start_up)) {}

  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    if (answers.size() >= 200000) {
      return std::nullopt;
    }
    screens.push_back(rows_of(screen));
    answers.push_back(answer(screen));
    return echo_answer(screen, answers.back(), max_chars);
  }
  bool wait_key(Screen& screen) override {
    screens.push_back(rows_of(screen));
    return true;
  }

  std::vector<std::string> answers;
  std::vector<Rows> screens;

 private:
  std::string answer(const Screen& screen) {
    if (next_start_up_ < start_up_.size()) {
      return start_up_[next_start_up_++];
    }
    const std::string prompt = screen.row_text(screen.row());
    if (prompt.starts_with("TEE VALINTASI")) {
      follow_ups_.clear();
      static constexpr std::array<const char*, 14> kVisits = {"1", "2", "3",  "4",  "5", "7", "6",
                                                              "8", "9", "22", "66", "4", "3", "7"};
      if (++menus_ % 3 != 0) {
        return "";
      }
      const std::string visit = kVisits[static_cast<size_t>(menus_ / 3) % kVisits.size()];
      ++visits_;
      // What is done there: a player bought or sold, a prank played, a list looked at.
      if (visit == "4") {
        ++market_visits_;
        follow_ups_ = market_visits_ % 2 != 0
                          ? std::vector<std::string>{std::to_string(market_visits_ % 7 + 1)}
                          : std::vector<std::string>{"99", "1"};
      } else if (visit == "6") {
        follow_ups_ = {std::to_string(visits_ % 12 + 1), std::to_string(visits_ % 4 + 1)};
      } else if (visit == "5") {
        follow_ups_ = {std::to_string(visits_ % 7 + 1)};
      }
      return visit;
    }
    if (!follow_ups_.empty()) {
      std::string next = follow_ups_.front();
      follow_ups_.erase(follow_ups_.begin());
      return next;
    }
    if (prompt.starts_with("k=KYLLÄ")) {
      return (++questions_ % 2) != 0 ? "k" : "";
    }
    if (prompt.ends_with("1=kv,2=tp,3=vv?")) {
      return std::to_string(++bets_ % 3 + 1);
    }
    // Whatever else keeps asking when RETURN is given gets a menu's first choice.
    if (prompt == last_prompt_) {
      if (++repeats_ > 20) {
        repeats_ = 0;
        return "1";
      }
    } else {
      last_prompt_ = prompt;
      repeats_ = 0;
    }
    const auto cautious = test::cautious_answer(screen);
    if (cautious && *cautious == "e") {
      return (++questions_ % 2) != 0 ? "k" : "e";
    }
    return cautious.value_or("");
  }
  std::vector<std::string> start_up_;
  size_t next_start_up_ = 0;
  long menus_ = 0;
  long visits_ = 0;
  long market_visits_ = 0;
  std::vector<std::string> follow_ups_;
  long questions_ = 0;
  long bets_ = 0;
  std::string last_prompt_;
  int repeats_ = 0;
};

// Answers a script, keeping the screens as they were when each answer was asked for.
class ScriptPlayer : public FrontEnd {
 public:
  explicit ScriptPlayer(std::vector<std::string> script) : script_(std::move(script)) {}
  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    if (next_ >= script_.size()) {
      return std::nullopt;
    }
    screens.push_back(rows_of(screen));
    return echo_answer(screen, script_[next_++], max_chars);
  }
  bool wait_key(Screen& screen) override {
    screens.push_back(rows_of(screen));
    return true;
  }
  std::vector<Rows> screens;

 private:
  std::vector<std::string> script_;
  size_t next_ = 0;
};

struct Played {
  std::string state;  // the save's text of the last state
  int status = -1;
};

Played play(FrontEnd& player, std::uint32_t seed) {
  FileLocator files(
      std::vector<std::filesystem::path>{RAVOLIIGA_SOURCE_DATA_DIR, RAVOLIIGA_BUILD_DATA_DIR});
  SystemClock clock;
  ClassicRandom random(clock, seed);
  Console console(player);
  Game game(console, random, files);
  Played played;
  try {
    start_game(game);
  } catch (const ProgramExit& e) {
    played.status = e.status;
  } catch (const InputClosed&) {
  }
  played.state = write_save(game.s, SaveInfo{random.state(), true, false});
  return played;
}

// The first line where two saves differ, with its number; empty when they are the same.
std::string first_difference(const std::string& a, const std::string& b) {
  std::istringstream in_a(a);
  std::istringstream in_b(b);
  std::string line_a;
  std::string line_b;
  for (int n = 1;; ++n) {
    const bool more_a = static_cast<bool>(std::getline(in_a, line_a));
    const bool more_b = static_cast<bool>(std::getline(in_b, line_b));
    if (!more_a && !more_b) {
      return "";
    }
    if (more_a != more_b || line_a != line_b) {
      return "line " + std::to_string(n) + ": " + line_a + " against " + line_b;
    }
  }
}

std::vector<std::string> in_english(const std::vector<std::string>& answers) {
  std::vector<std::string> out = answers;
  for (std::string& a : out) {
    if (a == "k") {
      a = "y";
    } else if (a == "e") {
      a = "n";
    }
  }
  return out;
}

// A seed and how its game starts.
struct WholeGameCase {
  std::uint32_t seed;
  std::vector<std::string> start_up;
};

void PrintTo(const WholeGameCase& c, std::ostream* out) {
  *out << "seed " << c.seed << (c.start_up.empty() ? ", RETURN at the start" : ", a chosen start");
}

// The name, the arena, difficulty 2, no to the first rivalry and yes to the second, a
// league club of one's own choosing, and every setting the other way round from RETURN.
const std::vector<std::string> kChosenStart = {"Testaaja", "Hakametsä", "2", "0", "1", "1",
                                               "3",        "1",         "1", "1", "0"};

// Whether one of the screens shows the text on one of its rows.
bool shows(const std::vector<Rows>& screens, std::string_view text) {
  return std::any_of(screens.begin(), screens.end(), [&](const Rows& rows) {
    return std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
      return encode_utf8(row.text).find(text) != std::string::npos;
    });
  });
}

class I18nWholeGame : public ::testing::TestWithParam<WholeGameCase> {
 protected:
  void TearDown() override { set_language(Language::finnish); }
};

TEST_P(I18nWholeGame, EnglishScreensKeepTheFinnishLayoutAndTheGameItsCourse) {
  ASSERT_TRUE(set_language(Language::finnish));
  VisitingPlayer finnish(GetParam().start_up);
  const Played fi = play(finnish, GetParam().seed);
  ASSERT_EQ(fi.status, 0) << "the Finnish game did not come to its end, after "
                          << finnish.answers.size() << " answers at\n"
                          << [&] {
                               std::string out;
                               for (const auto& r : finnish.screens.back()) {
                                 out += encode_utf8(r.text) + "\n";
                               }
                               return out;
                             }();

  ASSERT_TRUE(set_language(Language::english));
  ScriptPlayer english(in_english(finnish.answers));
  const Played en = play(english, GetParam().seed);
  EXPECT_EQ(en.status, 0);
  EXPECT_EQ(first_difference(en.state, fi.state), "") << "the English game took another course";
  ASSERT_EQ(english.screens.size(), finnish.screens.size());

  int faults = 0;
  int translated = 0;
  std::set<std::string> told;  // each fault once, whatever its figures
  for (size_t i = 0; i < finnish.screens.size(); ++i) {
    translated += finnish.screens[i] != english.screens[i] ? 1 : 0;
    if (const auto fault = layout_fault(finnish.screens[i], english.screens[i])) {
      ++faults;
      std::string key = fault->substr(fault->find('\n'));
      std::erase_if(key, [](char c) { return c >= '0' && c <= '9'; });
      if (told.insert(key).second && told.size() <= 40) {
        ADD_FAILURE() << "screen " << i << ": " << *fault;
      }
    }
  }
  EXPECT_EQ(faults, 0) << "of " << finnish.screens.size() << " screens";
  // The check compares something: most screens do differ in English, and the game went
  // through the screens of the menu, the season and the summer.
  EXPECT_GT(translated, static_cast<int>(finnish.screens.size()) / 2);
  std::vector<const char*> seen = {"YOUR CHOICE, MANAGER...",
                                   "THE ARENA!",
                                   "The player market! (A BUYER",
                                   "The player market! (A SELLER",
                                   "In this menu you can play dirty",
                                   "STATISTICS!",
                                   "Bet and WIN!",
                                   "***LEAGUE NEWS***",
                                   "***DIVISION NEWS***",
                                   "It's summer, time to decide",
                                   "AND FACING EACH OTHER IN THE 1ST PLAY-OFF ROUND:",
                                   "The week goes on quietly...",
                                   "From the league:",
                                   "From the division:",
                                   "Do you want to see the table automatically"};
  if (!GetParam().start_up.empty()) {
    seen.insert(seen.end(), {"Do you want the TPS GRUDGE on?", "Which team do you want?"});
  }
  for (const char* text : seen) {
    EXPECT_TRUE(shows(english.screens, text)) << "no English screen shows \"" << text << "\"";
  }
}

TEST_P(I18nWholeGame, EnglishTakesTheFinnishLettersToo) {
  ASSERT_TRUE(set_language(Language::finnish));
  VisitingPlayer finnish(GetParam().start_up);
  const Played fi = play(finnish, GetParam().seed);
  ASSERT_TRUE(set_language(Language::english));
  ScriptPlayer english(finnish.answers);
  EXPECT_EQ(first_difference(play(english, GetParam().seed).state, fi.state), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds,
                         I18nWholeGame,
                         ::testing::Values(WholeGameCase{1, {}},
                                           WholeGameCase{2, {}},
                                           WholeGameCase{7, kChosenStart}));

// A row from its texts, each in its colour.
Row row_of(std::initializer_list<std::pair<std::string_view, std::uint8_t>> texts) {
  Row row;
  for (const auto& [text, color] : texts) {
    const std::u32string part = decode_utf8(text);
    row.text += part;
    row.colors.insert(row.colors.end(), part.size(), color);
  }
  return row;
}

TEST(I18nLayout, FindsWhatBreaksTheScreen) {
  Rows fi{};
  fi[0] = row_of({{"JÄÄHALLI! (Hakametsä)", 14}});
  fi[1] = row_of({{"Veikkasit seuraavaa riviä: 2  3  1  ", 15}, {"( 3 ) - Kiekkop.( 5 )", 4}});
  fi[2] = row_of({{"Kotiedun finaalisarjaan saa Pukit   ,", 7}});
  fi[5] = row_of({{"Kotiedun finaaliin", 7}, {"           3", 7}});
  fi[3] = row_of({{"Returnia...", 12}});
  struct Case {
    const char* what;
    Rows en;
    bool fits;
  };
  Rows good = fi;
  good[0] = row_of({{"THE ARENA! (Hakametsä)", 14}});
  good[1] = row_of({{"Your coupon had this row: 2  3  1   ", 15}, {"( 3 ) - Kiekkop.( 5 )", 4}});
  // A name filled up with blanks may stand elsewhere inside its message.
  good[2] = row_of({{"Home ice in the final goes to Pukit   ,", 7}});
  good[3] = row_of({{"Press RETURN...", 12}});
  good[5] = row_of({{"Home ice in", 7}, {"                  3", 7}});
  const auto changed = [&good](size_t r, const Row& row) {
    Rows rows = good;
    rows[r] = row;
    return rows;
  };
  const Case cases[] = {
      {"the translation", good, true},
      {"a text that starts elsewhere", changed(0, row_of({{" THE ARENA! (Hakametsä)", 14}})),
       false},
      {"a label that runs into the panel beside it",
       changed(
           1, row_of({{"The row you bet on this time: 2  3  1", 15}, {" 3 ) - Kiekkop.( 5 )", 4}})),
       false},
      {"a label that runs into the figure beside it",
       changed(5, row_of({{"Home ice in the final goes to", 7}, {"3", 7}})), false},
      {"a row left blank", changed(3, Row{}), false},
      {"a row printed on",
       [&] {
         Rows rows = good;
         rows[4] = row_of({{"pekkaa.", 12}});
         return rows;
       }(),
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!layout_fault(fi, c.en).has_value(), c.fits) << c.what;
  }
}

}  // namespace
}  // namespace rl
