/*
 * Replaces a file through a temporary neighbour and clears away such neighbours left by earlier
 * runs. A save resolves the symbolic links, creates the temporary beside the real target, copies
 * mode and owner, then writes, flushes, closes and renames, in that order. Until the rename the
 * old content is untouched, and an exception on the way lets the TempFile destructor clean up.
 * temporary_prefix is shared by saving and cleaning, so both must agree on it and on the six
 * characters that follow.
 */
#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace rl {

namespace {

[[noreturn]] void fail(const std::string& what, int error) {
  throw FileWriteError(what, std::strerror(error));
}

// The temporary file until it has been renamed: closed and removed on every way out.
class TempFile {
 public:
  explicit TempFile(std::string name) : name_(std::move(name)) {
    // mkostemp overwrites the six X characters inside name_, so from here name_ is the real file
    // name. The file is created with mode 0600.
    fd_ = mkostemp(name_.data(), O_CLOEXEC);
    if (fd_ < 0) {
      fail("cannot create a file beside it, " + name_, errno);
    }
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    if (!renamed_) {
      ::unlink(name_.c_str());
    }
  }

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  void close() {
    const int fd = fd_;
    // Cleared before the result is looked at, so the destructor cannot close the same descriptor
    // again when this throws.
    fd_ = -1;
    if (::close(fd) != 0) {
      fail("cannot write " + name_, errno);
    }
  }
  void renamed() { renamed_ = true; }

 private:
  std::string name_;
  int fd_ = -1;
  bool renamed_ = false;
};

// A write may take fewer bytes than asked, so the loop drops what was taken and goes on with the
// rest. An interrupted call is repeated; with empty bytes nothing is written.
void write_all(const TempFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(file.fd(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      fail("cannot write " + file.name(), errno);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

std::filesystem::path resolve_links(const std::filesystem::path& path) {
  std::filesystem::path at = path;
  // As many links as the system follows in one name.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    // lstat looks at the link itself. A name that is no link, or that cannot be examined, ends the
    // walk and is the answer, which lets a new file be created there.
    if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return at;
    }
    // Some file systems report size 0 for a link, hence the 255. readlink adds no terminator, so
    // its count sets the length below.
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
    if (n < 0) {
      fail("cannot read the link " + at.string(), errno);
    }
    target.resize(static_cast<std::size_t>(n));
    const std::filesystem::path next(target);
    // A relative target counts from the link's own folder: /a/link to ../b/f gives /a/../b/f.
    at = next.is_absolute() ? next : folder_of(at) / next;
  }
  fail("cannot follow the links of " + path.string(), ELOOP);
}

std::string temporary_prefix(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // "." + name + "." + six characters within the 255 bytes of a file name.
  constexpr std::size_t kNameMax = 255;
  constexpr std::size_t kAdded = 8;
  if (name.size() + kAdded <= kNameMax) {
    return "." + name + ".";
  }
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : name) {
    // Without the cast, bytes above 0x7F could be sign-extended. The product wraps modulo 2^32.
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", hash);
  // A 250-byte name keeps 238 bytes: 1 + 238 + 1 + 8 + 1 is 249, and the six characters bring it
  // to 255.
  return "." + name.substr(0, kNameMax - kAdded - 9) + "~" + hex + ".";
}

int remove_temporaries(const std::filesystem::path& path) {
  const std::string prefix = temporary_prefix(path);
  const std::filesystem::path folder = folder_of(path);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    // For save.dat the prefix has 10 bytes, so only names of exactly 16 bytes go on.
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) {
      continue;
    }
    // mkstemp's six letters and digits; the lock's name ends otherwise.
    const std::string_view tail = name.substr(prefix.size());
    if (!std::all_of(tail.begin(), tail.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
      continue;
    }
    struct stat info {};
    const std::string full = (folder / std::string(name)).string();
    // Only regular files are removed and counted; one that cannot be unlinked is skipped.
    if (::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(full.c_str()) == 0) {
      ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

void replace_file_atomically(const std::filesystem::path& given,
                             std::string_view bytes,
                             const std::function<void()>& before_rename) {
  const std::filesystem::path path = resolve_links(given);
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  // rename needs write permission on the folder, not on the file, so without this test a read-only
  // file would be replaced.
  if (existed && (old.st_mode & 0222) == 0) {
    throw FileWriteError("cannot replace " + path.string(), "the file is read-only");
  }
  const std::filesystem::path folder = folder_of(path);
  // It has to be in the target's folder because rename cannot move a file across file systems.
  TempFile temp((folder / (temporary_prefix(path) + "XXXXXX")).string());
  if (existed) {
    (void)::fchmod(temp.fd(), old.st_mode & 07777);
    // The owner stays: a save of another user written by root is still that user's. Where
    // the group cannot be kept (a group the owner is not in), the file takes the owner's.
    if (::fchown(temp.fd(), old.st_uid, old.st_gid) != 0 && old.st_uid != ::geteuid()) {
      fail("cannot keep the owner of " + path.string(), errno);
    }
  }
  write_all(temp, bytes);
  // The content must be on the disk before the name points to it, or a crash could leave the new
  // name with missing data.
  if (::fsync(temp.fd()) != 0) {
    fail("cannot flush " + temp.name() + " to the disk", errno);
  }
  temp.close();
  if (before_rename) {
    before_rename();
  }
  if (::rename(temp.name().c_str(), path.c_str()) != 0) {
    fail("cannot rename " + temp.name() + " to " + path.string(), errno);
  }
  // From now on the temporary name is no longer ours, and the destructor must not unlink it.
  temp.renamed();
  // The rename is an entry of the folder: it reaches the disk with the folder.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

}  // namespace rl
