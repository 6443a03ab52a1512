#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rl {

// A file that could not be written: what failed (with the file's name) and the system's
// own reason ("No space left on device").
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(const std::string& what, std::string reason)
      : std::runtime_error(what + ": " + reason), reason_(std::move(reason)) {}
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

// The folder a file of that path is made in (the working folder for a bare name).
std::filesystem::path folder_of(const std::filesystem::path& path);

// Where a file written at path goes: path itself, or the file its symbolic links lead to (a
// link to nothing yet: the file it names, made there). Throws FileWriteError for a loop of
// links or one that cannot be read.
std::filesystem::path resolve_links(const std::filesystem::path& path);

// The start of the names of path's temporary files, in its folder: "." + its name + ".",
// followed by six characters. A name too long to take eight more bytes is cut, and a hash
// of the whole name keeps it apart from the others cut alike. The lock of a save beside it
// is this + "lock".
std::string temporary_prefix(const std::filesystem::path& path);

// Removes path's temporary files (left when a program was killed while it wrote one); how
// many. Only for a caller that knows no one writes path now.
int remove_temporaries(const std::filesystem::path& path);

// Replaces the file at path by bytes so that the file holds its old content or its new one,
// whatever stops the program: the bytes go to a new file in the same folder, which is
// flushed to the disk and then renamed over path; the folder is flushed last. A symbolic
// link is written through: its target is replaced. A file that existed keeps its
// permissions and its owner; a new one is readable by its owner alone. A file that no one
// may write (no write permission bit) is not replaced. before_rename runs between the flush
// and the rename (a test stops there). Throws FileWriteError, and leaves no temporary file
// behind.
void replace_file_atomically(const std::filesystem::path& path,
                             std::string_view bytes,
                             const std::function<void()>& before_rename = {});

}  // namespace rl
