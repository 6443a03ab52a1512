#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace rl {

// A folder or file of the player's data that could not be made or moved: names it and says why.
class DataFolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The player's folder of the game, $XDG_DATA_HOME/ravoliiga, or ~/.local/share/ravoliiga when
// XDG_DATA_HOME is unset, empty or not absolute; none when neither gives an absolute folder.
// The values of the two variables are passed in (null: unset).
std::optional<std::filesystem::path> data_folder(const char* xdg_data_home, const char* home);

// Makes the folder and whichever of its parents are missing, each readable by its owner
// alone; a folder that is there is left as it is. Throws DataFolderError.
void make_private_folder(const std::filesystem::path& folder);

// The file the game is kept in: FILE of --save; else, when the game plays at a terminal and
// --no-save was not given, save.json in the data folder; else none (nothing is written).
struct SaveChoice {
  std::optional<std::filesystem::path> path;
  bool is_default = false;  // the data folder's save.json, chosen without --save
};
SaveChoice choose_save(const std::optional<std::string>& given,
                       bool no_save,
                       bool at_terminal,
                       const std::optional<std::filesystem::path>& folder);

// Moves file aside in its folder under its stem, the local date and time given and its
// extension ("save-2027-01-02-2105.json"), with "-2", "-3", ... when that name is taken; an
// existing file is never replaced. Returns the new path; throws DataFolderError.
std::filesystem::path keep_aside(const std::filesystem::path& file, std::time_t when);

// The time the file was last written (0 when it cannot be read).
std::time_t modified_at(const std::filesystem::path& file);

}  // namespace rl
