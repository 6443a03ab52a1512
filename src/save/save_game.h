#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "game/game.h"
#include "platform/random.h"
#include "save/answer_log.h"
#include "save/save_format.h"
#include "save/state_copy.h"

namespace rl {

// A save file that cannot be used: names the file and what is wrong with it.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file of --save FILE: read once before the game starts, written before every menu.
//
// Writing a save (some 50 kB of JSON, flushed to the disk) takes about a millisecond, more
// than a whole match day of the game, so a writer thread of the save's own writes it, at
// most one every 50 ms (it rests before its first save and after each), while the game goes
// on; a newer copy of the state overtakes one that still waits, so only the newest menu is
// written.
//
// Without a log, the game copies its state for the writer at every menu (a microsecond or
// so: of the history by season only the entries that can have changed). With the log of
// the game's answers and clock readings, it copies the state only at the menus where the
// writer would take a copy (the first, the first after each rest, and at least one in
// kMostSkippedMenus) and only counts the others; the log then runs from the newest copy.
// Between two menus the game depends on nothing but its answers and the clock, so
// catch_up() plays it again from that copy, in memory, up to the last menu, and that
// menu's state goes to the disk: the front end calls it whenever it is about to wait for
// the player, and flush() at the end. A player at the keyboard is slower than the writer:
// there every menu is copied.
//
// The game waits for a save only where a failure is to be expected: the first save when
// the folder takes no new file, and every save after a failed one; such a failure shows
// under the menu it concerns, and the line goes away under the first menu that is saved
// again. A save that fails where the folder looked fine (a full disk) is told under the
// first menu after the writer found it.
// One SaveFile saves one game: its copies rely on the season never going back.
// How long the way out after a signal waits for the save at most.
inline constexpr std::chrono::milliseconds kSaveOnSignalBound{1000};

class SaveFile : public GameSaver {
 public:
  // log: the answers and clock readings of the game (its front end and its generator's
  // clock log into it); none: every menu is copied.
  SaveFile(std::filesystem::path path, ClassicRandom& random, AnswerLog* log = nullptr);
  ~SaveFile() override;
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Takes the file for this game, before load(): a lock beside it (".FILE.lock", removed at
  // the end) that a second game on the same file finds taken, and is refused with the other
  // game's process; the temporary files of a game that was killed while it wrote one are
  // removed under it. A file that exists and cannot be written is refused here, before
  // anything is played. A folder that takes no lock file leaves the game unlocked (its saves
  // fail and say so). Throws SaveFileError.
  void claim();
  // The saved game, or none when there is no such file (a new game starts). Throws
  // SaveFileError for a file that is there and not a good save; the file is not changed.
  std::optional<SavedGame> load() const;
  // Puts the generator where the save left it.
  void restore_random(const SavedGame& saved) const;

  // Empty, or the reason the last save that was written failed.
  std::string save(const Game& g, bool finished) override;
  // Waits until the last menu's state is on the disk (the program calls it on its way out,
  // on the game's thread: a menu that was not copied is played again to here first).
  void flush();
  // The whole message of the last write that failed, or empty when it went well.
  std::string last_failure();
  // A save of this game reached the file at least once.
  bool wrote_a_save();
  // Brings the save to the last menu when menus came after the newest copy (the front end
  // calls it before it waits for the player, so that what is on the disk while the player
  // thinks is the menu just shown). On the game's thread.
  void catch_up();
  // On the way out after a signal, on a thread of its own: waits until the menu last shown
  // is on the disk, at most kSaveOnSignalBound. From then on the game's thread hands over
  // nothing more and stops at its next menu or wait, so that it writes nothing more to the
  // terminal either (the wait ends early once it has stopped there, or waits for the player:
  // an answer then stops it before anything is drawn).
  void save_before_exit();
  // The game's thread has an answer (the log's front end calls it): it is no longer waiting.
  void answered();
  // How often the game was played again to a menu that had not been copied, and whether a
  // replay ever failed to come to its menu (then every menu is copied from there on).
  int replays() const { return replays_; }
  bool replay_failed() const { return replay_failed_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  // One buffer of the writer; the two are swapped, so each brings its own copy up to date.
  struct Copy {
    StateCopy state;
    SaveInfo info;
  };
  void write(const Copy& copy);  // called with mutex_ not held
  void run_writer();
  void rest(std::unique_lock<std::mutex>& lock);  // the writer's moment between saves
  void hand_over(const GameState& state, const SaveInfo& info);  // called with mutex_ held
  void start_writer();
  // The save's folder lets this program make a file in it.
  bool folder_takes_files() const;
  // The state of the last menu, played again from the newest copy with the log; none when
  // that does not come to the menu (it always should).
  struct Replayed {
    SavedGame game;
    std::size_t answers;   // where in the log the answers used to come to the menu end
    std::size_t readings;  // of the clock, likewise
  };
  std::optional<Replayed> replay_to_last_menu() const;
  void catch_up_to_last_menu();  // catch_up, but not about to wait
  // The game's thread after save_before_exit: it waits for the end of the program.
  [[noreturn]] void stop_here(std::unique_lock<std::mutex>& lock);

  void release();  // the lock, at the end

  std::filesystem::path path_;
  std::filesystem::path target_;  // where path_'s links lead
  std::filesystem::path lock_path_;
  int lock_fd_ = -1;
  ClassicRandom& random_;
  AnswerLog* log_;
  const FileLocator* files_ = nullptr;  // the game's, for a replay
  // The game's own copy of the newest menu it copied, and the menus shown since.
  StateCopy checkpoint_;
  SaveInfo checkpoint_info_;
  int skipped_menus_ = 0;  // written with mutex_ held
  int replays_ = 0;
  bool replay_failed_ = false;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<Copy> pending_ = std::make_unique<Copy>();
  std::unique_ptr<Copy> writing_ = std::make_unique<Copy>();
  SaveWriter text_;  // the writer's own
  bool has_pending_ = false;
  bool held_ = false;  // writing_ holds the first copy, taken ahead and not written yet
  bool busy_ = false;
  bool waiting_for_copy_ = false;
  bool urgent_ = false;  // the copy that waits is written without a rest
  bool stop_ = false;
  int flushing_ = 0;
  bool any_written_ = false;  // tried, well or not
  bool any_saved_ = false;
  bool first_asked_ = false;
  bool first_waits_ = false;
  bool closing_ = false;  // a signal came: every menu is copied
  bool closed_ = false;   // the save on the way out is made: nothing more is handed over
  bool stopped_ = false;  // the game's thread waits in stop_here
  bool at_wait_ = false;  // the game's thread waits for the player
  std::string failure_reason_;
  std::string failure_message_;
  std::thread writer_;
};

}  // namespace rl
