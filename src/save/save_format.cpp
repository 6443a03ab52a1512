#include "save/save_format.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "platform/numbers.h"
#include "season/fixtures.h"
#include "state/game_state_fields.h"

namespace rl {

namespace {

// Ordered: the file lists the fields in the order of visit_fields, as a person reads them.
using Json = nlohmann::ordered_json;

constexpr std::uint32_t kRandomStateLimit = 0xFFFFFF;

// Where a value sits in the document ("league.name[3]"); spelt out only for a message.
struct Path {
  const Path* parent = nullptr;
  std::string_view name;
  int index = -1;

  std::string text() const {
    std::string out = parent != nullptr ? parent->text() : std::string();
    if (index >= 0) {
      return out + "[" + std::to_string(index) + "]";
    }
    if (!out.empty()) {
      out += '.';
    }
    return out + std::string(name);
  }
};

[[noreturn]] void fail(const Path& at, const std::string& problem) {
  throw SaveFormatError(at.text() + " " + problem);
}

std::string number_text(double x) {
  return shortest_text(x);
}

std::string range_text(const NumberRule& rule) {
  return number_text(rule.min) + ".." + number_text(rule.max);
}

template <typename T>
concept Record = requires(T& t) {
  visit_fields(t, [](auto&&...) {});
};

struct NoRule {};

// The checks of a value against its field's rule, the same for writing and for reading: a
// state that could not be read back is not written.
void check_number(double x, const NumberRule& rule, const Path& at) {
  if (!std::isfinite(x)) {
    fail(at, "is not a finite number");
  }
  if (rule.whole && x != std::floor(x)) {
    fail(at, "is " + number_text(x) + ", not a whole number");
  }
  if (x < rule.min || x > rule.max) {
    fail(at, "is " + number_text(x) + ", outside " + range_text(rule));
  }
}

void check_text(const std::string& text, const TextRule& rule, const Path& at) {
  if (text.size() > rule.max_bytes) {
    fail(at, "is " + std::to_string(text.size()) + " bytes long, more than " +
                 std::to_string(rule.max_bytes));
  }
  // The parser refuses malformed UTF-8 on its own; a control character would reach the
  // terminal as one (the game's own texts never hold one).
  for (size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    const bool c1 = u == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (u < 0x20 || u == 0x7F || c1) {
      fail(at, "holds a control character");
    }
  }
}

// What the game's play keeps true between fields, checked by the writer and the reader
// alike: a state that breaks it would take a field out of its range as the game goes on
// (44 wins by match day 3 are 47 by match day 6).
void check_consistency(const GameState& s) {
  // The games every club has played this season: one a match day.
  const double played = std::min(static_cast<double>(s.match_day), 45.0) - 1;
  const auto at_most = [](double value, double limit, const std::string& what,
                          const std::string& why) {
    if (value > limit) {
      throw SaveFormatError("state." + what + " is " + number_text(value) + ", more than " +
                            number_text(limit) + why);
    }
  };
  // The pairs of the day are those of the fixture table: a club twice in them would play two
  // games in a day.
  const FixtureDay& fixtures = kFixtures[static_cast<std::size_t>(s.cycle_day)];
  for (std::size_t pair = 1; pair <= 6; ++pair) {
    if (s.day_pairs[pair] != fixtures[pair - 1]) {
      throw SaveFormatError("state.day_pairs[" + std::to_string(pair) +
                            "] is not the pair of the fixture table's day " +
                            number_text(static_cast<double>(s.cycle_day)));
    }
  }
  const std::string games_so_far =
      ", the games of match day " + number_text(static_cast<double>(s.match_day));
  for (const int series : {kLeague, kDivision}) {
    const TeamTable& t = team_table(s, series);
    const std::string table = series == kLeague ? "league" : "division";
    for (int slot = 1; slot <= kSlots; ++slot) {
      const auto at = static_cast<std::size_t>(slot);
      const std::string index = "[" + std::to_string(slot) + "]";
      const double games = static_cast<double>(t.wins[at]) + t.ties[at] + t.losses[at];
      at_most(games, played, table + ".wins" + index + " + ties + losses", games_so_far);
      // What a game can add to them, whatever the strengths.
      at_most(t.goals_for[at], games * kMaxGoalsPerGame, table + ".goals_for" + index,
              " for " + number_text(games) + " games");
      at_most(t.goals_against[at], games * kMaxGoalsPerGame, table + ".goals_against" + index,
              " for " + number_text(games) + " games");
    }
  }
  // The own club plays one game a match day in each series at most (a job taken between the
  // league's and the division's game of a day starts its streaks anew).
  at_most(s.win_streak, played, "win_streak", games_so_far);
  at_most(s.loss_streak, played, "loss_streak", games_so_far);
  const double career = 44.0 * (static_cast<double>(s.season) - 1) + played;
  const std::string career_so_far = ", the games of the seasons so far";
  const std::pair<const char*, float> counts[] = {
      {"career_league_games", s.career_league_games},
      {"career_league_wins", s.career_league_wins},
      {"career_league_ties", s.career_league_ties},
      {"career_league_losses", s.career_league_losses},
      {"career_division_games", s.career_division_games},
      {"career_division_wins", s.career_division_wins},
      {"career_division_ties", s.career_division_ties},
      {"career_division_losses", s.career_division_losses},
  };
  for (const auto& [name, value] : counts) {
    at_most(value, career, name, career_so_far);
  }
}

// ---- writing
//
// The writer keeps its document from one save to the next and writes each value into the
// node it had last time: after 100 seasons building the document anew and freeing it again
// cost more than the text itself. Every field and every array has a fixed place, so the
// document of the second save has the shape of the first; a node of another shape (the
// first save, or one cut short by a value that could not be saved) is made anew.

void put(Json& node, float x, const NumberRule& rule, const Path& at) {
  check_number(x, rule, at);
  // Whole numbers as integers, so that a person reads 1500000 and not 1500000.0; a negative
  // zero keeps its sign as a fraction would.
  if (x == std::trunc(x) && std::fabs(x) < 1e15f && !(x == 0 && std::signbit(x))) {
    node = static_cast<std::int64_t>(x);
  } else {
    node = static_cast<double>(x);
  }
}

void put(Json& node, int x, const NumberRule& rule, const Path& at) {
  check_number(x, rule, at);
  node = x;
}

void put(Json& node, const std::string& x, const TextRule& rule, const Path& at) {
  check_text(x, rule, at);
  if (node.is_string()) {
    node.get_ref<std::string&>() = x;  // into the text's room of last time
  } else {
    node = x;
  }
}

template <Record T>
void put(Json& node, const T& record, NoRule, const Path& at);

template <typename T, std::size_t N, typename Rule>
void put(Json& node, const std::array<T, N>& values, const Rule& rule, const Path& at) {
  if (!node.is_array() || node.size() != N) {
    node = Json::array();
    node.get_ref<Json::array_t&>().resize(N);
  }
  auto& entries = node.get_ref<Json::array_t&>();
  for (std::size_t i = 0; i < N; ++i) {
    put(entries[i], values[i], rule, Path{&at, {}, static_cast<int>(i)});
  }
}

// The fields of one record, in order: the k-th field goes into the object's k-th entry, made
// when the object does not have it yet.
struct Writer {
  Json::object_t& out;
  const Path& at;
  std::size_t next = 0;
  template <typename T, typename Rule = NoRule>
  void operator()(std::string_view name, const T& field, const Rule& rule = {}) {
    if (next == out.size()) {
      // The keys are those of the list of fields, each once: appended without a search.
      out.emplace_back(std::string(name), Json());
    }
    put((out.begin() + static_cast<std::ptrdiff_t>(next))->second, field, rule, Path{&at, name});
    ++next;
  }
};

// The names of a record's fields, in order.
template <Record T>
const std::vector<std::string_view>& field_names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    const auto sample = std::make_unique<const T>();
    visit_fields(*sample, [&out](std::string_view name, auto&&...) { out.push_back(name); });
    return out;
  }();
  return names;
}

