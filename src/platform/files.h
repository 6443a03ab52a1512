#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rl {

// Finds the game's data and picture files: the working folder first, then the data folder
// of the installation the binary belongs to, then the build tree's.
class FileLocator {
 public:
  FileLocator();  // the standard search order
  explicit FileLocator(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  std::optional<std::filesystem::path> find(const std::string& name) const;
  // The whole file as bytes; DataFileError "File not found" when no folder has it, and
  // "Cannot read the file (reason)" naming its path when the first one found cannot be read.
  // With a limit, only the file's first limit bytes (all of it when it is shorter), the
  // same checks made.
  std::string read(const std::string& name, size_t limit = std::string::npos) const;
  const std::vector<std::filesystem::path>& folders() const { return folders_; }

 private:
  std::vector<std::filesystem::path> folders_;
};

// Reads values in the classic comma-delimited sequential-file syntax: fields separated by
// commas or line ends (CR LF or LF); blanks and line ends before a field skipped; a text in
// double quotes keeps blanks and commas; a number ends at a comma, a blank or a line end.
// Text that is not valid UTF-8 is read as code page 437. A field longer than kMaxField
// characters (no playable file has one) refuses the file. A control character of a text
// (C0, DEL, C1) is read as "?", as the screen shows it.
class FieldReader {
 public:
  static constexpr size_t kMaxField = 255;

  FieldReader(std::string file, const std::string& bytes);

  std::string next_text();
  float next_number();
  bool at_end();

 private:
  void skip_leading();
  void end_field();
  [[noreturn]] void past_end() const;
  // A field that starts at field_start has more characters than kMaxField.
  [[noreturn]] void too_long(size_t field_start) const;
  int line_at(size_t pos) const;
  // Moves one character into the field being read, within the length limit.
  void take(std::u32string& value, size_t field_start);

  std::string file_;
  std::u32string text_;
  size_t pos_ = 0;
};

}  // namespace rl
