// --save FILE: the game kept at every menu, resumed where it was, refused when the file is bad.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/errors.h"
#include "platform/plain_front_end.h"
#include "save/answer_log.h"
#include "save/resume.h"
#include "save/save_game.h"
#include "shell/start_game.h"
#include "support/test_game.h"

namespace rl {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class SaveGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/ravoliiga-save-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_all(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Answers of a new game: name, arena, difficulty 3, no rivalries, no free team, the four
// settings (next fixtures shown, automatic betting off).
const char* const kStartAnswers = "Matti\nHalli\n3\n0\n0\n0\n0\n0\n0\n0\n0\n";

bool is_menu(const Screen& screen) {
  return screen.row_text(screen.row()).rfind("TEE VALINTASI, MANAGERI", 0) == 0;
}

// A cautious player on RETURNs after the start answers, in memory, seeded as the plain runs
// below: it gives the answers they are fed, and finds how many of them lead to the given menu
// of the given season.
class RecordingPlayer : public FrontEnd {
 public:
  RecordingPlayer(std::string season_line, int menu, int later)
      : season_line_(std::move(season_line)), menu_(menu), later_(later) {
    std::istringstream start(kStartAnswers);
    for (std::string line; std::getline(start, line);) {
      start_.push_back(line);
    }
  }

  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    // The season's line, with the next fixtures panel beside it.
    const std::string season = screen.row_text(2) + " ";
    if (stop_at_ < 0 && is_menu(screen) && season.rfind(season_line_ + " ", 0) == 0 &&
        --menu_ == 0) {
      stop_at_ = static_cast<int>(answers.size());
    }
    if (stop_at_ >= 0 && static_cast<int>(answers.size()) == stop_at_ + later_) {
      return std::nullopt;
    }
    const std::size_t n = answers.size();
    answers.push_back(n < start_.size() ? start_[n] : test::cautious_answer(screen).value_or(""));
    return echo_answer(screen, answers.back(), max_chars);
  }
  bool wait_key(Screen&) override { return true; }

  // The answers given before the menu, or -1 when it never came.
  int stop_at() const { return stop_at_; }
  std::vector<std::string> answers;

 private:
  std::vector<std::string> start_;
  std::string season_line_;
  int menu_;
  int later_;
  int stop_at_ = -1;
};

std::string lines(const std::vector<std::string>& answers, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < answers.size(); ++i) {
    out += answers[i] + "\n";
  }
  return out;
}

// One run of the program in plain mode: what it wrote.
struct PlainRun {
  std::string transcript;
  int replays = 0;  // menus the save played again to
  bool replay_failed = false;
};

// How a plain run gets its answers and keeps its save.
struct PlainSetup {
  const fs::path* save = nullptr;
  bool resume = false;
  // As the program does: the save copies only some menus and plays the others again from
  // the log. Off: every menu is copied (what the replay must come to).
  bool log = true;
  // A memory stream; a regular file (this one), which never makes the game wait, so only
  // the end plays menus again; or, with `fed` set, a pipe that gets its answers a few at a
  // time when the game waits for them, so the save is brought up to date at each wait.
  fs::path answers_file;
  bool fed = false;
  Clock* clock = nullptr;  // none: the system's
  std::optional<std::uint32_t> seed = 7u;
};

