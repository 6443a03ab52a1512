#include "platform/files.h"

#include <fstream>
#include <sstream>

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
    if (std::filesystem::is_regular_file(path, ec)) {
      return path;
    }
  }
  return std::nullopt;
}

std::string FileLocator::read(const std::string& name) const {
  auto path = find(name);
  if (!path) {
    throw DataFileError(name, "File not found");
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    throw DataFileError(name, "File not found");
  }
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

namespace {
bool is_line_end(char32_t c) { return c == U'\r' || c == U'\n'; }
bool is_blank(char32_t c) { return c == U' ' || c == U'\t'; }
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

void FieldReader::past_end() const { throw DataFileError(file_, "Input past end of file"); }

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
  if (text_[pos_] == U'"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != U'"') {
      value += text_[pos_++];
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
      value += text_[pos_++];
    }
  }
  end_field();
  return encode_utf8(value);
}

float FieldReader::next_number() {
  if (at_end()) {
    past_end();
  }
  std::u32string token;
  while (pos_ < text_.size() && text_[pos_] != U',' && !is_blank(text_[pos_]) &&
         !is_line_end(text_[pos_])) {
    token += text_[pos_++];
  }
  end_field();
  const std::string utf8 = encode_utf8(token);
  auto value = parse_number(utf8);
  if (!value) {
    throw DataFileError(file_, "Not a number: \"" + utf8 + "\"");
  }
  return *value;
}

}  // namespace rl
