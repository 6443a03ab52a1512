#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/random.h"
#include "shell/game.h"
#include "state/save_format.h"

namespace rl {

// A save file that cannot be used: names the file and what is wrong with it.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file of --save FILE: read once before the game starts, written before every menu.
class SaveFile : public GameSaver {
 public:
  SaveFile(std::filesystem::path path, ClassicRandom& random)
      : path_(std::move(path)), random_(random) {}

  // The saved game, or none when there is no such file (a new game starts). Throws
  // SaveFileError for a file that is there and not a good save; the file is not changed.
  std::optional<SavedGame> load() const;
  // Puts the generator where the save left it.
  void restore_random(const SavedGame& saved) const;

  std::string save(const Game& g, bool finished) override;
  // The whole message of the last save that failed, or empty when it went well.
  const std::string& last_failure() const { return last_failure_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  ClassicRandom& random_;
  std::string last_failure_;
};

}  // namespace rl