// Plays in plain mode with the given input, from the start or from a save, wired as the
// program wires it; stops at the end of the input.
PlainRun play_plain(const std::string& input, const PlainSetup& setup) {
  std::FILE* in = nullptr;
  int feed = -1;  // the pipe's other end
  std::istringstream answers(input);
  if (setup.fed) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    in = fdopen(fds[0], "r");
    feed = fds[1];
  } else if (!setup.answers_file.empty()) {
    write_all(setup.answers_file, input);
    in = std::fopen(setup.answers_file.c_str(), "r");
  } else {
    in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  }
  // The next one, two or three answers into the pipe (so that the game waits at menus and
  // between them), or its end.
  int chunk = 0;
  auto feed_one = [&] {
    if (feed < 0) {
      return;
    }
    std::string lines;
    std::string line;
    for (int i = 0; i <= chunk % 3 && std::getline(answers, line); ++i) {
      lines += line + '\n';
    }
    ++chunk;
    if (lines.empty()) {
      close(feed);
      feed = -1;
      return;
    }
    EXPECT_EQ(write(feed, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  };
  char* out_bytes = nullptr;
  size_t out_size = 0;
  std::FILE* out = open_memstream(&out_bytes, &out_size);
  PlainRun run;
  {
    SystemClock system_clock;
    AnswerLog log;
    LoggingClock clock(setup.clock != nullptr ? *setup.clock : system_clock, log);
    // A resumed game takes the generator's state from the save, not from this seed.
    ClassicRandom random(clock, setup.resume ? std::optional<std::uint32_t>(99) : setup.seed);
    PlainFrontEnd fe(in, out);
    LoggingFrontEnd logging(fe, log);
    Console con(logging);
    FileLocator files;
    Game g(con, random, files);
    std::optional<SaveFile> saver;
    std::optional<SavedGame> saved;
    fe.on_wait(feed_one);
    if (setup.save != nullptr) {
      saver.emplace(*setup.save, random, setup.log ? &log : nullptr);
      g.saver = &*saver;
      fe.on_wait([&] {
        saver->catch_up();
        feed_one();
      });
      if (setup.resume) {
        saved = saver->load();
        EXPECT_TRUE(saved.has_value());
        saver->restore_random(*saved);
      }
    }
    try {
      if (saved) {
        resume_game(g, *saved);
      } else {
        start_game(g);
      }
    } catch (const InputClosed&) {
    } catch (const ProgramExit&) {
    }
    fe.finish(con.screen());
    if (saver) {
      saver->flush();
      run.replays = saver->replays();
      run.replay_failed = saver->replay_failed();
    }
  }
  if (feed >= 0) {
    close(feed);
  }
  std::fclose(in);
  std::fclose(out);
  run.transcript.assign(out_bytes, out_size);
  std::free(out_bytes);
  return run;
}

PlainRun play_plain(const std::string& input, const fs::path* save, bool resume) {
  PlainSetup setup;
  setup.save = save;
  setup.resume = resume;
  return play_plain(input, setup);
}

TEST_F(SaveGameTest, AGameResumedAtAMenuOfSeasonThreeGoesOnAsTheGamePlayedWithoutStopping) {
  const fs::path file = dir_ / "game.json";
  constexpr int kLater = 400;  // answers after the resume: into season 4
  RecordingPlayer player("Tämänhetkinen kausi... 3", 30, kLater);
  {
    SystemClock clock;
    ClassicRandom random(clock, 7u);
    Console con(player);
    FileLocator files;
    Game g(con, random, files);
    EXPECT_THROW(start_game(g), InputClosed);
  }
  const int stop = player.stop_at();
  ASSERT_GT(stop, 0) << "the 30th menu of season 3 never came";
  const std::size_t all = player.answers.size();

  // Input ends at the 30th menu of season 3: the file was saved just before that menu.
  const PlainRun first = play_plain(lines(player.answers, 0, stop), &file, false);
  ASSERT_TRUE(fs::exists(file));
  SystemClock clock;
  ClassicRandom random(clock, 1u);
  const SavedGame saved = *SaveFile(file, random).load();
  EXPECT_EQ(saved.state.season, 3);
  EXPECT_TRUE(saved.info.random_seeded);

  const PlainRun resumed = play_plain(lines(player.answers, stop, all), &file, true);
  // The same answers in one go.
  const PlainRun whole = play_plain(lines(player.answers, 0, all), nullptr, false);

  // The resumed game draws its menu anew, so its transcript starts with the whole menu;
  // from its first answer on, it writes what the game played without stopping writes.
  const std::string prompt = "TEE VALINTASI, MANAGERI... ";
  const auto resumed_menu_end = resumed.transcript.find(prompt);
  ASSERT_NE(resumed_menu_end, std::string::npos);
  const std::string after_resume = resumed.transcript.substr(resumed_menu_end + prompt.size());
  // Where the input ended, the transcript closes the prompt's line; the game played on
  // writes the answer's line end there instead.
  ASSERT_EQ(first.transcript.substr(first.transcript.size() - prompt.size() - 1), prompt + "\n");
  EXPECT_EQ(first.transcript.substr(0, first.transcript.size() - 1) + after_resume,
            whole.transcript);
  EXPECT_NE(after_resume.find("Tämänhetkinen kausi... 4"), std::string::npos)
      << "the resumed game reached the next season";
}

// Answers from a file come faster than the writer rests between saves; input that ends in
// the middle of a match day still leaves the save of the menu before it.
TEST_F(SaveGameTest, InputEndingInAMatchDayAfterAFastRunLeavesTheLastMenusSave) {
  RecordingPlayer player("Tämänhetkinen kausi... 3", 30, 2);
  {
    SystemClock clock;
    ClassicRandom random(clock, 7u);
    Console con(player);
    FileLocator files;
    Game g(con, random, files);
    EXPECT_THROW(start_game(g), InputClosed);
  }
  const int stop = player.stop_at();
  ASSERT_GT(stop, 0);
  const fs::path at_menu = dir_ / "at_menu.json";
  const fs::path in_day = dir_ / "in_day.json";
  play_plain(lines(player.answers, 0, stop), &at_menu, false);
  // Two answers on: the match day is under way when the input ends.
  const PlainRun later = play_plain(lines(player.answers, 0, stop + 2), &in_day, false);
  ASSERT_GT(later.transcript.size(), 0u);
  EXPECT_EQ(read_all(in_day), read_all(at_menu));
}

// Clock readings that go up by a fixed step from one reading to the next: two games given
// the same answers read the same times.
class SteppingClock : public Clock {
 public:
  double timer() override { return now_ += 1.37; }

 private:
  double now_ = 36000.0;
};

// The cautious player's answers up to the first menu of the season the line names.
std::vector<std::string> answers_until(const std::string& season_line,
                                       std::optional<std::uint32_t> seed) {
  RecordingPlayer player(season_line, 1, 0);
  SteppingClock clock;
  ClassicRandom random(clock, seed);
  Console con(player);
  FileLocator files;
  Game g(con, random, files);
  EXPECT_THROW(start_game(g), InputClosed);
  return player.answers;
}

// Answers come faster than the writer takes copies, so most menus are only counted; a game
// that ends anywhere leaves the save that a copy at every menu leaves, whether the generator
// follows a seed or the clock, and whether the menus are played again only at the end
// (answers from a file) or whenever the game waits (a pipe that gets a few answers at a
// time, only when the game waits for them).
TEST_F(SaveGameTest, MenusThatWereNotCopiedArePlayedAgainToTheSaveACopyWouldHaveGiven) {
  struct Case {
    const char* name;
    std::optional<std::uint32_t> seed;
    bool from_file;
  };
  const fs::path logged_file = dir_ / "logged.json";
  const fs::path copied_file = dir_ / "copied.json";
  for (const Case& c :
       {Case{"seeded, from a file", 7u, true}, Case{"the clock, from a file", {}, true},
        Case{"seeded, from a pipe", 7u, false}, Case{"the clock, from a pipe", {}, false}}) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> answers = answers_until("Tämänhetkinen kausi... 7", c.seed);
    const std::size_t n = answers.size();
    ASSERT_GT(n, 1000u);
    int replays = 0;
    // Into match days, at a menu, just before one, and the last menu itself.
    for (const std::size_t cut :
         {n / 9, n / 3 + 1, n / 2 + 2, 2 * n / 3, 3 * n / 4 + 1, n - 2, n - 1, n}) {
      SCOPED_TRACE("the input ends after " + std::to_string(cut) + " answers");
      SteppingClock logged_clock;
      SteppingClock copied_clock;
      PlainSetup logged;
      logged.save = &logged_file;
      logged.clock = &logged_clock;
      logged.seed = c.seed;
      if (c.from_file) {
        logged.answers_file = dir_ / "answers";
      } else {
        logged.fed = true;
      }
      PlainSetup copied = logged;
      copied.save = &copied_file;
      copied.clock = &copied_clock;
      copied.log = false;
      fs::remove(logged_file);
      fs::remove(copied_file);
      const PlainRun a = play_plain(lines(answers, 0, cut), logged);
      const PlainRun b = play_plain(lines(answers, 0, cut), copied);
      EXPECT_EQ(a.transcript, b.transcript);
      ASSERT_TRUE(fs::exists(copied_file));
      EXPECT_EQ(read_all(logged_file), read_all(copied_file));
      EXPECT_FALSE(a.replay_failed);
      EXPECT_EQ(b.replays, 0);
      replays += a.replays;
    }
    EXPECT_GT(replays, 0) << "menus were played again";
  }
}

