// The save file's format: one list of fields, a round trip that restores every one of them,
// and a refusal, naming the field, of every value the game could not have saved.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "platform/files.h"
#include "save/save_format.h"
#include "season/fixtures.h"
#include "state/game_state_fields.h"
#include "support/member_count.h"

namespace rl {
namespace {

// Counts the fields visit_fields lists for one record (not those of nested records).
struct FieldCounter {
  std::size_t fields = 0;
  template <typename... A>
  void operator()(A&&...) {
    ++fields;
  }
};

template <typename T>
std::size_t listed_fields() {
  T record{};
  FieldCounter counter;
  visit_fields(record, counter);
  return counter.fields;
}

template <typename T>
void expect_every_member_listed(const char* name) {
  EXPECT_EQ(listed_fields<T>(), test::member_count<T>())
      << name << " has " << test::member_count<T>() << " members but visit_fields lists "
      << listed_fields<T>()
      << ": a member added to the record must be added to visit_fields "
         "(src/state/game_state_fields.h), with its range";
}

TEST(SaveFormat, EveryMemberOfEveryRecordIsInTheListOfFields) {
  expect_every_member_listed<GameState>("GameState");
  expect_every_member_listed<TeamTable>("TeamTable");
  expect_every_member_listed<SeasonRecord>("SeasonRecord");
  expect_every_member_listed<MatchWork>("MatchWork");
  expect_every_member_listed<PostSeasonRecord>("PostSeasonRecord");
  expect_every_member_listed<BracketTable<8>>("BracketTable<8>");
  expect_every_member_listed<BracketTable<6>>("BracketTable<6>");
  expect_every_member_listed<BracketTable<4>>("BracketTable<4>");
  expect_every_member_listed<BracketTable<2>>("BracketTable<2>");
  expect_every_member_listed<BracketGameValues>("BracketGameValues");
  expect_every_member_listed<ChampionsTournamentTables>("ChampionsTournamentTables");
}

template <typename T>
concept Record = requires(T& t) {
  visit_fields(t, [](auto&&...) {});
};

// Walks every field of a record down to its numbers and texts, which the leaf's fill gives
// their values; Leaf::fill takes a float, an int or a text with its rule.
template <typename Leaf>
struct FieldWalker : Leaf {
  using Leaf::fill;
  template <typename T, std::size_t N, typename R>
  void fill(std::array<T, N>& a, const R& r) {
    for (T& x : a) {
      fill(x, r);
    }
  }
  template <Record T>
  void fill(T& record) {
    visit_fields(record, *this);
  }
  template <typename T, std::size_t N>
  requires Record<T>
  void fill(std::array<T, N>& a) {
    for (T& x : a) {
      fill(x);
    }
  }
  template <typename T, typename... R>
  void operator()(std::string_view, T& field, const R&... rule) {
    fill(field, rule...);
  }
};

// Gives every field a value of its range that differs from the default and from its
// neighbours, fractions and letters beyond ASCII included.
struct FillerLeaf {
  int n = 0;
  void fill(float& x, const NumberRule& r) {
    ++n;
    if (r.whole) {
      const double span = r.max - r.min;
      double v = r.min + 1 + std::fmod(n, span);
      if (v == 0) {
        v = r.max;
      }
      x = static_cast<float>(v);
    } else if (r.max <= 1e6) {
      x = static_cast<float>(r.max - 0.1 * (n % 10) - 0.05);
    } else {
      x = (n % 2 == 0 ? -1.0f : 1.0f) * (static_cast<float>(n) * 1234.5f + 0.1f);
    }
  }
  void fill(int& x, const NumberRule& r) {
    float f = 0;
    fill(f, r);
    x = static_cast<int>(f);
  }
  void fill(std::string& x, const TextRule&) { x = "Ää " + std::to_string(++n); }
};

// Calls f(name, field of a, the same field of b) for every listed field of a record.
template <typename T, typename F>
void visit_pairs(const T& a, const T& b, F&& f) {
  visit_fields(a, [&](std::string_view name, const auto& field, const auto&...) {
    using Field = std::remove_cvref_t<decltype(field)>;
    const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&a);
    f(name, field, *reinterpret_cast<const Field*>(reinterpret_cast<const char*>(&b) + offset));
  });
}

template <typename T>
inline constexpr bool kIsArray = false;
template <typename T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

// Where a and b differ, as a path suffix ("", "[3]", "[3].name"); none when they are equal.
template <typename F>
std::optional<std::string> difference(const F& a, const F& b) {
  if constexpr (Record<F>) {
    std::optional<std::string> found;
    visit_pairs(a, b, [&](std::string_view name, const auto& x, const auto& y) {
      if (!found) {
        if (auto d = difference(x, y)) {
          found = "." + std::string(name) + *d;
        }
      }
    });
    return found;
  } else if constexpr (kIsArray<F>) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (auto d = difference(a[i], b[i])) {
        return "[" + std::to_string(i) + "]" + *d;
      }
    }
    return std::nullopt;
  } else {
    return a == b ? std::nullopt : std::optional<std::string>("");
  }
}

