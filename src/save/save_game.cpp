#include "save/save_game.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "save/resume.h"

namespace rl {

namespace {

constexpr std::chrono::milliseconds kRest{50};
// A copy at least every so many menus: what a replay at the end has to play again stays a
// few milliseconds of the game.
constexpr int kMostSkippedMenus = 256;

// The logged answers and clock readings handed out again, in order. Anything the log does
// not hold (a different call, or more than it kept) ends the input, which ends the replay.
class ReplayFrontEnd : public FrontEnd {
 public:
  explicit ReplayFrontEnd(const AnswerLog& log) : answers_(log) {}
  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    const std::optional<AnswerLog::Answer> a = next(false);
    if (!a) {
      return std::nullopt;
    }
    last_answer_cut_ = a->cut;
    std::string line(a->line);
    // Echoed as the real front end did, so the screen's cursor moves on alike.
    (void)echo_answer(screen, line, max_chars);
    return line;
  }
  bool wait_key(Screen&) override { return next(true).has_value(); }
  // Where in the log the answers used so far end.
  std::size_t used() const { return used_; }

 private:
  std::optional<AnswerLog::Answer> next(bool is_key) {
    if (ended_) {
      return std::nullopt;
    }
    std::optional<AnswerLog::Answer> a = answers_.next();
    if (!a || a->is_key != is_key || !a->given) {
      ended_ = true;
      return std::nullopt;
    }
    used_ = answers_.position();
    return a;
  }
  AnswerLog::Reader answers_;
  std::size_t used_ = 0;
  bool ended_ = false;
};

class ReplayClock : public Clock {
 public:
  explicit ReplayClock(const std::vector<double>& readings) : readings_(readings) {}
  double timer() override {
    if (next_ >= readings_.size()) {
      throw std::runtime_error("the clock was read more often than the log holds");
    }
    return readings_[next_++];
  }
  std::size_t used() const { return next_; }

 private:
  const std::vector<double>& readings_;
  std::size_t next_ = 0;
};

struct MenuReached {};

// Stops the replay at its n-th menu (the first is the menu of the copy), keeping its state.
class MenuCatcher : public GameSaver {
 public:
  MenuCatcher(int menu, const ClassicRandom& random) : left_(menu), random_(random) {}
  std::string save(const Game& g, bool finished) override {
    if (--left_ == 0) {
      reached = SavedGame{g.s, SaveInfo{random_.state(), random_.seeded(), finished}};
      throw MenuReached{};
    }
    return {};
  }
  std::optional<SavedGame> reached;

 private:
  int left_;
  const ClassicRandom& random_;
};

}  // namespace

SaveFile::SaveFile(std::filesystem::path path, ClassicRandom& random, AnswerLog* log)
    : path_(std::move(path)), target_(path_), random_(random), log_(log) {
  try {
    target_ = resolve_links(path_);
  } catch (const FileWriteError&) {  // a loop of links: the first save says so
  }
  if (log_ != nullptr) {
    log_->keep(true);
  }
}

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
  release();
}

