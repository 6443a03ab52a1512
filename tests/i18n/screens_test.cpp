// Whole seeded games in Finnish and in English, with the same answers ("y" and "n" in English
// where the Finnish game says "k" and "e"): every screen of the English game must keep the
// Finnish layout, and both games must end in the same state.
#include <gtest/gtest.h>

#include <array>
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

using Rows = std::array<std::u32string, Screen::kRows>;

Rows rows_of(const Screen& screen) {
  Rows rows;
  for (int r = 1; r <= Screen::kRows; ++r) {
    rows[static_cast<size_t>(r - 1)] = decode_utf8(screen.row_text(r));
  }
  return rows;
}

// The texts of a row: runs of characters apart from each other by two blanks or more, each
// by its first column (1-based) and its last.
struct Span {
  int first = 0;
  int last = 0;
};
std::vector<Span> spans(const std::u32string& row) {
  std::vector<Span> out;
  for (size_t i = 0; i < row.size();) {
    if (row[i] == U' ') {
      ++i;
      continue;
    }
    Span span{static_cast<int>(i) + 1, 0};
    size_t end = i;
    while (end < row.size() &&
           !(row[end] == U' ' && (end + 1 >= row.size() || row[end + 1] == U' '))) {
      ++end;
    }
    span.last = static_cast<int>(end);
    out.push_back(span);
    i = end;
  }
  return out;
}

// What is wrong with the English screen against the Finnish one, or nothing: every text
// starts where the Finnish one does, stays apart from the next text on its row (so it
// ends before it), and no row is printed on (or left blank) that the Finnish one is not,
// as a line that runs past column 80 and wraps would.
std::optional<std::string> layout_fault(const Rows& finnish, const Rows& english) {
  for (size_t r = 0; r < finnish.size(); ++r) {
    const auto fi = spans(finnish[r]);
    const auto en = spans(english[r]);
    bool same = fi.size() == en.size();
    for (size_t k = 0; same && k < fi.size(); ++k) {
      same = fi[k].first == en[k].first;
    }
    if (!same) {
      std::ostringstream out;
      out << "row " << r + 1 << "\n  fi: |" << encode_utf8(finnish[r]) << "|\n  en: |"
          << encode_utf8(english[r]) << "|";
      return out.str();
    }
  }
  return std::nullopt;
}

// A player who visits every screen of the menu in turn between match days and answers
// the yes-or-no questions by turns yes and no; cautious otherwise (test_game.h).
class VisitingPlayer : public FrontEnd {
 public:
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
    const std::string prompt = screen.row_text(screen.row());
    if (prompt.starts_with("TEE VALINTASI")) {
      static constexpr std::array<const char*, 14> kVisits = {"1", "2", "3",  "4",  "5", "7", "6",
                                                              "8", "9", "22", "66", "4", "3", "7"};
      if (++menus_ % 3 != 0) {
        return "";
      }
      return kVisits[static_cast<size_t>(menus_ / 3) % kVisits.size()];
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
  long menus_ = 0;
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

class I18nWholeGame : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  void TearDown() override { set_language(Language::finnish); }
};

TEST_P(I18nWholeGame, EnglishScreensKeepTheFinnishLayoutAndTheGameItsCourse) {
  ASSERT_TRUE(set_language(Language::finnish));
  VisitingPlayer finnish;
  const Played fi = play(finnish, GetParam());
  ASSERT_EQ(fi.status, 0) << "the Finnish game did not come to its end, after "
                          << finnish.answers.size() << " answers at\n"
                          << [&] {
                               std::string out;
                               for (const auto& r : finnish.screens.back()) {
                                 out += encode_utf8(r) + "\n";
                               }
                               return out;
                             }();

  ASSERT_TRUE(set_language(Language::english));
  ScriptPlayer english(in_english(finnish.answers));
  const Played en = play(english, GetParam());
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
  // The check compares something: most screens do differ in English.
  EXPECT_GT(translated, static_cast<int>(finnish.screens.size()) / 2);
}

TEST_P(I18nWholeGame, EnglishTakesTheFinnishLettersToo) {
  ASSERT_TRUE(set_language(Language::finnish));
  VisitingPlayer finnish;
  const Played fi = play(finnish, GetParam());
  ASSERT_TRUE(set_language(Language::english));
  ScriptPlayer english(finnish.answers);
  EXPECT_EQ(first_difference(play(english, GetParam()).state, fi.state), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, I18nWholeGame, ::testing::Values(1u, 2u, 7u));

TEST(I18nLayout, FindsWhatBreaksTheScreen) {
  const auto row = [](std::string_view text) { return decode_utf8(text); };
  Rows fi{};
  fi[0] = row("JÄÄHALLI! (Hakametsä)");
  fi[1] = row("Veikkasit seuraavaa riviä:   1  X  2");
  fi[2] = row("Returnia...");
  struct Case {
    std::array<std::string_view, 3> en;
    bool fits;
  };
  const Case cases[] = {
      {{"ARENA! (Hakametsä)", "Your row on the coupon:      1  X  2", "Press RETURN..."}, true},
      // a text that starts elsewhere
      {{" ARENA! (Hakametsä)", "Your row on the coupon:      1  X  2", ""}, false},
      // a label that runs into the figures beside it
      {{"ARENA! (Hakametsä)", "The row you bet on this time: 1  X  2", "Press RETURN..."}, false},
      // a row left blank
      {{"ARENA! (Hakametsä)", "", "Press RETURN..."}, false},
  };
  for (const Case& c : cases) {
    Rows en{};
    for (size_t r = 0; r < 3; ++r) {
      en[r] = row(c.en[r]);
    }
    EXPECT_EQ(!layout_fault(fi, en).has_value(), c.fits) << c.en[1];
  }
  Rows wrapped = fi;
  wrapped[2] = row("pekkaa.");
  wrapped[3] = row("Returnia...");
  EXPECT_TRUE(layout_fault(fi, wrapped).has_value());
}

}  // namespace
}  // namespace rl
