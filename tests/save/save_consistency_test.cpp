// Every state the reader takes can be saved again, and again at every menu the game then
// shows: the reader checks what the writer checks, and what the game's own play keeps true.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "save/resume.h"
#include "save/save_format.h"
#include "shell/start_game.h"
#include "state/game_state_fields.h"
#include "support/test_game.h"

namespace rl {
namespace {

template <typename T>
concept Record = requires(T& t) {
  visit_fields(t, [](auto&&...) {});
};

// One number of the state, by its place in the record, with its rule.
struct Leaf {
  std::string name;
  std::size_t offset;  // from the start of the GameState
  bool is_int;
  NumberRule rule;
};

struct LeafCollector {
  const GameState& root;
  std::vector<Leaf>& out;
  std::string prefix;

  std::size_t offset_of(const void* p) const {
    return static_cast<std::size_t>(static_cast<const char*>(p) -
                                    reinterpret_cast<const char*>(&root));
  }
  void add(const std::string& name, const float& x, const NumberRule& r) {
    out.push_back({name, offset_of(&x), false, r});
  }
  void add(const std::string& name, const int& x, const NumberRule& r) {
    out.push_back({name, offset_of(&x), true, r});
  }
  void add(const std::string&, const std::string&, const TextRule&) {}
  template <typename T, std::size_t N, typename R>
  void add(const std::string& name, const std::array<T, N>& a, const R& r) {
    for (std::size_t i = 0; i < N; ++i) {
      add(name + "[" + std::to_string(i) + "]", a[i], r);
    }
  }
  template <Record T>
  void add(const std::string& name, const T& record) {
    visit_fields(record, LeafCollector{root, out, name + "."});
  }
  template <typename T, std::size_t N>
  requires Record<T>
  void add(const std::string& name, const std::array<T, N>& a) {
    for (std::size_t i = 0; i < N; ++i) {
      add(name + "[" + std::to_string(i) + "]", a[i]);
    }
  }
  template <typename T, typename... R>
  void operator()(std::string_view name, const T& field, const R&... rule) {
    add(prefix + std::string(name), field, rule...);
  }
};

std::vector<Leaf> leaves() {
  const auto sample = std::make_unique<GameState>();
  std::vector<Leaf> out;
  visit_fields(*sample, LeafCollector{*sample, out, ""});
  return out;
}

// A value of the rule's range: one of its ends, near one, or anywhere in it.
double random_value(const NumberRule& r, std::mt19937& random) {
  const double span = std::min(r.max - r.min, 1e9);
  const double low = r.min == -3.4028234663852886e38 ? -span / 2 : r.min;
  double v = 0;
  switch (random() % 5) {
    case 0:
      v = r.min;
      break;
    case 1:
      v = r.max;
      break;
    case 2:
      v = std::uniform_real_distribution<double>(low, low + std::min(span, 50.0))(random);
      break;
    default:
      v = std::uniform_real_distribution<double>(low, low + span)(random);
  }
  if (r.whole) {
    v = std::floor(v);
  }
  return std::clamp(v, r.min, r.max);
}

// Writes every menu's state, and stops the game after so many menus.
struct StoppedAfter {};
class SavingEveryMenu : public GameSaver {
 public:
  explicit SavingEveryMenu(int menus) : left_(menus) {}
  std::string save(const Game& g, bool finished) override {
    try {
      (void)write_save(g.s, SaveInfo{1, false, finished});
    } catch (const SaveFormatError& e) {
      failure = e.what();
      throw StoppedAfter{};
    }
    if (--left_ == 0) {
      throw StoppedAfter{};
    }
    return {};
  }
  std::string failure;