// The first field, by name, in which a and b differ; empty when none does.
std::string first_difference(const GameState& a, const GameState& b) {
  const auto d = difference(a, b);
  return d ? d->substr(1) : std::string();
}

// The fields that must agree with one another made to (the day's pairs those of the fixture
// table, no more games than the season has had), each value still of its own.
void make_consistent(GameState& s) {
  s.day_pairs[0] = {0, 0};
  for (std::size_t pair = 1; pair <= 6; ++pair) {
    s.day_pairs[pair] = kFixtures[static_cast<std::size_t>(s.cycle_day)][pair - 1];
  }
  s.match_day = 45;
  for (TeamTable* t : {&s.league, &s.division}) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const auto at = static_cast<std::size_t>(slot);
      t->wins[at] = static_cast<float>(slot + (t == &s.league ? 0 : 12));
      t->ties[at] = static_cast<float>(slot % 5);
      t->losses[at] = 44 - t->wins[at] - t->ties[at] - static_cast<float>(slot % 3);
    }
  }
  float count = 11;
  for (float* career : {&s.career_league_games, &s.career_league_wins, &s.career_league_ties,
                        &s.career_league_losses, &s.career_division_games, &s.career_division_wins,
                        &s.career_division_ties, &s.career_division_losses}) {
    *career = count;
    count += 7;
  }
}

std::unique_ptr<GameState> filled_state() {
  auto s = std::make_unique<GameState>();
  FieldWalker<FillerLeaf> filler;
  visit_fields(*s, filler);
  s->season = 57;  // a season inside the game: not the finished one
  make_consistent(*s);
  return s;
}

TEST(SaveFormat, ARoundTripRestoresEveryFieldOfAStateWhoseEveryFieldIsSet) {
  const auto state = filled_state();
  const auto empty = std::make_unique<GameState>();
  // Every listed field was given a value of its own (the member count test above makes sure
  // that the list holds every member).
  std::vector<std::string> still_default;
  visit_pairs(*state, *empty, [&](std::string_view name, const auto& x, const auto& y) {
    if (!difference(x, y)) {
      still_default.emplace_back(name);
    }
  });
  EXPECT_TRUE(still_default.empty()) << still_default.front();

  const SaveInfo info{0xABCDEF, true, false};
  const std::string text = write_save(*state, info);
  const SavedGame back = read_save(text);
  EXPECT_EQ(first_difference(back.state, *state), "");
  EXPECT_EQ(back.info.random_state, 0xABCDEFu);
  EXPECT_TRUE(back.info.random_seeded);
  EXPECT_FALSE(back.info.finished);
  // The same state gives the same text: a save can be diffed with the one before it.
  EXPECT_EQ(write_save(back.state, back.info), text);
}

// The comparison above must itself see a change in any field, or it proves nothing.
TEST(SaveFormat, TheFieldComparisonNamesTheFieldThatDiffers) {
  const auto a = filled_state();
  auto b = std::make_unique<GameState>(*a);
  EXPECT_EQ(first_difference(*a, *b), "");
  b->season_record[42].outcome = "KULTA";
  EXPECT_EQ(first_difference(*a, *b), "season_record[42].outcome");
  b = std::make_unique<GameState>(*a);
  b->post.qualification_game.goals[3] += 1;
  EXPECT_EQ(first_difference(*a, *b), "post.qualification_game.goals[3]");
}

// A state of the middle of a game.
std::unique_ptr<GameState> valid_state() {
  auto s = std::make_unique<GameState>();
  s->own_series = 2;
  s->own_slot = 1;
  s->match_day = 12;
  s->cycle_day = 12;
  s->season = 3;
  s->difficulty = 3;
  s->arena_level = 1;
  s->manager_name = "Matti";
  s->league.name[1] = "Kärpät  ";
  for (std::size_t pair = 1; pair <= 6; ++pair) {
    s->day_pairs[pair] = kFixtures[12][pair - 1];
  }
  return s;
}