template <Record T>
void put(Json& node, const T& record, NoRule, const Path& at) {
  const std::vector<std::string_view>& names = field_names<T>();
  // The object's keys are the record's fields, in order, as far as it goes.
  const auto keys_match = [&names](const Json::object_t& object) {
    return object.size() <= names.size() &&
           std::equal(object.begin(), object.end(), names.begin(),
                      [](const auto& entry, std::string_view name) { return entry.first == name; });
  };
  if (!node.is_object() || !keys_match(node.get_ref<const Json::object_t&>())) {
    node = Json::object();
    // Room for every field at once: a larger vector would copy the entries made so far.
    node.get_ref<Json::object_t&>().reserve(names.size());
  }
  visit_fields(record, Writer{node.get_ref<Json::object_t&>(), at});
}

// ---- reading

double read_number(const Json& j, const NumberRule& rule, const Path& at) {
  if (!j.is_number()) {
    fail(at, "is not a number");
  }
  const double x = j.get<double>();
  check_number(x, rule, at);
  return x;
}

void decode(const Json& j, float& x, const NumberRule& rule, const Path& at) {
  x = static_cast<float>(read_number(j, rule, at));
}

void decode(const Json& j, int& x, const NumberRule& rule, const Path& at) {
  x = static_cast<int>(read_number(j, rule, at));
}

