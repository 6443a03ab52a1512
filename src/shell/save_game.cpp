#include "shell/save_game.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/atomic_file.h"

namespace rl {

std::optional<SavedGame> SaveFile::load() const {
  const std::string name = path_.string();
  std::error_code error;
  const auto status = std::filesystem::status(path_, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::nullopt;
  }
  if (error) {
    throw SaveFileError(name + ": " + error.message());
  }
  if (status.type() != std::filesystem::file_type::regular) {
    throw SaveFileError(name + ": not a regular file");
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    throw SaveFileError(name + ": cannot be read: " + std::strerror(errno));
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    throw SaveFileError(name + ": cannot be read");
  }
  try {
    return read_save(bytes.str());
  } catch (const SaveFormatError& e) {
    throw SaveFileError(name + ": " + e.what());
  }
}

void SaveFile::restore_random(const SavedGame& saved) const {
  random_.restore(saved.info.random_state, saved.info.random_seeded);
}

std::string SaveFile::save(const Game& g, bool finished) {
  const SaveInfo info{random_.state(), random_.seeded(), finished};
  try {
    replace_file_atomically(path_, write_save(g.s, info));
  } catch (const FileWriteError& e) {
    last_failure_ = e.what();
    return e.reason();
  } catch (const SaveFormatError& e) {
    last_failure_ = path_.string() + ": " + e.what();
    return e.what();
  }
  last_failure_.clear();
  return {};
}

}  // namespace rl