// A cautious player's game in memory, saved to a file at every menu (no log).
struct SavedMemoryGame {
  explicit SavedMemoryGame(const fs::path& file) : saver(file, random) {
    t.g.saver = &saver;
    t.fe.keep_snapshots(true);
    t.fe.answer_questions(test::cautious_answer);
  }
  test::TestGame t;
  SystemClock clock;
  ClassicRandom random{clock, 1u};
  SaveFile saver;
};

TEST_F(SaveGameTest, AFailedSaveIsToldUnderTheMenuAndTheGameGoesOn) {
  const fs::path file = dir_ / "no such folder" / "game.json";
  SavedMemoryGame game(file);
  test::TestGame& t = game.t;
  SaveFile& saver = game.saver;
  // The next fixtures panel hidden: the line has the whole width.
  t.fe.answer("Matti", "Halli", "3", "0", "0", "0", "0", "0", "0", "1", "0");
  t.fe.answer_forever("", 13);  // the champion bet declined, then three match days
  EXPECT_THROW(start_game(t.g), InputClosed);

  int menus = 0;
  for (const Screen& screen : t.fe.snapshots()) {
    if (!is_menu(screen)) {
      continue;
    }
    ++menus;
    // On a row of its own below the menu, in Finnish.
    EXPECT_EQ(screen.row_text(22), "TALLENNUS EPÄONNISTUI: kansiota ei ole. Peli jatkuu.");
    EXPECT_EQ(screen.cell(22, 1).color, 12);
  }
  EXPECT_GE(menus, 3) << "the match days were played: the game went on";
  EXPECT_GE(t.s().match_day, 3);
  EXPECT_FALSE(fs::exists(file.parent_path()));
  EXPECT_NE(saver.last_failure().find("No such file or directory"), std::string::npos);
}