void decode(const Json& j, std::string& x, const TextRule& rule, const Path& at) {
  if (!j.is_string()) {
    fail(at, "is not a text");
  }
  const auto& text = j.get_ref<const std::string&>();
  check_text(text, rule, at);
  x = text;
}

template <Record T>
void decode(const Json& j, T& record, NoRule, const Path& at);

template <typename T, std::size_t N, typename Rule>
void decode(const Json& j, std::array<T, N>& values, const Rule& rule, const Path& at) {
  if (!j.is_array()) {
    fail(at, "is not a list");
  }
  if (j.size() != N) {
    fail(at, "has " + std::to_string(j.size()) + " entries, not " + std::to_string(N));
  }
  for (std::size_t i = 0; i < N; ++i) {
    decode(j[i], values[i], rule, Path{&at, {}, static_cast<int>(i)});
  }
}

struct Reader {
  const Json& in;
  const Path& at;
  std::vector<std::string_view> seen;

  template <typename T, typename Rule = NoRule>
  void operator()(std::string_view name, T& field, const Rule& rule = {}) {
    const Path here{&at, name};
    const auto it = in.find(name);
    if (it == in.end()) {
      fail(here, "is missing");
    }
    decode(*it, field, rule, here);
    seen.push_back(name);
  }

  // A key that no field reads is a file of another program or another version.
  void refuse_unknown() const {
    if (in.size() == seen.size()) {
      return;
    }
    for (const auto& item : in.items()) {
      if (std::find(seen.begin(), seen.end(), item.key()) == seen.end()) {
        fail(Path{&at, item.key()}, "is not a field of this format");
      }
    }
  }
};

void expect_object(const Json& j, const Path& at) {
  if (!j.is_object()) {
    fail(at, "is not an object");
  }
}

template <Record T>
void decode(const Json& j, T& record, NoRule, const Path& at) {
  expect_object(j, at);
  Reader reader{j, at, {}};
  visit_fields(record, reader);
  reader.refuse_unknown();
}

bool read_flag(const Json& j, const Path& at) {
  if (!j.is_boolean()) {
    fail(at, "is not true or false");
  }
  return j.get<bool>();
}

// ---- before the parser