void SaveFile::claim() {
  const std::string name = path_.string();
  lock_path_ = folder_of(target_) / (temporary_prefix(target_) + "lock");
  // The lock file found may be removed by the game that held it, as it ends: the lock
  // counts only on the file that is still there.
  for (int attempt = 0; attempt < 100 && lock_fd_ < 0; ++attempt) {
    const int fd = ::open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      break;  // a folder that takes no new file: no save will succeed, and each says so
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      char pid[32] = {};
      const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
      ::close(fd);
      if (error != EWOULDBLOCK) {
        break;
      }
      std::string other = n > 0 ? std::string(pid, static_cast<std::size_t>(n)) : "";
      while (!other.empty() && (other.back() == '\n' || other.back() == ' ')) {
        other.pop_back();
      }
      if (other.empty() || other.find_first_not_of("0123456789") != std::string::npos) {
        other = "unknown";
      }
      throw SaveFileError(name + ": another game is being played in this file (process " + other +
                          "; its lock is " + lock_path_.string() + ")");
    }
    struct stat held {};
    struct stat there {};
    if (::fstat(fd, &held) != 0 || ::stat(lock_path_.c_str(), &there) != 0 ||
        held.st_ino != there.st_ino || held.st_dev != there.st_dev) {
      ::close(fd);
      continue;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
      (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    }
    lock_fd_ = fd;
  }
  if (lock_fd_ >= 0) {
    (void)remove_temporaries(target_);
  }
  // A save that exists and cannot be written: each save would fail, so the game does not
  // start (no write permission bit at all refuses it also for root).
  struct stat info {};
  if (::stat(target_.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
      ((info.st_mode & 0222) == 0 ||
       ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)) {
    release();
    throw SaveFileError(name + ": the file is read-only, so the game could not be saved in it");
  }
}

void SaveFile::release() {
  if (lock_fd_ < 0) {
    return;
  }
  // Removed while it is held: a game that opened it meanwhile finds it gone and makes it anew.
  ::unlink(lock_path_.c_str());
  ::close(lock_fd_);
  lock_fd_ = -1;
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
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    throw SaveFileError(name + ": cannot be read: " + std::strerror(errno));
  }
  // Its size first: a file far larger than any save is refused without reading it, and no
  // more than one byte beyond the limit is read of one that grows meanwhile.
  std::string bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > kMaxSaveBytes) {
    ::close(fd);
    throw SaveFileError(name + ": is " + std::to_string(info.st_size) +
                        " bytes long, more than a save (" + std::to_string(kMaxSaveBytes) + ")");
  }
  bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)),
                                     kMaxSaveBytes) +
               1);
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() > kMaxSaveBytes) {
        break;  // the reader refuses it
      }
      bytes.resize(std::min(2 * bytes.size(), kMaxSaveBytes + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      throw SaveFileError(name + ": cannot be read: " + std::strerror(error));
    }
    if (n == 0) {
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  try {
    return read_save(bytes);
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
    replace_file_atomically(path_, text_.write(copy.state.state(), copy.info));
  } catch (const FileWriteError& e) {
    reason = e.reason();
    message = e.what();
  } catch (const std::exception& e) {  // SaveFormatError, or no memory left
    reason = e.what();
    message = path_.string() + ": " + e.what();
  }
  std::lock_guard lock(mutex_);
  any_saved_ = any_saved_ || reason.empty();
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
  // Named, so that top, perf and a debugger tell the writer from the game.
  (void)pthread_setname_np(writer_.native_handle(), "ravoliiga-save");
}

void SaveFile::hand_over(const GameState& state, const SaveInfo& info) {
  pending_->state.update(state);  // assigned into the strings of an earlier copy: few allocations
  assert(pending_->state.state() == state);
  pending_->info = info;
  has_pending_ = true;
}

bool SaveFile::folder_takes_files() const {
  return ::faccessat(AT_FDCWD, folder_of(target_).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string SaveFile::save(const Game& g, bool finished) {
  std::unique_lock lock(mutex_);
  if (closed_) {
    stop_here(lock);
  }
  if (!first_asked_) {
    first_asked_ = true;
    first_waits_ = !folder_takes_files();
  }
  // The game waits only where a failure is to be expected: a folder that takes no new file,
  // or a save that failed last time; the line then shows under the menu it concerns. The
  // save that marks the game finished is told on the way out, as the end waits for it.
  const bool wait = (first_waits_ && !any_written_) || !failure_reason_.empty();
  files_ = &g.files;
  // Without a log every menu is copied for the writer, also while it is busy or resting: a
  // newer copy overtakes the one that waits, and whatever ends the game (a closed input in
  // the middle of a match day) finds the newest menu on its way to the disk. With the log,
  // a menu the writer would not take yet is only counted; catch_up() plays it again.
  const bool copy = log_ == nullptr || replay_failed_ || wait || finished || waiting_for_copy_ ||
                    !writer_.joinable() || skipped_menus_ >= kMostSkippedMenus || closing_;
  if (!copy) {
    ++skipped_menus_;
    return failure_reason_;
  }
  const SaveInfo info{random_.state(), random_.seeded(), finished};
  hand_over(g.s, info);
  if (log_ != nullptr) {
    checkpoint_.update(g.s);
    checkpoint_info_ = info;
    log_->clear();
  }
  skipped_menus_ = 0;
  if (!writer_.joinable()) {
    start_writer();
  }
  // A resting writer takes the newest copy when its rest is over: waking it at every menu
  // would only cost the game a switch of threads.
  // The save that marks the game finished is written at once: what is left of the program
  // (the final statistics) goes on meanwhile, and the end waits for less.
  urgent_ = urgent_ || finished;
  const bool wake = waiting_for_copy_ || finished || closing_;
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

std::optional<SaveFile::Replayed> SaveFile::replay_to_last_menu() const {
  ReplayFrontEnd answers(*log_);
  ReplayClock clock(log_->readings());
  ClassicRandom random(clock, 0u);  // seeded: made without reading the clock
  random.restore(checkpoint_info_.random_state, checkpoint_info_.random_seeded);
  Console console(answers);
  Game game(console, random, *files_);
  MenuCatcher catcher(skipped_menus_ + 1, random);
  game.saver = &catcher;
  try {
    resume_game(game, SavedGame{checkpoint_.state(), checkpoint_info_});
  } catch (const MenuReached&) {
    return Replayed{std::move(*catcher.reached), answers.used(), clock.used()};
  } catch (...) {  // InputClosed, ProgramExit, the clock: the replay went astray
  }
  return std::nullopt;
}

void SaveFile::catch_up() {
  catch_up_to_last_menu();
  std::unique_lock lock(mutex_);
  if (closed_) {
    stop_here(lock);  // about to wait for the player: nothing more is shown
  }
  at_wait_ = true;
  if (closing_) {
    changed_.notify_all();
  }
}

void SaveFile::catch_up_to_last_menu() {
  {
    std::unique_lock lock(mutex_);
    if (closed_) {
      stop_here(lock);
    }
  }
  if (log_ == nullptr || skipped_menus_ == 0 || files_ == nullptr) {
    return;
  }
  std::optional<Replayed> last = replay_to_last_menu();
  if (!last) {
    // Should never be: the newest copy stays on its way to the disk, and from here on every
    // menu is copied.
    {
      std::lock_guard lock(mutex_);
      replay_failed_ = true;
      skipped_menus_ = 0;
    }
    changed_.notify_all();
    log_->keep(false);
    log_->clear();
    return;
  }
  // The last menu is the newest copy now; the log goes on from it.
  checkpoint_.update(last->game.state);
  checkpoint_info_ = last->game.info;
  log_->drop_first(last->answers, last->readings);
  ++replays_;
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    if (!closed_) {
      hand_over(last->game.state, last->game.info);
    }
    skipped_menus_ = 0;
    wake = waiting_for_copy_ || closing_;
  }
  if (wake) {
    changed_.notify_all();
  }
}

void SaveFile::answered() {
  std::unique_lock lock(mutex_);
  if (closed_) {
    stop_here(lock);
  }
  at_wait_ = false;
}

void SaveFile::save_before_exit() {
  const auto deadline = std::chrono::steady_clock::now() + kSaveOnSignalBound;
  std::unique_lock lock(mutex_);
  // The menu last shown: handed over already unless the game is on its way between menus
  // it did not copy; its next menu or wait then hands one over.
  closing_ = true;
  changed_.wait_until(lock, deadline, [this] { return skipped_menus_ == 0; });
  closed_ = true;
  ++flushing_;  // no rest before it
  changed_.notify_all();
  changed_.wait_until(lock, deadline, [this] { return !has_pending_ && !held_ && !busy_; });
  --flushing_;
  changed_.wait_until(lock, deadline, [this] { return stopped_ || at_wait_; });
}

void SaveFile::stop_here(std::unique_lock<std::mutex>& lock) {
  stopped_ = true;
  changed_.notify_all();
  for (;;) {
    changed_.wait(lock);
  }
}

void SaveFile::flush() {
  catch_up_to_last_menu();
  std::unique_lock lock(mutex_);
  ++flushing_;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !has_pending_ && !held_ && !busy_; });
  --flushing_;
}

std::string SaveFile::last_failure() {
  std::lock_guard lock(mutex_);
  return failure_message_;
}

bool SaveFile::wrote_a_save() {
  std::lock_guard lock(mutex_);
  return any_saved_;
}

void SaveFile::run_writer() {
  std::unique_lock lock(mutex_);
  // The first copy is taken at once and its document made, but it is written only after a
  // rest, like every later one: a game that plays on meanwhile (answers from a file) has it
  // overtaken by newer copies, and a game over within the rest has no save beside the game
  // but the finished one, which then only changes the values of a document already made.
  // The first save that must be waited for (a folder that takes no new file) flushes, which
  // cuts the rest short.
  if (has_pending_ && flushing_ == 0 && !urgent_) {
    std::swap(pending_, writing_);
    has_pending_ = false;
    held_ = true;
    busy_ = true;
    lock.unlock();
    try {
      text_.prepare(writing_->state.state(), writing_->info);
    } catch (...) {  // no memory left: the write that follows tries again and tells it
    }
    lock.lock();
    busy_ = false;
  }
  rest(lock);
  for (;;) {
    waiting_for_copy_ = true;
    changed_.wait(lock, [this] { return has_pending_ || held_ || stop_; });
    waiting_for_copy_ = false;
    if (has_pending_) {  // the newest copy; one that was held is overtaken
      std::swap(pending_, writing_);
      has_pending_ = false;
    } else if (!held_) {
      return;
    }
    held_ = false;
    urgent_ = false;
    busy_ = true;
    lock.unlock();
    write(*writing_);
    lock.lock();
    busy_ = false;
    changed_.notify_all();
    rest(lock);
  }
}

void SaveFile::rest(std::unique_lock<std::mutex>& lock) {
  // The copies of the menus that come meanwhile overtake one another, and only the newest is
  // written. A flush, the end or the finished game's save cuts the rest short.
  changed_.wait_for(lock, kRest, [this] { return stop_ || flushing_ > 0 || urgent_; });
}

}  // namespace rl