// The writer takes the first menu's copy at once but writes it only after a rest: a game
// whose input ends there finds that menu on the disk as soon as the save is flushed.
TEST_F(SaveGameTest, AGameEndingAtItsFirstMenuHasItOnTheDiskOnceFlushed) {
  SavedMemoryGame game(dir_ / "game.json");
  test::TestGame& t = game.t;
  SaveFile& saver = game.saver;
  t.fe.answer("Matti", "Halli", "3", "0", "0", "0", "0", "0", "0", "1", "0");
  t.fe.answer_forever("", 1);  // the champion bet declined; the input ends at the menu
  EXPECT_THROW(start_game(t.g), InputClosed);
  ASSERT_FALSE(t.fe.snapshots().empty());
  ASSERT_TRUE(is_menu(t.fe.snapshots().back()));

  // Within the writer's rest: it has taken the copy and not written it.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  saver.flush();
  const std::optional<SavedGame> saved = saver.load();
  ASSERT_TRUE(saved) << "the first menu's save is on the disk";
  EXPECT_EQ(saved->state.manager_name, "Matti");
  EXPECT_EQ(saved->state.season, t.s().season);
  EXPECT_EQ(saved->state.match_day, t.s().match_day);
  EXPECT_EQ(saved->state.money, t.s().money);
  EXPECT_FALSE(saved->info.finished);
  EXPECT_TRUE(saver.last_failure().empty());
}

// With the next fixtures panel the line has a row of its own below it, and the menu and its
// question stand where they stand without a save.
TEST_F(SaveGameTest, AFailedSaveBesideTheNextFixturesHasARowOfItsOwn) {
  SavedMemoryGame game(dir_ / "missing" / "game.json");
  test::TestGame& t = game.t;
  // The start, and no champion bet: input ends at the first menu.
  t.fe.answer("Matti", "Halli", "3", "0", "0", "0", "0", "0", "0", "0", "0", "");
  EXPECT_THROW(start_game(t.g), InputClosed);
  test::TestGame without_save;
  without_save.fe.answer_questions(test::cautious_answer);
  without_save.fe.answer("Matti", "Halli", "3", "0", "0", "0", "0", "0", "0", "0", "0", "");
  EXPECT_THROW(start_game(without_save.g), InputClosed);

  EXPECT_EQ(t.row(22).substr(0, 41), "TALLENNUS EPÄONNISTUI: kansiota ei ole. ");
  EXPECT_EQ(t.screen().row(), without_save.screen().row());
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (row != 22) {
      EXPECT_EQ(t.row(row), without_save.row(row)) << row;
    }
  }
  EXPECT_NE(t.row(16).substr(40, 1), " ") << "the panel has a line beside the question";
}

