#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"

#ifndef RAVOLIIGA_BUILD_DATA_DIR
#define RAVOLIIGA_BUILD_DATA_DIR "data"
#endif

namespace rl {

FileLocator::FileLocator() {
  folders_.emplace_back(".");
  // An installation keeps its data beside the binary, <prefix>/games/ravoliiga and
  // <prefix>/share/games/ravoliiga, whatever the prefix and wherever the tree is unpacked.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    folders_.push_back(exe.parent_path().parent_path() / "share" / "games" / "ravoliiga");
  }
  folders_.emplace_back(RAVOLIIGA_BUILD_DATA_DIR);
}

std::optional<std::filesystem::path> FileLocator::find(const std::string& name) const {
  for (const auto& folder : folders_) {
    std::error_code ec;
    auto path = folder / name;
    // Whatever stands there under the name is the file: a directory or a link to nowhere
    // is reported when it is read, not passed over for another folder's copy.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
      return path;
    }
  }
  return std::nullopt;
}

namespace {
[[noreturn]] void cannot_read(const std::filesystem::path& path, int error) {
  throw DataFileError(path.string(),
                      std::string("Cannot read the file (") + std::strerror(error) + ")");
}
}  // namespace

std::string FileLocator::read(const std::string& name, size_t limit) const {
  auto path = find(name);
  if (!path) {
    throw DataFileError(name, "File not found");
  }
  // Without blocking, so that a pipe or device in the file's place cannot stop the start.
  const int fd = ::open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    cannot_read(*path, errno);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    cannot_read(*path, error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    if (S_ISDIR(st.st_mode)) {
      cannot_read(*path, EISDIR);
    }
    throw DataFileError(path->string(), "Cannot read the file (not a regular file)");
  }
  // Straight into the text, as large as the file is now and a byte more, so that its end
  // is seen by the next read; a file that grows meanwhile is still read to its end.
  const auto size_now = static_cast<size_t>(std::max<off_t>(st.st_size, 0));
  std::string content(size_now < limit ? size_now + 1 : limit, '\0');
  size_t used = 0;
  while (used < limit) {
    if (used == content.size()) {
      content.resize(std::min(limit, std::max<size_t>(2 * content.size(), 4096)));
    }
    const ssize_t n = ::read(fd, content.data() + used, content.size() - used);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      cannot_read(*path, error);
    }
    if (n == 0) {
      break;
    }
    used += static_cast<size_t>(n);
  }
  content.resize(used);
  ::close(fd);
  return content;
}

namespace {
bool is_line_end(char32_t c) {
  return c == U'\r' || c == U'\n';
}
bool is_blank(char32_t c) {
  return c == U' ' || c == U'\t';
}
}  // namespace

FieldReader::FieldReader(std::string file, const std::string& bytes) : file_(std::move(file)) {
  text_ = is_valid_utf8(bytes) ? decode_utf8(bytes) : decode_cp437(bytes);
  // A UTF-8 byte-order mark is no part of the first value.
  if (!text_.empty() && text_.front() == U'\uFEFF') {
    text_.erase(0, 1);
  }
  // A DOS end-of-file mark ends the data.
  if (auto eof = text_.find(U'\x1A'); eof != std::u32string::npos) {
    text_.resize(eof);
  }
}

void FieldReader::skip_leading() {
  while (pos_ < text_.size() && (is_blank(text_[pos_]) || is_line_end(text_[pos_]))) {
    ++pos_;
  }
}

bool FieldReader::at_end() {
  skip_leading();
  return pos_ >= text_.size();
}

void FieldReader::past_end() const {
  throw DataFileError(file_, "Input past end of file");
}

int FieldReader::line_at(size_t pos) const {
  int line = 1;
  for (size_t i = 0; i < pos && i < text_.size(); ++i) {
    if (text_[i] == U'\n' ||
        (text_[i] == U'\r' && (i + 1 >= text_.size() || text_[i + 1] != U'\n'))) {
      ++line;
    }
  }
  return line;
}

void FieldReader::too_long(size_t field_start) const {
  throw DataFileError(file_, "Field too long (over " + std::to_string(kMaxField) + " characters)",
                      line_at(field_start));
}

void FieldReader::take(std::u32string& value, size_t field_start) {
  if (value.size() >= kMaxField) {
    too_long(field_start);
  }
  value += text_[pos_++];
}

// After a field: blanks, then one comma or one line end (CR LF, LF or CR) belongs to it.
void FieldReader::end_field() {
  while (pos_ < text_.size() && is_blank(text_[pos_])) {
    ++pos_;
  }
  if (pos_ >= text_.size()) {
    return;
  }
  if (text_[pos_] == U',') {
    ++pos_;
  } else if (text_[pos_] == U'\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == U'\n') {
      ++pos_;
    }
  } else if (text_[pos_] == U'\n') {
    ++pos_;
  }
}

std::string FieldReader::next_text() {
  if (at_end()) {
    past_end();
  }
  std::u32string value;
  const size_t start = pos_;
  if (text_[pos_] == U'"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != U'"') {
      take(value, start);
    }
    if (pos_ < text_.size()) {
      ++pos_;  // the closing quote
    }
    // Anything between the closing quote and the delimiter is not part of the value.
    while (pos_ < text_.size() && text_[pos_] != U',' && !is_line_end(text_[pos_])) {
      ++pos_;
    }
  } else {
    while (pos_ < text_.size() && text_[pos_] != U',' && !is_line_end(text_[pos_])) {
      take(value, start);
    }
  }
  end_field();
  // A control character is kept as the screen shows it, as "?": the game's texts, and so its
  // save, hold none.
  for (char32_t& c : value) {
    if (is_control_char(c)) {
      c = U'?';
    }
  }
  return encode_utf8(value);
}

float FieldReader::next_number() {
  if (at_end()) {
    past_end();
  }
  // The number is read where it stands in the text, within the same length limit as a
  // field taken character by character.
  const size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != U',' && !is_blank(text_[pos_]) &&
         !is_line_end(text_[pos_])) {
    if (pos_ - start >= kMaxField) {
      too_long(start);
    }
    ++pos_;
  }
  const std::u32string_view token(text_.data() + start, pos_ - start);
  end_field();
  auto value = parse_number(encode_utf8(token));
  if (!value) {
    throw DataFileError(file_, "Not a number: " + quote_for_message(token), line_at(start));
  }
  return *value;
}

}  // namespace rl