TEST(SaveFormat, NumbersKeepEverySingleBitAndWholeNumbersReadAsWholeNumbers) {
  auto s = valid_state();
  s->own_series = 1;
  s->own_slot = 12;
  s->match_day = 45;
  s->cycle_day = 22;
  for (std::size_t pair = 1; pair <= 6; ++pair) {
    s->day_pairs[pair] = kFixtures[22][pair - 1];
  }
  s->season = 100;
  s->difficulty = 4;
  s->arena_level = 10;
  s->money = -9999999;
  s->training_form = 0.1f;
  s->gate_adjust = -0.0f;
  s->match.goals[5] = 3.4028235e38f;
  s->match.goal_divisor = 1.17549435e-38f;
  const std::string text = write_save(*s, {});
  EXPECT_NE(text.find("\"money\": -9999999,"), std::string::npos);
  EXPECT_NE(text.find("\"own_slot\": 12,"), std::string::npos);
  const SavedGame back = read_save(text);
  EXPECT_EQ(back.state.training_form, 0.1f);
  EXPECT_TRUE(std::signbit(back.state.gate_adjust));
  EXPECT_EQ(back.state.match.goals[5], 3.4028235e38f);
  EXPECT_EQ(back.state.match.goal_divisor, 1.17549435e-38f);
}