// The in-memory front end, which lingers at some menus as a player thinks, and looks at the
// save file meanwhile.
class LingeringFrontEnd : public MemoryFrontEnd {
 public:
  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    if (is_menu(screen) && ++menus_ % 5 == 0) {
      before_wait();  // as a terminal's front end does when no key is there yet
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      at_linger();
    }
    if (menus_ == kLastMenu) {
      return std::nullopt;  // the terminal closes here
    }
    return MemoryFrontEnd::read_line(screen, max_chars);
  }
  static constexpr int kLastMenu = 23;
  std::function<void()> at_linger;
  int menus_ = 0;
};

// A cautious player's game on the lingering front end, saved to `file`; with the log, wired
// as the program wires it.
struct LingeringGame {
  LingeringGame(const fs::path& file, bool with_log)
      : logged(with_log), saver(file, random, with_log ? &log : nullptr) {
    g.saver = &saver;
    fe.on_wait([this] { saver.catch_up(); });
    fe.keep_snapshots(true);
    fe.answer_questions(test::cautious_answer);
    fe.answer("Matti", "Halli", "3", "0", "0", "0", "0", "0", "0", "1", "0");
    fe.answer_forever("", 300);
  }
  bool logged;
  LingeringFrontEnd fe;
  AnswerLog log;
  LoggingFrontEnd logging{fe, log};
  Console con{logged ? static_cast<FrontEnd&>(logging) : fe};
  SystemClock system_clock;
  LoggingClock clock{system_clock, log};
  ClassicRandom random{clock, 1u};
  FileLocator files;
  Game g{con, random, files};
  SaveFile saver;
};

// Menus come faster than the writer writes (it rests 50 ms after each save); a menu at which
// the game waits is on the disk while it waits, and so is the menu at which input ends.
void menu_waits_for_its_answer_on_the_disk(const fs::path& file, bool with_log) {
  LingeringGame game(file, with_log);
  LingeringFrontEnd& fe = game.fe;
  Game& g = game.g;
  SaveFile& saver = game.saver;
  int lingered = 0;
  fe.at_linger = [&] {
    // The writer rests 50 ms between saves, and a disk busy with other work can take long
    // to flush: the menu must come to the disk while the game waits, within a few seconds.
    std::optional<SavedGame> saved;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
      saved = saver.load();
      ASSERT_TRUE(saved);
      if (saved->state.match_day == g.s.match_day && saved->state.money == g.s.money) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(saved->state.match_day, g.s.match_day) << "at menu " << fe.menus_;
    EXPECT_EQ(saved->state.money, g.s.money);
    ++lingered;
  };
  EXPECT_THROW(start_game(g), InputClosed);
  EXPECT_EQ(lingered, 4);
  EXPECT_EQ(fe.menus_, LingeringFrontEnd::kLastMenu);
  for (const Screen& screen : fe.snapshots()) {
    if (is_menu(screen)) {
      EXPECT_EQ(screen.row_text(screen.row() - 1), "") << "no failure line";
    }
  }
  saver.flush();
  const auto saved = saver.load();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->state.match_day, g.s.match_day) << "the menu where input ended";
  EXPECT_FALSE(saved->info.finished);
  EXPECT_EQ(saved->state.manager_name, "Matti");
  // Nothing but the save itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
  if (with_log) {
    EXPECT_GT(saver.replays(), 0) << "menus that were not copied were played again";
  }
}

TEST_F(SaveGameTest, TheMenuThatWaitsForItsAnswerIsTheOneOnTheDisk) {
  for (const bool with_log : {false, true}) {
    SCOPED_TRACE(with_log ? "menus played again from the log" : "every menu copied");
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    menu_waits_for_its_answer_on_the_disk(dir_ / "game.json", with_log);
  }
}

