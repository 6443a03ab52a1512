#include "save/save_format.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/numbers.h"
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
}

std::string write_save(const GameState& state, const SaveInfo& info) {
  return SaveWriter().write(state, info);
}

SavedGame read_save(std::string_view text) {
  if (text.empty()) {
    throw SaveFormatError("the file is empty");
  }
  Json doc;
  try {
    doc = Json::parse(text.begin(), text.end());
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
  return saved;
}

}  // namespace rl