// What could not be read back is not written: the save fails and names the field.
TEST(SaveFormat, AStateWithAValueOutOfItsRangeIsNotWritten) {
  struct Case {
    void (*spoil)(GameState& s);
    const char* message;
  };
  const Case cases[] = {
      {[](GameState& s) { s.league.strength[4] = std::numeric_limits<float>::infinity(); },
       "state.league.strength[4] is not a finite number"},
      {[](GameState& s) { s.pranks_this_season = 4; },
       "state.pranks_this_season is 4, outside 0..3"},
      {[](GameState& s) { s.season_record[7].team_name = "Tab\tbed"; },
       "state.season_record[7].team_name holds a control character"},
  };
  for (const Case& c : cases) {
    auto s = valid_state();
    ASSERT_NO_THROW((void)write_save(*s, {}));
    c.spoil(*s);
    try {
      (void)write_save(*s, {});
      ADD_FAILURE() << "written: " << c.message;
    } catch (const SaveFormatError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A writer that keeps its document gives, save after save, the text a new one gives: values
// whose kind changes (a whole number that becomes a fraction, a long text that becomes a
// short one), and a save that failed half-way, leave nothing behind in the next.
TEST(SaveFormat, AWriterGivesEachSaveTheTextOfAFreshOne) {
  const auto filled = filled_state();
  const auto middle = valid_state();
  auto fractions = std::make_unique<GameState>(*middle);
  fractions->money = 1234.5f;
  fractions->league.name[1] = "K";
  fractions->season_record[9].team_name = "Ässät, pitkä nimi";
  auto out_of_range = std::make_unique<GameState>(*filled);
  out_of_range->season_record[7].team_name = "Tab\tbed";
  auto not_utf8 = std::make_unique<GameState>(*middle);
  not_utf8->manager_name = "Matti\xC3";

  struct Save {
    const GameState* state;
    SaveInfo info;
    bool fails;
  };
  const Save saves[] = {
      {out_of_range.get(), {9, false, false}, true},  {middle.get(), {1, false, false}, false},
      {filled.get(), {0xABCDEF, true, false}, false}, {fractions.get(), {7, true, false}, false},
      {out_of_range.get(), {2, false, false}, true},  {middle.get(), {3, false, false}, false},
      {not_utf8.get(), {4, false, false}, true},      {filled.get(), {5, true, false}, false},
      {fractions.get(), {6, false, false}, false},
  };
  SaveWriter writer;
  int n = 0;
  for (const Save& save : saves) {
    ++n;
    if (save.fails) {
      EXPECT_THROW((void)writer.write(*save.state, save.info), SaveFormatError) << "save " << n;
      continue;
    }
    const std::string text = writer.write(*save.state, save.info);
    EXPECT_EQ(text, write_save(*save.state, save.info)) << "save " << n;
    EXPECT_EQ(first_difference(read_save(text).state, *save.state), "") << "save " << n;
  }
}

// A good save to spoil.
std::string good_save() {
  return write_save(*valid_state(), {123, false, false});
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) {
    text.replace(at, from.size(), to);
  }
  return text;
}

struct BadSave {
  const char* what;
  std::string text;
  const char* message;
};

std::vector<BadSave> bad_saves() {
  const std::string good = good_save();
  return {
      {"empty", "", "the file is empty"},
      {"truncated", good.substr(0, good.size() / 2),
       "is not a complete JSON document (parse error at line"},
      {"not JSON", "RAVOLIIGA 1 2 3\n", "is not a complete JSON document"},
      {"JSON of something else", "{\"name\": \"x\"}", "is not a save of this game"},
      {"another version", replaced(good, "\"format_version\": 1", "\"format_version\": 2"),
       "is of format version 2; this game reads version 1"},
      {"a slot number of 13", replaced(good, "\"own_slot\": 1,", "\"own_slot\": 13,"),
       "state.own_slot is 13, outside 1..12"},
      {"a negative season", replaced(good, "\"season\": 3,", "\"season\": -3,"),
       "state.season is -3, outside 1..101"},
      {"a fraction where a whole number belongs",
       replaced(good, "\"match_day\": 12,", "\"match_day\": 12.5,"),
       "state.match_day is 12.5, not a whole number"},
      {"an overlong text", replaced(good, "\"Matti\"", "\"" + std::string(1021, 'x') + "\""),
       "state.manager_name is 1021 bytes long, more than 1020"},
      {"a control character", replaced(good, "\"Matti\"", "\"Ma\\u001b[2Jtti\""),
       "state.manager_name holds a control character"},
      {"malformed UTF-8", replaced(good, "\"Matti\"", "\"Ma\xff\xfetti\""),
       "is not a complete JSON document"},
      {"a text where a number belongs", replaced(good, "\"own_slot\": 1,", "\"own_slot\": \"1\","),
       "state.own_slot is not a number"},
      {"a missing field", replaced(good, "\"money\": 0,", ""), "state.money is missing"},
      {"an unknown field", replaced(good, "\"money\": 0,", "\"money\": 0, \"cash\": 5,"),
       "state.cash is not a field of this format"},
      {"a short table", replaced(good, "\"Kärpät  \",", ""),
       "state.league.name has 12 entries, not 13"},
      {"a random state beyond 24 bits", replaced(good, "\"state\": 123,", "\"state\": 16777216,"),
       "random.state is 16777216, outside 0..16777215"},
      {"finished before the last season",
       replaced(good, "\"finished\": false", "\"finished\": true"),
       "is marked finished but its season is not 101"},
      {"a huge number", replaced(good, "\"money\": 0,", "\"money\": 1e39,"),
       "state.money is 1e+39, outside"},
      {"a number beyond every type", replaced(good, "\"money\": 0,", "\"money\": 121e2000,"),
       "is not a complete JSON document (number overflow parsing '121e2000')"},
      // Refused before the parser sees them: nested without end, a NUL byte and whatever
      // follows it, a file larger than any save, a key twice (the parser keeps the last).
      {"a value nested 50000 deep",
       replaced(good, "\"money\": 0,",
                "\"money\": 0, \"a\": " + std::string(50000, '[') + std::string(50000, ']') + ","),
       "is nested more than 32 levels deep (at byte"},
      {"33 levels",
       replaced(good, "\"money\": 0,",
                "\"money\": " + std::string(31, '[') + "0" + std::string(31, ']') + ","),
       "is nested more than 32 levels deep"},
      {"a NUL byte and more after a good save", good + std::string(1, '\0') + "garbage",
       "holds a NUL byte at byte"},
      {"bytes after the document", good + "{}", "is not a complete JSON document"},
      {"a hundred thousand values",
       replaced(good, "\"money\": 0,",
                [] {
                  std::string many = "\"money\": 0, \"a\": [";
                  for (int i = 0; i < 100000; ++i) {
                    many += "0,";
                  }
                  return many + "0],";
                }()),
       "holds more than 100000 values (at byte"},
      {"larger than any save", good + std::string(kMaxSaveBytes, ' '),
       "bytes long, more than a save (8388608)"},
      {"a key twice", replaced(good, "\"own_slot\": 1,", "\"own_slot\": 13, \"own_slot\": 1,"),
       "holds the key \"own_slot\" twice in one object"},
      {"a key twice in a nested object",
       replaced(good, "\"state\": 123,", "\"state\": 123, \"state\": 5,"),
       "holds the key \"state\" twice in one object"},
  };
}

TEST(SaveFormat, EveryKindOfBadFileIsRefusedWithWhatIsWrong) {
  ASSERT_NO_THROW((void)read_save(good_save()));
  for (const BadSave& bad : bad_saves()) {
    SCOPED_TRACE(bad.what);
    try {
      (void)read_save(bad.text);
      ADD_FAILURE() << "accepted";
    } catch (const SaveFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
    }
  }
}

// Whatever the data files hold that the game plays with, the save keeps: a club name of the
// longest field, in letters of two and of four bytes, and what the reader made of control
// characters.
TEST(SaveFormat, TheLongestTextsOfTheDataFilesAreSavedAndReadBack) {
  const std::string two = [] {
    std::string t;
    for (int i = 0; i < 255; ++i)
      t += "ä";
    return t;
  }();
  const std::string four = [] {
    std::string t;
    for (int i = 0; i < 255; ++i)
      t += "\xF0\x9D\x84\x9E";
    return t;
  }();
  FieldReader data("teams.lge", "\"" + two + "\",\"" + four + "\",\"Bell\x07\x1b\xc2\x85\"\n");
  auto s = valid_state();
  s->league.name[3] = data.next_text();
  s->division.name[12] = data.next_text();
  s->champion_by_season[2] = data.next_text();
  EXPECT_EQ(s->league.name[3], two);
  EXPECT_EQ(s->division.name[12], four);
  EXPECT_EQ(s->champion_by_season[2], "Bell???");
  const SavedGame back = read_save(write_save(*s, {}));
  EXPECT_EQ(first_difference(back.state, *s), "");
}

// Every text of a record made the same.
struct LongestTextsLeaf {
  const std::string* text = nullptr;
  void fill(std::string& x, const TextRule&) { x = *text; }
  void fill(float&, const NumberRule&) {}
  void fill(int&, const NumberRule&) {}
};

// The largest save a game can write (every text of the longest field in letters of four
// bytes, or in quotes that the file doubles) is far below the reader's limit.
TEST(SaveFormat, TheLargestSaveIsFarBelowTheLimit) {
  auto s = filled_state();
  std::size_t largest = 0;
  for (const std::string letter : {"\xF0\x9D\x84\x9E", "\""}) {
    std::string text;
    for (int i = 0; i < 255; ++i) {
      text += letter;
    }
    FieldWalker<LongestTextsLeaf> longest;
    longest.text = &text;
    visit_fields(*s, longest);
    EXPECT_EQ(s->season_record[100].outcome, text);
    largest = std::max(largest, write_save(*s, {}).size());
  }
  RecordProperty("largest_save_bytes", static_cast<int>(largest));
  EXPECT_LT(largest, kMaxSaveBytes / 4) << largest;
  EXPECT_GT(largest, std::size_t{1} << 20) << "every text was made the longest";
}

// 32 levels (the document, the state and 30 lists) are within the limit: the refusal of 33
// above is the limit's and not the reader's.
TEST(SaveFormat, ThirtyTwoLevelsReachTheReader) {
  const std::string deep =
      replaced(good_save(), "\"money\": 0,",
               "\"money\": " + std::string(30, '[') + "0" + std::string(30, ']') + ",");
  try {
    (void)read_save(deep);
    ADD_FAILURE() << "accepted";
  } catch (const SaveFormatError& e) {
    EXPECT_STREQ(e.what(), "state.money is not a number");
  }
}

// What a refusal quotes of the file is bounded and shows no control character and no byte
// that is not UTF-8: the message goes to a terminal.
TEST(SaveFormat, ARefusalQuotesTheFileBoundedAndEscaped) {
  const std::string good = good_save();
  const auto with_key = [&good](const std::string& key) {
    return replaced(good, "\"money\": 0,", "\"money\": 0, \"" + key + "\": 0,");
  };
  struct Case {
    const char* what;
    std::string text;
    const char* shown;  // in the message
  };
  const Case cases[] = {
      {"an unterminated text of 5 MB",
       replaced(good, "\"Matti\"", "\"Ma" + std::string(5u << 20, 'x')), "..."},
      {"a C1 control character in a key",
       with_key("\xC2\x9B"
                "2J"),
       "state.\\x9B2J is not a field"},
      {"a byte that is not UTF-8 in a key", with_key("m\xFF"), "\\xFF"},
      {"an escape character in a key", with_key("m\\u001b[2J"), "state.m\\x1B[2J is not a field"},
      {"a long key", with_key(std::string(100000, 'k')), "state.kkk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      (void)read_save(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const SaveFormatError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.shown), std::string::npos) << message.substr(0, 300);
      EXPECT_LE(message.size(), 4 * kMaxMessageChars + 3);
      for (std::size_t i = 0; i < message.size(); ++i) {
        const auto u = static_cast<unsigned char>(message[i]);
        const auto next = i + 1 < message.size() ? static_cast<unsigned char>(message[i + 1]) : 0;
        const bool c1 = u == 0xC2 && next >= 0x80 && next < 0xA0;
        EXPECT_TRUE(u >= 0x20 && u != 0x7F && u < 0xF5 && !c1) << "byte " << i;
      }
    }
  }
}

}  // namespace
}  // namespace rl