// Where the folder takes new files the game does not wait for its first save; a save that
// fails there all the same (here FILE is a folder, so the rename fails) is told under the
// first menu after the writer found it, and under every menu after that while it fails.
TEST_F(SaveGameTest, AFailureTheFolderDidNotForetellIsToldFromTheNextMenuOn) {
  const fs::path file = dir_ / "game.json";
  fs::create_directories(file / "in the way");
  LingeringGame game(file, true);
  LingeringFrontEnd& fe = game.fe;
  Game& g = game.g;
  SaveFile& saver = game.saver;
  // While the game lingers, the writer finds the failure (a disk busy with other work can
  // take long to flush, hence the few seconds).
  fe.at_linger = [&saver] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (saver.last_failure().empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  };
  EXPECT_THROW(start_game(g), InputClosed);

  // The first save was written while the game went on: by the end of the menu at which the
  // game lingered, the writer had found the failure.
  int menu = 0;
  bool told = false;
  for (const Screen& screen : fe.snapshots()) {
    if (!is_menu(screen)) {
      continue;
    }
    ++menu;
    const bool line = screen.row_text(22).rfind("TALLENNUS EPÄONNISTUI: ", 0) == 0;
    EXPECT_TRUE(line || !told) << "the line stays while saves fail, menu " << menu;
    told = told || line;
    if (menu > 5) {
      EXPECT_TRUE(line) << "menu " << menu;
    }
  }
  EXPECT_GE(menu, 20) << "the game went on";
  EXPECT_TRUE(fs::is_directory(file / "in the way"));
  saver.flush();
  EXPECT_FALSE(saver.last_failure().empty());
}

