#include "shell/save_game.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/atomic_file.h"

namespace rl {

namespace {
constexpr std::chrono::milliseconds kRest{50};
}  // namespace

SaveFile::SaveFile(std::filesystem::path path, ClassicRandom& random)
    : path_(std::move(path)), random_(random) {}

SaveFile::~SaveFile() {
  flush();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (writer_.joinable()) {
    writer_.join();
  }
}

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

void SaveFile::write(const Copy& copy) {
  std::string reason;
  std::string message;
  try {
    replace_file_atomically(path_, write_save(copy.state.state(), copy.info));
  } catch (const FileWriteError& e) {
    reason = e.reason();
    message = e.what();
  } catch (const std::exception& e) {  // SaveFormatError, or no memory left
    reason = e.what();
    message = path_.string() + ": " + e.what();
  }
  std::lock_guard lock(mutex_);
  failure_reason_ = std::move(reason);
  failure_message_ = std::move(message);
  any_written_ = true;
}

void SaveFile::start_writer() {
  // The writer takes no signal: the terminal's handlers stay with the game's thread.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  writer_ = std::thread([this] { run_writer(); });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void SaveFile::hand_over(const GameState& state, const SaveInfo& info) {
  pending_->state.update(state);  // assigned into the strings of an earlier copy: few allocations
  assert(pending_->state.state() == state);
  pending_->info = info;
  has_pending_ = true;
}

bool SaveFile::folder_takes_files() const {
  return ::faccessat(AT_FDCWD, folder_of(path_).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string SaveFile::save(const Game& g, bool finished) {
  std::unique_lock lock(mutex_);
  if (!first_asked_) {
    first_asked_ = true;
    first_waits_ = !folder_takes_files();
  }
  // The game waits only where a failure is to be expected: a folder that takes no new file,
  // or a save that failed last time; the line then shows under the menu it concerns. The
  // save that marks the game finished is told on the way out, as the end waits for it.
  const bool wait = (first_waits_ && !any_written_) || !failure_reason_.empty();
  // Every menu is copied for the writer, also while it is busy or resting: a newer copy
  // overtakes the one that waits, and whatever ends the game (a closed input in the middle
  // of a match day, a signal) finds the newest menu on its way to the disk.
  hand_over(g.s, SaveInfo{random_.state(), random_.seeded(), finished});
  if (!writer_.joinable()) {
    start_writer();
  }
  // A resting writer takes the newest copy when its rest is over: waking it at every menu
  // would only cost the game a switch of threads.
  // The save that marks the game finished is written at once: what is left of the program
  // (the final statistics) goes on meanwhile, and the end waits for less.
  urgent_ = urgent_ || finished;
  const bool wake = waiting_for_copy_ || finished;
  lock.unlock();
  if (wake) {
    changed_.notify_all();
  }
  if (wait) {
    flush();
  }
  lock.lock();
  return failure_reason_;
}

void SaveFile::flush() {
  std::unique_lock lock(mutex_);
  ++flushing_;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !has_pending_ && !busy_; });
  --flushing_;
}

std::string SaveFile::last_failure() {
  std::lock_guard lock(mutex_);
  return failure_message_;
}

void SaveFile::run_writer() {
  std::unique_lock lock(mutex_);
  for (;;) {
    waiting_for_copy_ = true;
    changed_.wait(lock, [this] { return has_pending_ || stop_; });
    waiting_for_copy_ = false;
    if (!has_pending_) {
      return;
    }
    std::swap(pending_, writing_);
    has_pending_ = false;
    urgent_ = false;
    busy_ = true;
    lock.unlock();
    write(*writing_);
    lock.lock();
    busy_ = false;
    changed_.notify_all();
    // A moment's rest: the copies of the menus that come meanwhile overtake one another, and
    // only the newest is written. A flush, the end or the finished game's save cuts the rest
    // short.
    changed_.wait_for(lock, kRest, [this] { return stop_ || flushing_ > 0 || urgent_; });
  }
}

}  // namespace rl