// What a refusal may quote of the file: a control character (C0, DEL, C1) or a byte that is
// not UTF-8 as \xHH, and at most kMaxMessageChars characters, "..." marking that more
// followed.
std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  std::size_t chars = 0;
  std::size_t i = 0;
  const auto escape = [&out](unsigned value) {
    out += "\\x";
    out += kHex[(value >> 4) & 0xF];
    out += kHex[value & 0xF];
  };
  while (i < text.size()) {
    if (chars == kMaxMessageChars) {
      out += "...";
      break;
    }
    ++chars;
    const auto u = static_cast<unsigned char>(text[i]);
    if (u < 0x80) {
      if (u < 0x20 || u == 0x7F) {
        escape(u);
      } else {
        out += static_cast<char>(u);
      }
      ++i;
      continue;
    }
    // The length of a well-formed sequence starting here, or 0.
    std::size_t n = 0;
    char32_t c = 0;
    if (u >= 0xC2 && u <= 0xDF) {
      n = 2;
      c = u & 0x1F;
    } else if (u >= 0xE0 && u <= 0xEF) {
      n = 3;
      c = u & 0x0F;
    } else if (u >= 0xF0 && u <= 0xF4) {
      n = 4;
      c = u & 0x07;
    }
    bool good = n != 0 && i + n <= text.size();
    for (std::size_t k = 1; good && k < n; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      good = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    good = good && !(n == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) &&
           !(n == 4 && (c < 0x10000 || c > 0x10FFFF));
    if (!good) {
      escape(u);
      ++i;
    } else if (c < 0xA0) {  // a C1 control character
      escape(static_cast<unsigned>(c));
      i += n;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

// The size, NUL bytes, depth and the number of values, in one pass over the bytes before the
// parser sees them: a document nested without end would take the parser's and the copy's
// stack, and millions of small values hundreds of megabytes.
void check_shape(std::string_view text) {
  if (text.size() > kMaxSaveBytes) {
    throw SaveFormatError("is " + std::to_string(text.size()) + " bytes long, more than a save (" +
                          std::to_string(kMaxSaveBytes) + ")");
  }
  int depth = 0;
  std::size_t values = 1;  // and one more after each comma and each opening bracket
  bool in_string = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\0') {
      throw SaveFormatError("holds a NUL byte at byte " + std::to_string(i + 1));
    }
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxSaveDepth) {
        throw SaveFormatError("is nested more than " + std::to_string(kMaxSaveDepth) +
                              " levels deep (at byte " + std::to_string(i + 1) + ")");
      }
      ++values;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ',') {
      ++values;
    }
    if (values > kMaxSaveValues) {
      throw SaveFormatError("holds more than " + std::to_string(kMaxSaveValues) +
                            " values (at byte " + std::to_string(i + 1) + ")");
    }
  }
}

// Refuses a key that its object holds already: the parser would keep the last one alone.
class DuplicateKeys {
 public:
  bool operator()(int, nlohmann::detail::parse_event_t event, Json& parsed) {
    using Event = nlohmann::detail::parse_event_t;
    switch (event) {
      case Event::object_start:
        keys_.emplace_back();
        break;
      case Event::array_start:
        keys_.emplace_back();  // an array has no keys: a level all the same
        break;
      case Event::object_end:
      case Event::array_end:
        keys_.pop_back();
        break;
      case Event::key:
        if (!keys_.back().insert(parsed.get<std::string>()).second) {
          throw SaveFormatError("holds the key \"" + parsed.get<std::string>() +
                                "\" twice in one object");
        }
        break;
      case Event::value:
        break;
    }
    return true;
  }

 private:
  std::vector<std::unordered_set<std::string>> keys_;
};

}  // namespace

struct SaveWriter::Document {
  Json doc;
};

SaveWriter::SaveWriter() = default;
SaveWriter::~SaveWriter() = default;
SaveWriter::SaveWriter(SaveWriter&&) noexcept = default;
SaveWriter& SaveWriter::operator=(SaveWriter&&) noexcept = default;