 private:
  int left_;
};

// The states of a whole game on RETURNs, at one menu in every 97.
std::vector<GameState> play_and_keep_states() {
  struct Collector : GameSaver {
    std::vector<GameState> states;
    int menus = 0;
    std::string save(const Game& g, bool) override {
      if (++menus % 97 == 0) {
        states.push_back(g.s);
      }
      return {};
    }
  };
  test::TestGame t;
  Collector collector;
  t.g.saver = &collector;
  t.fe.answer_questions(test::cautious_answer);
  t.fe.answer("Matti", "Halli", "1", "0", "0", "0", "1", "7", "1", "1", "0", "0");
  t.fe.answer_forever("", 100000);
  EXPECT_THROW(start_game(t.g), ProgramExit);
  return std::move(collector.states);
}

const std::vector<GameState>& states_of_a_game() {
  static const std::vector<GameState> states = play_and_keep_states();
  return states;
}

TEST(SaveConsistency, EveryStateTheReaderTakesIsSavedAgainAtEveryMenuAfter) {
  const std::vector<GameState>& games = states_of_a_game();
  ASSERT_GT(games.size(), 40u);
  const std::vector<Leaf> numbers = leaves();
  std::mt19937 random(20270102);
  int taken = 0;
  int refused = 0;
  int failed = 0;
  for (int trial = 0; trial < 600; ++trial) {
    auto state = std::make_unique<GameState>(games[random() % games.size()]);
    // A few numbers set anywhere in their ranges, as a crafted file may hold them.
    std::string changed;
    for (int k = 1 + static_cast<int>(random() % 3); k > 0; --k) {
      const Leaf& leaf = numbers[random() % numbers.size()];
      char* at = reinterpret_cast<char*>(state.get()) + leaf.offset;
      const double v = random_value(leaf.rule, random);
      if (leaf.is_int) {
        *reinterpret_cast<int*>(at) = static_cast<int>(v);
      } else {
        *reinterpret_cast<float*>(at) = static_cast<float>(v);
      }
      changed += " " + leaf.name + "=" + std::to_string(v);
    }
    const bool finished = state->season == kSeasons + 1;
    SavedGame saved;
    try {
      saved = read_save(write_save(*state, SaveInfo{1, false, finished}));
    } catch (const SaveFormatError&) {
      ++refused;
      continue;
    }
    ++taken;
    test::TestGame t;
    SavingEveryMenu saver(40);
    t.g.saver = &saver;
    t.fe.answer_questions(test::cautious_answer);
    t.fe.answer_forever("", 5000);
    try {
      resume_game(t.g, saved);
    } catch (const StoppedAfter&) {
    } catch (const ProgramExit&) {
    } catch (const InputClosed&) {
    }
    if (!saver.failure.empty() && ++failed <= 10) {
      ADD_FAILURE() << "after" << changed << " (season " << saved.state.season << ", day "
                    << saved.state.match_day << "): " << saver.failure;
    }
  }
  EXPECT_EQ(failed, 0);
  // The trials must mostly reach the game: the property says nothing of refused states.
  EXPECT_GT(taken, 300) << refused << " refused";
}

// The file of base with the numbers in which spoilt differs from it put in, as a crafted
// file holds them (the writer would refuse to write spoilt).
std::string file_of(const GameState& base, const GameState& spoilt) {
  auto doc = nlohmann::ordered_json::parse(write_save(base, {}));
  for (const Leaf& leaf : leaves()) {
    const char* a = reinterpret_cast<const char*>(&base) + leaf.offset;
    const char* b = reinterpret_cast<const char*>(&spoilt) + leaf.offset;
    std::string pointer = "/state/" + leaf.name;
    for (std::size_t at; (at = pointer.find_first_of(".[")) != std::string::npos;) {
      pointer.replace(at, 1, "/");
    }
    std::erase(pointer, ']');
    if (leaf.is_int && *reinterpret_cast<const int*>(a) != *reinterpret_cast<const int*>(b)) {
      doc[nlohmann::ordered_json::json_pointer(pointer)] = *reinterpret_cast<const int*>(b);
    } else if (!leaf.is_int &&
               *reinterpret_cast<const float*>(a) != *reinterpret_cast<const float*>(b)) {
      doc[nlohmann::ordered_json::json_pointer(pointer)] = *reinterpret_cast<const float*>(b);
    }
  }
  return doc.dump(1);
}

// Values each in their range that do not go together: the reader refuses them and the writer
// does not write them, with the same message.
TEST(SaveConsistency, FieldsThatDisagreeAreRefusedByTheReaderAndTheWriterAlike) {
  const std::vector<GameState>& games = states_of_a_game();
  ASSERT_FALSE(games.empty());
  // A state early in a season, whose tables have a few games in them.
  const GameState* base = nullptr;
  for (const GameState& g : games) {
    if (g.match_day >= 3 && g.match_day <= 10) {
      base = &g;
      break;
    }
  }
  ASSERT_NE(base, nullptr);
  struct Case {
    void (*spoil)(GameState& s);
    const char* message;
  };
  const Case cases[] = {
      {[](GameState& s) { s.division.wins[3] = 44; }, "state.division.wins[3] + ties + losses is"},
      {[](GameState& s) { s.league.losses[7] += 1; }, "state.league.wins[7] + ties + losses is"},
      {[](GameState& s) {
         s.league.goals_for[2] = static_cast<float>(
             (s.league.wins[2] + s.league.ties[2] + s.league.losses[2] + 1) * kMaxGoalsPerGame);
       },
       "state.league.goals_for[2] is"},
      {[](GameState& s) { std::swap(s.day_pairs[1][0], s.day_pairs[2][0]); },
       "state.day_pairs[1] is not the pair of the fixture table's day"},
      {[](GameState& s) { s.win_streak = s.match_day; }, "state.win_streak is"},
      {[](GameState& s) { s.career_division_losses = 44 * s.season; },
       "state.career_division_losses is"},
  };
  ASSERT_NO_THROW((void)read_save(write_save(*base, {})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto state = std::make_unique<GameState>(*base);
    c.spoil(*state);
    try {
      (void)write_save(*state, {});
      ADD_FAILURE() << "written";
    } catch (const SaveFormatError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
    try {
      (void)read_save(file_of(*base, *state));
      ADD_FAILURE() << "read";
    } catch (const SaveFormatError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace rl
