/*
 * Finds and prepares the place where the player's data is kept, and moves a file there out of the
 * way without losing it. data_folder only works out a path from the values it is given,
 * choose_save decides from that path whether and where the game is saved, and make_private_folder
 * is what creates the directories. Failures to make or move something are thrown as
 * DataFolderError with the system's reason.
 */
#include "extras/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace rl {

namespace {

std::string reason(int error) {
  return std::strerror(error);
}

}  // namespace

std::optional<std::filesystem::path> data_folder(const char* xdg_data_home, const char* home) {
  if (xdg_data_home != nullptr && xdg_data_home[0] == '/') {
    return std::filesystem::path(xdg_data_home) / "ravoliiga";
  }
  if (home != nullptr && home[0] == '/') {
    return std::filesystem::path(home) / ".local" / "share" / "ravoliiga";
  }
  return std::nullopt;
}

void make_private_folder(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const auto& part : folder.lexically_normal()) {
    made /= part;
    // A trailing slash yields an empty last part, and the root is not ours to make.
    if (part.empty() || made == made.root_path()) {
      continue;
    }
    // EEXIST is accepted even for a plain file; the stat after the loop finds out whether the
    // result is a folder.
    if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) {
      continue;
    }
    throw DataFolderError("cannot make the folder " + made.string() + ": " + reason(errno));
  }
  struct stat st {};
  // Cleared so that a zero below means stat succeeded but found something other than a folder.
  errno = 0;
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    throw DataFolderError("cannot make the folder " + folder.string() + ": " +
                          (errno != 0 ? reason(errno) : "a file of that name is in the way"));
  }
}

SaveChoice choose_save(const std::optional<std::string>& given,
                       bool no_save,
                       bool at_terminal,
                       const std::optional<std::filesystem::path>& folder) {
  // An explicit file wins over no_save and needs no terminal.
  if (given) {
    return {std::filesystem::path(*given), false};
  }
  if (no_save || !at_terminal || !folder) {
    return {};
  }
  return {*folder / "save.json", true};
}

std::filesystem::path keep_aside(const std::filesystem::path& file, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M", &local);
  const std::string base = file.stem().string() + "-" + stamp;
  for (int n = 1;; ++n) {
    const std::filesystem::path aside =
        file.parent_path() /
        (base + (n == 1 ? std::string() : "-" + std::to_string(n)) + file.extension().string());
    // Neither way replaces a file that is there: a rename that refuses to, or (where the
    // file system or the C library has no such rename) a second name for the file first.
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      return aside;
    }
#else
    errno = ENOSYS;
#endif
    // EEXIST from the rename means the name is taken, so the link is skipped and the next number
    // tried; any other error gets this second way.
    if (errno != EEXIST && ::link(file.c_str(), aside.c_str()) == 0) {
      if (::unlink(file.c_str()) != 0) {
        // Saved first, because removing the new name again may overwrite errno.
        const int error = errno;
        ::unlink(aside.c_str());
        throw DataFolderError("cannot move " + file.string() + " aside: " + reason(error));
      }
      return aside;
    }
    // Only a taken name leads to another round, and the 1000th gives up.
    if (errno != EEXIST || n == 1000) {
      throw DataFolderError("cannot move " + file.string() + " aside to " + aside.string() + ": " +
                            reason(errno));
    }
  }
}

std::time_t modified_at(const std::filesystem::path& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mtime : 0;
}

}  // namespace rl
