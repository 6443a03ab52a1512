#include "extras/hall_of_fame.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "extras/data_folder.h"
#include "platform/atomic_file.h"
#include "platform/i18n.h"
#include "platform/text.h"
#include "screens/statistics.h"

namespace rl {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kGameMark = "ravoliiga-hall-of-fame";
constexpr int kFormatVersion = 1;
constexpr int kLastSeason = 100;

int whole(float value) {
  return static_cast<int>(to_index(value));
}

// 64-bit FNV-1a: an id that stays the same from one build to the next.
std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  }
  return h;
}

std::string local_time_text(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

// Characters, not bytes: a name cut or filled up to its column.
std::string fit(std::string_view text, size_t width, bool right = false) {
  std::u32string chars = decode_utf8(text);
  if (chars.size() > width) {
    chars.resize(width);
  }
  const std::u32string fill(width - chars.size(), U' ');
  return encode_utf8(right ? fill + chars : chars + fill);
}

// Right-aligned; a number wider than its column is never cut.
std::string number(int value, size_t width) {
  const std::string digits = std::to_string(value);
  return digits.size() < width ? fit(digits, width, true) : " " + digits;
}

// The day of "2027-01-02 21:05" as the language writes it: "2.1.2027", in English
// "2027-01-02".
std::string ended_date(const std::string& ended) {
  int year = 0;
  int month = 0;
  int day = 0;
  if (std::sscanf(ended.c_str(), "%d-%d-%d", &year, &month, &day) != 3) {
    return ended;
  }
  if (in_english()) {
    return ended.substr(0, ended.find(' '));
  }
  return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

// The assessment as it was given (a Finnish text of the final statistics), in the language
// of the screen (an empty one would ask for the catalogue's header).
std::string rating_text(const std::string& rating) {
  return rating.empty() ? rating : std::string(tr(rating.c_str()));
}

// The columns of an entry's row and of the heading above them: a name, then numbers. A
// heading is cut to its width; a number's is a character narrower, for the blank before it.
struct Column {
  std::string_view heading;
  size_t width;
};
constexpr Column kPlace{N_("Sija"), 4};
constexpr Column kManager{N_("Manageri"), 18};
constexpr Column kCounts[] = {{N_("Taso"), 5},   {N_("Kaudet"), 7}, {N_("Mest"), 5},
                              {N_("Hopea"), 6},  {N_("Runk"), 5},   {N_("Ottelut"), 8},
                              {N_("Voitot"), 7}, {N_("Tasap"), 6},  {N_("Häv"), 5}};

std::string entry_row(const FameEntry& e, size_t place) {
  std::string row =
      number(static_cast<int>(place + 1), kPlace.width) + ". " + fit(e.manager, kManager.width);
  const int values[] = {e.difficulty, e.seasons, e.titles, e.silvers, e.regular_wins,
                        e.games,      e.wins,    e.ties,   e.losses};
  for (size_t i = 0; i < std::size(values); ++i) {
    row += number(values[i], kCounts[i].width);
  }
  return row + (e.quit ? " *" : "");
}

std::string heading_row() {
  std::string row =
      fit(tr(kPlace.heading), kPlace.width + 2) + fit(tr(kManager.heading), kManager.width);
  for (const Column& c : kCounts) {
    row += fit(tr(c.heading), c.width, true);
  }
  return row;
}

constexpr std::string_view kLegend1 =
    N_("Mest = mestaruudet, Runk = runkosarjan voitot; ottelut, voitot, tasapelit ja");
constexpr std::string_view kLegend2 =
    N_("häviöt runkosarjassa. * = peli lopetettiin 99:llä ennen viimeistä kautta.");

// TRANSLATORS: %1$s is why the file could not be written, in English.
constexpr const char* kNotEntered = N_("Kunniagalleriaan kirjaaminen epäonnistui: %1$s");

[[noreturn]] void damaged(const std::filesystem::path& file, const std::string& problem) {
  throw HallOfFameError(file, problem);
}

int read_count(const std::filesystem::path& file, const Json& entry, const char* name, size_t i) {
  const std::string where = "entries[" + std::to_string(i) + "]." + name;
  if (!entry.contains(name) || !entry[name].is_number_integer()) {
    damaged(file, where + " is not a whole number");
  }
  const auto value = entry[name].get<std::int64_t>();
  if (value < 0 || value > 1000000) {
    damaged(file, where + " is " + std::to_string(value) + ", outside 0..1000000");
  }
  return static_cast<int>(value);
}

std::string read_text(const std::filesystem::path& file,
                      const Json& entry,
                      const char* name,
                      size_t i) {
  if (!entry.contains(name) || !entry[name].is_string()) {
    damaged(file, "entries[" + std::to_string(i) + "]." + name + " is not a text");
  }
  return entry[name].get<std::string>();
}

Json to_json(const FameEntry& e) {
  return Json{{"id", e.id},
              {"manager", e.manager},
              {"arena", e.arena},
              {"difficulty", e.difficulty},
              {"seasons", e.seasons},
              {"titles", e.titles},
              {"silvers", e.silvers},
              {"regular_wins", e.regular_wins},
              {"promotions", e.promotions},
              {"relegations", e.relegations},
              {"games", e.games},
              {"wins", e.wins},
              {"ties", e.ties},
              {"losses", e.losses},
              {"rating", e.rating},
              {"quit", e.quit},
              {"ended", e.ended}};
}

}  // namespace

FameEntry fame_entry(const GameState& s, bool quit, std::time_t when) {
  FameEntry e;
  // The first season, finished in every game that is entered, stays what it was however
  // often the game is quit and resumed; with the manager it tells one game from another.
  const SeasonRecord& first = s.season_record[1];
  std::ostringstream key;
  key << s.manager_name << '\n'
      << whole(s.difficulty) << '\n'
      << first.team_name << '\n'
      << first.series_text << '\n'
      << first.wins << ' ' << first.ties << ' ' << first.losses << ' ' << first.goals_for << ' '
      << first.goals_against << ' ' << first.points << ' ' << first.position << '\n'
      << s.champion_by_season[1] << '\n'
      << s.silver_by_season[1];
  char id[17];
  std::snprintf(id, sizeof id, "%016" PRIx64, fnv1a(key.str()));
  e.id = id;
  e.manager = s.manager_name;
  e.arena = s.arena_name;
  e.difficulty = whole(s.difficulty);
  e.seasons = std::clamp(whole(s.season) - 1, 0, kLastSeason);
  const CareerCounts counts = career_counts(s);
  e.titles = counts.titles;
  e.silvers = counts.silvers;
  e.regular_wins = counts.regular_wins;
  e.promotions = counts.promotions;
  e.relegations = counts.relegations;
  e.games = whole(s.career_league_games + s.career_division_games);
  e.wins = whole(s.career_league_wins + s.career_division_wins);
  e.ties = whole(s.career_league_ties + s.career_division_ties);
  e.losses = whole(s.career_league_losses + s.career_division_losses);
  e.rating = std::string(experience_rating(s));
  e.quit = quit;
  e.ended = local_time_text(when);
  return e;
}

bool ranks_before(const FameEntry& a, const FameEntry& b) {
  if (a.titles != b.titles) {
    return a.titles > b.titles;
  }
  if (a.silvers != b.silvers) {
    return a.silvers > b.silvers;
  }
  if (a.regular_wins != b.regular_wins) {
    return a.regular_wins > b.regular_wins;
  }
  // Points per match, compared without a division.
  const std::int64_t pa = 2 * std::int64_t{a.wins} + a.ties;
  const std::int64_t pb = 2 * std::int64_t{b.wins} + b.ties;
  if (pa * b.games != pb * a.games) {
    return pa * b.games > pb * a.games;
  }
  if (a.seasons != b.seasons) {
    return a.seasons > b.seasons;
  }
  return a.ended < b.ended;
}

std::vector<FameEntry> HallOfFame::load() const {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) {
    return {};
  }
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    damaged(file_, "cannot be read");
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  if (text.empty()) {
    damaged(file_, "the file is empty");
  }
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    damaged(file_, "is not a complete JSON document");
  }
  if (!doc.contains("game") || doc["game"] != kGameMark) {
    damaged(file_, "is not a hall of fame of this game");
  }
  if (!doc.contains("format_version") || doc["format_version"] != kFormatVersion) {
    damaged(file_, "is of another format version");
  }
  if (!doc.contains("entries") || !doc["entries"].is_array()) {
    damaged(file_, "has no list of entries");
  }
  std::vector<FameEntry> entries;
  for (size_t i = 0; i < doc["entries"].size(); ++i) {
    const Json& j = doc["entries"][i];
    if (!j.is_object()) {
      damaged(file_, "entries[" + std::to_string(i) + "] is not an entry");
    }
    FameEntry e;
    e.id = read_text(file_, j, "id", i);
    e.manager = read_text(file_, j, "manager", i);
    e.arena = read_text(file_, j, "arena", i);
    e.difficulty = read_count(file_, j, "difficulty", i);
    e.seasons = read_count(file_, j, "seasons", i);
    e.titles = read_count(file_, j, "titles", i);
    e.silvers = read_count(file_, j, "silvers", i);
    e.regular_wins = read_count(file_, j, "regular_wins", i);
    e.promotions = read_count(file_, j, "promotions", i);
    e.relegations = read_count(file_, j, "relegations", i);
    e.games = read_count(file_, j, "games", i);
    e.wins = read_count(file_, j, "wins", i);
    e.ties = read_count(file_, j, "ties", i);
    e.losses = read_count(file_, j, "losses", i);
    e.rating = read_text(file_, j, "rating", i);
    if (!j.contains("quit") || !j["quit"].is_boolean()) {
      damaged(file_, "entries[" + std::to_string(i) + "].quit is not true or false");
    }
    e.quit = j["quit"].get<bool>();
    e.ended = read_text(file_, j, "ended", i);
    entries.push_back(std::move(e));
  }
  std::stable_sort(entries.begin(), entries.end(), ranks_before);
  return entries;
}

