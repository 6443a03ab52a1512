/*
 * Replaces a file by writing a temporary sibling, flushing it and renaming it over the target.
 * TempFile owns the descriptor and the name, so a throw from a later step still closes and unlinks
 * it. The order is fixed: write, fsync, close, rename, then fsync of the folder.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    // mkostemp overwrites the XXXXXX in place, so name_ holds the real name afterwards.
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
    // Cleared before the result is checked: when fail throws, the destructor must not close the
    // same descriptor again.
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

void write_all(const TempFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(file.fd(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      fail("cannot write " + file.name(), errno);
    }
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next round offers the
    // remaining 6.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

void replace_file_atomically(const std::filesystem::path& path,
                             std::string_view bytes,
                             const std::function<void()>& before_rename) {
  const std::filesystem::path folder = folder_of(path);
  // The same folder keeps both names on one file system, which rename requires.
  TempFile temp((folder / ("." + path.filename().string() + ".XXXXXX")).string());

  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    (void)::fchmod(temp.fd(), old.st_mode & 07777);
  }
  write_all(temp, bytes);
  if (::fsync(temp.fd()) != 0) {
    fail("cannot flush " + temp.name() + " to the disk", errno);
  }
  // Closed before the rename, so that an error reported only by close leaves the old file in
  // place.
  temp.close();
  if (before_rename) {
    before_rename();
  }
  if (::rename(temp.name().c_str(), path.c_str()) != 0) {
    fail("cannot rename " + temp.name() + " to " + path.string(), errno);
  }
  // From here the temporary name is gone, and the destructor has nothing to unlink.
  temp.renamed();
  // The rename is an entry of the folder: it reaches the disk with the folder.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

}  // namespace rl
