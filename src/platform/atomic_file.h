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

// Replaces the file at path by bytes so that the file holds its old content or its new one,
// whatever stops the program: the bytes go to a new file in the same folder, which is
// flushed to the disk and then renamed over path; the folder is flushed last. A file that
// existed keeps its permissions; a new one is readable by its owner alone. before_rename
// runs between the flush and the rename (a test stops there). Throws FileWriteError, and
// leaves no temporary file behind.
// The folder a file of that path is made in (the working folder for a bare name).
std::filesystem::path folder_of(const std::filesystem::path& path);

void replace_file_atomically(const std::filesystem::path& path,
                             std::string_view bytes,
                             const std::function<void()>& before_rename = {});

}  // namespace rl