std::optional<HallOfFame::Added> HallOfFame::add(const FameEntry& entry) {
  try {
    make_private_folder(file_.parent_path());
  } catch (const DataFolderError& e) {
    problems_.push_back(format_message(tr(kNotEntered), {e.what()}));
    return std::nullopt;
  }
  std::vector<FameEntry> entries;
  try {
    entries = load();
  } catch (const HallOfFameError& e) {
    // Kept for the player to look at; the new file starts with this game.
    try {
      const std::filesystem::path aside = keep_aside(file_, std::time(nullptr));
      // TRANSLATORS: %1$s is what is wrong with the file, in English.
      problems_.push_back(format_message(tr("Kunniagalleria oli vioittunut: %1$s"), {e.problem()}));
      // TRANSLATORS: %1$s is the name of the file.
      problems_.push_back(
          format_message(tr("Vanha tiedosto on tallessa: %1$s"), {aside.filename().string()}));
    } catch (const DataFolderError& moving) {
      // TRANSLATORS: %1$s is what is wrong with the file, in English.
      problems_.push_back(format_message(tr("Kunniagalleria on vioittunut: %1$s"), {e.problem()}));
      // TRANSLATORS: %1$s is why the file could not be moved, in English.
      problems_.push_back(
          format_message(tr("Sitä ei voitu siirtää syrjään: %1$s"), {moving.what()}));
      return std::nullopt;
    }
  }
  const auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const FameEntry& e) { return e.id == entry.id; });
  if (same != entries.end()) {
    *same = entry;
  } else {
    entries.push_back(entry);
  }
  std::stable_sort(entries.begin(), entries.end(), ranks_before);
  Json list = Json::array();
  for (const FameEntry& e : entries) {
    list.push_back(to_json(e));
  }
  const Json doc{{"game", kGameMark}, {"format_version", kFormatVersion}, {"entries", list}};
  try {
    replace_file_atomically(file_, doc.dump(1) + "\n");
  } catch (const FileWriteError& e) {
    problems_.push_back(format_message(tr(kNotEntered), {e.what()}));
    return std::nullopt;
  }
  const auto at = std::find(entries.begin(), entries.end(), entry);
  return Added{entries, static_cast<size_t>(at - entries.begin())};
}