std::string SaveWriter::write(const GameState& state, const SaveInfo& info) {
  prepare(state, info);
  try {
    return document_->doc.dump(1, ' ', false, Json::error_handler_t::strict) + "\n";
  } catch (const Json::type_error&) {
    throw SaveFormatError("a text of the game state is not valid UTF-8 and cannot be saved");
  }
}

void SaveWriter::prepare(const GameState& state, const SaveInfo& info) {
  if (!document_) {
    document_ = std::make_unique<Document>();
  }
  Json& doc = document_->doc;
  // The keys keep the order of their first assignment.
  doc["game"] = kSaveFormatName;
  doc["format_version"] = kSaveFormatVersion;
  const Path root{};
  doc["finished"] = info.finished;
  doc["random"]["state"] = info.random_state;
  doc["random"]["seeded"] = info.random_seeded;
  put(doc["state"], state, NoRule{}, Path{&root, "state"});
  check_consistency(state);
}

std::string write_save(const GameState& state, const SaveInfo& info) {
  return SaveWriter().write(state, info);
}

namespace {

SavedGame read_checked(std::string_view text) {
  if (text.empty()) {
    throw SaveFormatError("the file is empty");
  }
  check_shape(text);
  Json doc;
  try {
    doc = Json::parse(text.begin(), text.end(), DuplicateKeys{});
  } catch (const Json::exception& e) {
    // A syntax error, or a number beyond every type ("1e2000"):
    // "[json.exception.parse_error.101] parse error at line 3, column 1: ..." without its tag.
    std::string why = e.what();
    const auto tag_end = why.find("] ");
    if (tag_end != std::string::npos) {
      why.erase(0, tag_end + 2);
    }
    throw SaveFormatError("is not a complete JSON document (" + why + ")");
  }
  const Path root{};
  if (!doc.is_object() || !doc.contains("game") || doc["game"] != kSaveFormatName) {
    throw SaveFormatError("is not a save of this game");
  }
  const Json* version = &doc["format_version"];
  if (!version->is_number_integer()) {
    throw SaveFormatError("has no format version");
  }
  if (*version != kSaveFormatVersion) {
    throw SaveFormatError("is of format version " + version->dump() + "; this game reads version " +
                          std::to_string(kSaveFormatVersion));
  }

  SavedGame saved;
  Reader top{doc, root, {"game", "format_version"}};
  const auto read_top = [&](std::string_view name) -> const Json& {
    const auto it = doc.find(name);
    if (it == doc.end()) {
      fail(Path{&root, name}, "is missing");
    }
    top.seen.push_back(name);
    return *it;
  };
  saved.info.finished = read_flag(read_top("finished"), Path{&root, "finished"});

  const Path random_at{&root, "random"};
  const Json& random = read_top("random");
  expect_object(random, random_at);
  Reader random_reader{random, random_at, {}};
  int random_state = 0;
  random_reader("state", random_state, whole(0, kRandomStateLimit));
  saved.info.random_state = static_cast<std::uint32_t>(random_state);
  const auto seeded = random.find("seeded");
  if (seeded == random.end()) {
    fail(Path{&random_at, "seeded"}, "is missing");
  }
  saved.info.random_seeded = read_flag(*seeded, Path{&random_at, "seeded"});
  random_reader.seen.push_back("seeded");
  random_reader.refuse_unknown();

  top("state", saved.state);
  top.refuse_unknown();

  // A finished game is saved after its last season and only then.
  const bool last_season_over = saved.state.season == kSeasons + 1;
  if (saved.info.finished != last_season_over) {
    throw SaveFormatError(saved.info.finished ? "is marked finished but its season is not 101"
                                              : "is at season 101 but not marked finished");
  }
  check_consistency(saved.state);
  return saved;
}

}  // namespace

SavedGame read_save(std::string_view text) {
  try {
    return read_checked(text);
  } catch (const SaveFormatError& e) {
    // Keys and parts of the text come from the file: shown bounded and escaped.
    throw SaveFormatError(printable(e.what()));
  }
}

}  // namespace rl
