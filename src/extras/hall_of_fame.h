#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game.h"

namespace rl {

// One game in the hall of fame: who played it, how far, and what it won.
struct FameEntry {
  std::string id;  // the same game quit and resumed keeps its id (see fame_entry)
  std::string manager;
  std::string arena;
  int difficulty = 3;
  int seasons = 0;  // finished seasons
  int titles = 0;
  int silvers = 0;
  int regular_wins = 0;
  int promotions = 0;
  int relegations = 0;
  int games = 0;  // own regular-season matches, league and division
  int wins = 0;
  int ties = 0;
  int losses = 0;
  std::string rating;  // the final statistics' assessment
  bool quit = false;   // ended with "99" before the last season
  std::string ended;   // local time, "2027-01-02 21:05"

  bool operator==(const FameEntry&) const = default;
};

// The entry of the game in state; when: the time the game ended.
FameEntry fame_entry(const GameState& s, bool quit, std::time_t when);

// Best first: titles, then silvers, then regular-season wins, then points per match, then
// more seasons, then the earlier game.
bool ranks_before(const FameEntry& a, const FameEntry& b);

// A hall-of-fame file that is not one: names the file and what is wrong.
class HallOfFameError : public std::runtime_error {
 public:
  HallOfFameError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem), problem_(problem) {}
  const std::string& problem() const { return problem_; }

 private:
  std::string problem_;
};

// The player's hall of fame, hall-of-fame.json in the data folder.
class HallOfFame {
 public:
  explicit HallOfFame(std::filesystem::path file) : file_(std::move(file)) {}

  // The entries best first; none when there is no file. Throws HallOfFameError.
  std::vector<FameEntry> load() const;

  // Adds the entry, or puts it in the place of an earlier entry of the same game, and
  // writes the file atomically. A damaged file is moved aside first (told in problems()).
  // Returns the entries best first and the entry's place in them (from 0); none when the
  // file could not be written (told in problems()).
  struct Added {
    std::vector<FameEntry> entries;
    size_t place = 0;
  };
  std::optional<Added> add(const FameEntry& entry);

  // What went wrong with the file this run, in the game's language, a line each (within 80
  // columns but for a reason the system gives).
  const std::vector<std::string>& problems() const { return problems_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::vector<std::string> problems_;
};

// The hall of fame as a table within 80 columns, best first, for --hall-of-fame, in the
// game's language.
std::string fame_table(const std::vector<FameEntry>& entries);

// The screen after the end of a game: the player's place and the entries around it.
void show_fame_place(Game& g,
                     const HallOfFame::Added& added,
                     const std::vector<std::string>& problems);

}  // namespace rl