std::string fame_table(const std::vector<FameEntry>& entries) {
  std::string out = std::string(tr("RAVOLIIGA'26 - KUNNIAGALLERIA")) + "\n\n";
  if (entries.empty()) {
    return out +
           tr("Kunniagalleria on vielä tyhjä. Peli kirjataan siihen, kun se päättyy viimeisen\n"
              "kauden jälkeen tai kun se lopetetaan 99:llä ensimmäisen kauden jälkeen.\n");
  }
  out += heading_row() + "\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    const FameEntry& e = entries[i];
    out += entry_row(e, i) + "\n";
    out += "      " + fit(e.arena, kManager.width) + "  " + rating_text(e.rating) + "  " +
           ended_date(e.ended) + "\n";
  }
  return out + "\n" + std::string(tr(kLegend1)) + "\n" + std::string(tr(kLegend2)) + "\n";
}

void show_fame_place(Game& g,
                     const HallOfFame::Added& added,
                     const std::vector<std::string>& problems) {
  // The rows around the player's own: at most this many, the player's among them, and one
  // fewer for each line told of the file, so that the screen's 25 rows hold it all (the 13
  // rows of the rest, the last one without a newline that would scroll the title away).
  constexpr size_t kShown = 12;
  const size_t shown = problems.size() < kShown ? kShown - problems.size() : 1;
  const size_t count = added.entries.size();
  size_t first = added.place >= shown / 2 ? added.place - shown / 2 : 0;
  if (first + shown > count) {
    first = count > shown ? count - shown : 0;
  }
  g.con.cls();
  g.con.color(14);
  g.con.print_line(tr("KUNNIAGALLERIA"));
  g.con.color(8);
  g.con.print_line();
  g.con.color(15);
  if (added.place == 0) {
    g.con.print_line(tr("Olet kunniagallerian kärjessä!"));
  } else {
    // TRANSLATORS: %1$s is the place, from 2 on.
    g.con.print_line(format_message(tr("Sijoituksesi kunniagalleriassa: %1$s."),
                                    {std::to_string(added.place + 1)}));
  }
  g.con.color(12);
  // TRANSLATORS: %1$s is the assessment of the final statistics.
  g.con.print_line(
      format_message(tr("Arvio sinusta: %1$s"), {rating_text(added.entries[added.place].rating)}));
  g.con.color(7);
  g.con.print_line(format_message(
      trn("Kunniagalleriassa on %1$s peli.", "Kunniagalleriassa on %1$s peliä.", count),
      {std::to_string(count)}));
  g.con.print_line();
  g.con.color(8);
  g.con.print_line(heading_row());
  for (size_t i = first; i < std::min(count, first + shown); ++i) {
    g.con.color(i == added.place ? 14 : 7);
    g.con.print_line(entry_row(added.entries[i], i));
  }
  g.con.print_line();
  g.con.color(12);
  for (const std::string& problem : problems) {
    g.con.print_line(problem);
  }
  g.con.color(8);
  g.con.print_line(tr(kLegend1));
  g.con.print_line(tr(kLegend2));
  g.con.print_line(tr("Koko listan näet komennolla: ravoliiga --hall-of-fame"));
  g.con.print_line();
  g.con.print(tr("Paina jotain näppäintä..."));
  g.con.wait_key();
}

}  // namespace rl