TEST_F(SaveGameTest, AFinishedGameResumedShowsTheFinalStatisticsAndTheEndPictureAndEnds) {
  test::TestGame t;
  t.load_data();
  SavedGame saved;
  saved.state = t.s();
  saved.state.season = 101;
  saved.state.match_day = 1;
  saved.state.champion_by_season[100] = "Kärpät  ";
  saved.info.finished = true;
  // The personal statistics, back, and the end.
  t.fe.answer("6", "", "");
  int status = -1;
  try {
    resume_game(t.g, saved);
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(t.fe.pictures(), std::vector<std::string>{"zadazu"});
  EXPECT_EQ(t.fe.prompts().front(), "RETURNilla LOPETAT PELIN!?");
  EXPECT_EQ(t.fe.answers_left(), 0u);
}

// Writes and reads back one save in every 25, and the last one, as the game hands them over.
class CheckingSaver : public GameSaver {
 public:
  std::string save(const Game& g, bool finished) override {
    ++saves_;
    if (saves_ % 25 == 0 || finished) {
      try {
        const SavedGame back = read_save(write_save(g.s, SaveInfo{0, false, finished}));
        EXPECT_EQ(back.state.match_day, g.s.match_day);
        ++checked_;
      } catch (const SaveFormatError& e) {
        ADD_FAILURE() << "season " << g.s.season << ", match day " << g.s.match_day << ": "
                      << e.what();
      }
    }
    finished_ = finished_ || finished;
    return {};
  }
  int saves_ = 0;
  int checked_ = 0;
  bool finished_ = false;
};

TEST_F(SaveGameTest, EveryMenuOfAWholeGameGivesASaveThatReadsBack) {
  test::TestGame t;
  CheckingSaver saver;
  t.g.saver = &saver;
  // The free team choice and the league, the other series' results and the table shown.
  t.fe.answer_questions(test::cautious_answer);
  t.fe.answer("Matti", "Halli", "1", "0", "0", "0", "1", "7", "1", "1", "0", "0");
  t.fe.answer_forever("", 100000);
  EXPECT_THROW(start_game(t.g), ProgramExit);
  EXPECT_EQ(t.s().season, 101);
  EXPECT_TRUE(saver.finished_);
  EXPECT_GT(saver.saves_, 4400);
  EXPECT_GT(saver.checked_, 150);
}

// Each bad file is refused with the file's name and what is wrong, and left as it was.
TEST_F(SaveGameTest, ABadFileIsRefusedNamingTheFileAndIsLeftAsItWas) {
  SystemClock clock;
  ClassicRandom random(clock, 1u);
  const fs::path file = dir_ / "game.json";
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", "the file is empty"},
      {"not JSON",
       "\x7f"
       "ELF\x02\x01",
       "is not a complete JSON document"},
      {"another game's JSON", "[1, 2, 3]", "is not a save of this game"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_all(file, c.bytes);
    try {
      (void)SaveFile(file, random).load();
      ADD_FAILURE() << "accepted";
    } catch (const SaveFileError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(read_all(file), c.bytes);
  }

  // A sparse file of 3 GB: refused by its size at once, without reading it.
  {
    const fs::path huge = dir_ / "huge.json";
    write_all(huge, "{");
    fs::resize_file(huge, std::uintmax_t{3} << 30);
    const auto started = std::chrono::steady_clock::now();
    try {
      (void)SaveFile(huge, random).load();
      ADD_FAILURE() << "a file of 3 GB accepted";
    } catch (const SaveFileError& e) {
      EXPECT_NE(std::string(e.what()).find(": is 3221225472 bytes long, more than a save"),
                std::string::npos)
          << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  }

  fs::create_directory(dir_ / "folder");
  EXPECT_THROW((void)SaveFile(dir_ / "folder", random).load(), SaveFileError);
  EXPECT_FALSE(SaveFile(dir_ / "new.json", random).load().has_value()) << "a new game starts";
}

// One game to a file: a second one is refused naming the file and the first game's process,
// and takes the file once the first has ended. The lock goes with the game.
TEST_F(SaveGameTest, ASecondGameOnTheSameFileIsRefusedUntilTheFirstEnds) {
  SystemClock clock;
  ClassicRandom random(clock, 1u);
  const fs::path file = dir_ / "game.json";
  fs::create_symlink("game.json", dir_ / "link.json");
  {
    SaveFile first(file, random);
    first.claim();
    EXPECT_TRUE(fs::exists(dir_ / ".game.json.lock"));
    for (const fs::path& again : {file, dir_ / "link.json"}) {
      SCOPED_TRACE(again);
      SaveFile second(again, random);
      try {
        second.claim();
        ADD_FAILURE() << "a second game on the file";
      } catch (const SaveFileError& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.rfind(again.string() + ": another game is being played in this file", 0),
                  0u)
            << message;
        EXPECT_NE(message.find("(process " + std::to_string(getpid()) + ";"), std::string::npos)
            << message;
      }
    }
  }
  EXPECT_FALSE(fs::exists(dir_ / ".game.json.lock")) << "the lock is removed with its game";
  SaveFile later(file, random);
  EXPECT_NO_THROW(later.claim());
}

// A game killed while it wrote a save leaves its temporary file: the next game on the file
// removes it (it holds the lock, so no live game writes one). A save that cannot be written
// is refused before the game starts.
TEST_F(SaveGameTest, TheNextGameRemovesStaleTemporariesAndRefusesAReadOnlySave) {
  SystemClock clock;
  ClassicRandom random(clock, 1u);
  const fs::path file = dir_ / "game.json";
  write_all(dir_ / ".game.json.Xy12Zw", "half a save");
  write_all(dir_ / ".other.json.Xy12Zw", "another game's");
  write_all(dir_ / ".game.json.lock", "999999\n");  // the lock of a game that was killed
  {
    SaveFile next(file, random);
    EXPECT_NO_THROW(next.claim());
    EXPECT_FALSE(fs::exists(dir_ / ".game.json.Xy12Zw"));
    EXPECT_TRUE(fs::exists(dir_ / ".other.json.Xy12Zw"));
  }
  write_all(file, "{}");
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  SaveFile read_only(file, random);
  try {
    read_only.claim();
    ADD_FAILURE() << "a read-only save taken";
  } catch (const SaveFileError& e) {
    EXPECT_STREQ(e.what(), (file.string() + ": the file is read-only, so the game could not be "
                                            "saved in it")
                               .c_str());
  }
  EXPECT_EQ(read_all(file), "{}");
}

}  // namespace
}  // namespace rl
