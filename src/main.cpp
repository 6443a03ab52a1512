#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "extras/data_folder.h"
#include "extras/hall_of_fame.h"
#include "game/game.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/i18n.h"
#include "platform/plain_front_end.h"
#include "platform/random.h"
#include "platform/term/terminal.h"
#include "save/answer_log.h"
#include "save/resume.h"
#include "save/save_game.h"
#include "save/save_on_signal.h"
#include "shell/main_loop.h"
#include "shell/resume_question.h"
#include "shell/start_game.h"

namespace {

constexpr const char* kUsage =
    "Usage: ravoliiga [--seed N] [--save FILE | --no-save] [--lang fi|en]\n"
    "       ravoliiga --hall-of-fame | --help | --version\n"
    "\n"
    "RAVOLIIGA'26, a single-player ice-hockey manager for the terminal.\n"
    "\n"
    "  --seed N        play a reproducible game: the random generator is seeded\n"
    "                  once from N (0..4294967295) and never from the clock\n"
    "  --save FILE     keep the game in FILE, saved whenever the main menu is about\n"
    "                  to be shown; when FILE exists, the game goes on at the menu\n"
    "                  where it was saved, with its random generator (a seeded game\n"
    "                  stays seeded; --seed is then not used). \"99\" keeps the save\n"
    "                  of that menu; after the last season the save is marked\n"
    "                  finished and shows the end again. A file that is not a good\n"
    "                  save is refused and left as it is.\n"
    "  --no-save       play without a save file\n"
    "  --lang fi|en    the language of the screens, Finnish or English; by default\n"
    "                  the environment's, as for every gettext program (LANGUAGE,\n"
    "                  LC_ALL, LC_MESSAGES, LANG): English for en*, else Finnish\n"
    "  --hall-of-fame  show the hall of fame of finished games and exit\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "At a terminal the game is saved by default in ravoliiga/save.json of\n"
    "$XDG_DATA_HOME (~/.local/share): a start that finds an unfinished game there\n"
    "asks whether to go on; a new game keeps the old file beside it under its date.\n"
    "Ended games go to hall-of-fame.json in the same folder (when not at a\n"
    "terminal, only with --save).\n"
    "\n"
    "With standard input and output on a terminal the game takes the whole screen\n"
    "(80 x 24 at least); otherwise it reads answers line by line, writes a plain\n"
    "transcript and keeps no file unless --save is given. The data files are\n"
    "looked up in the working folder, then in the installed data folder.\n"
    "RAVOLIIGA_PICTURES=symbols|sixels|kitty|iterm2 sets how the pictures are\n"
    "drawn; by default the terminal's type decides (in tmux or screen: symbols).\n";

// Accepts digits only, because strtoull by itself would also take leading blanks and a sign and
// would turn -1 into a huge number. 4294967295 passes, 4294967296 gives no value.
std::optional<std::uint32_t> parse_seed(const char* text) {
  if (text == nullptr || *text == '\0') {
    return std::nullopt;
  }
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') {
      return std::nullopt;
    }
  }
  // strtoull sets errno on overflow but does not clear it on success, so an older error would
  // otherwise be taken for its own.
  errno = 0;
  const unsigned long long v = std::strtoull(text, nullptr, 10);
  if (errno != 0 || v > 0xFFFFFFFFull) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(v);
}

int usage_error(const char* what) {
  std::fprintf(stderr, "ravoliiga: %s\n%s", what, kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::uint32_t> seed;
  std::optional<std::string> save_path;
  bool no_save = false;
  bool hall_of_fame = false;
  std::optional<rl::Language> language;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf(
          "ravoliiga %s (RAVOLIIGA'26 v0.99B)\n"
          "Copyright (C) 2026-2027 Ravoliiga developers\n"
          "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
          "This is free software: you are free to change and redistribute it.\n"
          "There is NO WARRANTY, to the extent permitted by law.\n",
          RAVOLIIGA_VERSION);
      return 0;
    }
    if (arg == "--seed" || arg.rfind("--seed=", 0) == 0) {
      const char* value = arg == "--seed" ? (i + 1 < argc ? argv[++i] : nullptr) : argv[i] + 7;
      seed = parse_seed(value);
      if (!seed) {
        return usage_error("--seed takes a whole number from 0 to 4294967295");
      }
      continue;
    }
    if (arg == "--save" || arg.rfind("--save=", 0) == 0) {
      const char* value = arg == "--save" ? (i + 1 < argc ? argv[++i] : nullptr) : argv[i] + 7;
      if (value == nullptr || *value == '\0') {
        return usage_error("--save takes the name of a file");
      }
      save_path = value;
      continue;
    }
    if (arg == "--hall-of-fame") {
      hall_of_fame = true;
      continue;
    }
    if (arg == "--no-save") {
      no_save = true;
      continue;
    }
    if (arg == "--lang" || arg.rfind("--lang=", 0) == 0) {
      const char* value = arg == "--lang" ? (i + 1 < argc ? argv[++i] : nullptr) : argv[i] + 7;
      language = rl::parse_language(value != nullptr ? value : "");
      if (!language) {
        return usage_error("--lang takes fi or en");
      }
      continue;
    }
    return usage_error(("unknown argument: " + arg).c_str());
  }
  if (no_save && save_path) {
    return usage_error("--save and --no-save do not go together");
  }

  // Only the locale's parts the game uses: the character set (and with it the terminal's)
  // and the messages' language. Numbers always take a point and dates are written in
  // figures, so the rest is never read; each part is a file of its own to load at start.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  // A locale of ASCII alone (C or POSIX, no LANG set, as in containers and many ssh logins):
  // the letters go out in UTF-8, as terminals expect today, and a player at a terminal is
  // told once, before the screen is taken, what to set if they look wrong. The messages'
  // locale stays as it was.
  if (std::strcmp(::nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0 &&
      std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && isatty(STDOUT_FILENO)) {
    std::fputs(
        "ravoliiga: no locale is set (LANG); the letters are written in UTF-8. If ä and "
        "ö look wrong, set LANG=C.UTF-8 or fi_FI.UTF-8.\n",
        stderr);
  }
  if (!rl::set_language(language.value_or(rl::language_from_environment())) && language) {
    std::fputs("ravoliiga: the English catalogue is not installed; the game is in Finnish\n",
               stderr);
  }

  rl::FileLocator files;
  rl::SystemClock system_clock;
  // With --save the answers and the clock's readings are kept from the newest copy of the
  // state on (see SaveFile); otherwise the log keeps nothing.
  rl::AnswerLog answers;
  rl::LoggingClock clock(system_clock, answers);
  rl::ClassicRandom random(clock, seed);

  // At a terminal the game is kept in the player's data folder unless told otherwise.
  const bool at_terminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  const std::optional<std::filesystem::path> data_folder =
      rl::data_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (hall_of_fame) {
    try {
      std::fputs(
          rl::fame_table(data_folder ? rl::HallOfFame(*data_folder / "hall-of-fame.json").load()
                                     : std::vector<rl::FameEntry>{})
              .c_str(),
          stdout);
      return 0;
    } catch (const rl::HallOfFameError& e) {
      std::fprintf(stderr, "ravoliiga: %s\n", e.what());
      return 1;
    }
  }
  const rl::SaveChoice choice = rl::choose_save(save_path, no_save, at_terminal, data_folder);
  if (choice.path) {
    save_path = choice.path->string();
  }

  // A save is read before anything is shown: a bad one stops here, the terminal untouched.
  std::optional<rl::SaveFile> save_file;
  std::optional<rl::SavedGame> saved;
  // Made before any thread starts, so that every thread leaves the ending signals to it.
  std::optional<rl::SaveOnSignal> save_on_signal;
  if (save_path) {
    try {
      if (choice.is_default) {
        rl::make_private_folder(*data_folder);
      }
    } catch (const rl::DataFolderError& e) {
      std::fprintf(stderr, "ravoliiga: %s (--no-save plays without a save)\n", e.what());
      return 1;
    }
    save_file.emplace(*save_path, random, &answers);
    save_on_signal.emplace();
    try {
      save_file->claim();
      saved = save_file->load();
    } catch (const rl::SaveFileError& e) {
      std::fprintf(stderr, "ravoliiga: cannot resume the game: %s\n", e.what());
      return 1;
    } catch (const std::bad_alloc&) {  // a save of the largest size under a tight memory limit
      std::fprintf(stderr, "ravoliiga: cannot resume the game: %s: not enough memory to read it\n",
                   save_path->c_str());
      return 1;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "ravoliiga: cannot resume the game: %s: %s\n", save_path->c_str(),
                   e.what());
      return 1;
    }
    // The player's own save of a finished game goes aside, and a new game starts.
    if (saved && choice.is_default && saved->info.finished) {
      try {
        rl::keep_aside(*save_path, rl::modified_at(*save_path));
      } catch (const rl::DataFolderError& e) {
        std::fprintf(stderr, "ravoliiga: %s\n", e.what());
        return 1;
      }
      saved.reset();
    }
    save_on_signal->watch(*save_file);
  }

  std::unique_ptr<rl::FrontEnd> front_end;
  if (at_terminal) {
    front_end = rl::make_terminal_front_end();
  }
  if (!front_end) {
    front_end = std::make_unique<rl::PlainFrontEnd>(stdin, stdout);
  }

  std::optional<rl::LoggingFrontEnd> logging;
  if (save_file) {
    logging.emplace(*front_end, answers);
    // While the player thinks, the file holds the menu just shown, whatever ends the game.
    front_end->on_wait([&save_file] { save_file->catch_up(); });
    logging->on_answer([&save_file] { save_file->answered(); });
  }
  rl::Console console(logging ? static_cast<rl::FrontEnd&>(*logging) : *front_end);
  rl::Game game(console, random, files);
  if (save_file) {
    game.saver = &*save_file;
  }
  // The hall of fame takes every game at a terminal, and a piped one with --save; with
  // --no-save the game writes no file at all.
  std::optional<rl::HallOfFame> fame;
  if (data_folder && !no_save && (at_terminal || (choice.path && !choice.is_default))) {
    rl::keep_hall_of_fame(game, &fame.emplace(*data_folder / "hall-of-fame.json"));
  }

  int status = 0;
  std::string message;
  try {
    // The player's own save of an unfinished game: go on with it, or keep it aside.
    if (saved && choice.is_default &&
        !rl::ask_go_on(game, saved->state, rl::modified_at(*save_path))) {
      rl::keep_aside(*save_path, rl::modified_at(*save_path));
      saved.reset();
    }
    if (saved) {
      save_file->restore_random(*saved);
      rl::resume_game(game, *saved);
    } else {
      rl::start_game(game);
    }
  } catch (const rl::ProgramExit& e) {
    status = e.status;
  } catch (const rl::InputClosed&) {
    status = 1;
    message = "end of input: the game ends";
  } catch (const rl::DataFileError& e) {
    status = 1;
    message = e.what();
  } catch (const std::exception& e) {
    status = 1;
    message = std::string("error: ") + e.what();
  }
  front_end->finish(console.screen());
  if (const std::string failed = front_end->output_error(); !failed.empty()) {
    status = 1;
    message = failed;
  }
  front_end.reset();  // gives the terminal back before anything is said on standard error
  if (!message.empty()) {
    std::fprintf(stderr, "ravoliiga: %s\n", message.c_str());
  }
  for (const std::string& problem : fame ? fame->problems() : std::vector<std::string>{}) {
    std::fprintf(stderr, "ravoliiga: %s\n", problem.c_str());
  }
  if (save_file) {
    save_file->flush();
    // The game asked for is not in the file: said as it is, and the status tells it.
    const std::string failure = save_file->last_failure();
    if (!failure.empty()) {
      status = 1;
      if (saved || save_file->wrote_a_save()) {
        std::fprintf(stderr, "ravoliiga: the last save failed, the file holds an earlier one: %s\n",
                     failure.c_str());
      } else {
        std::fprintf(stderr,
                     "ravoliiga: the last save failed, no save of this game was written: %s\n",
                     failure.c_str());
      }
    }
  }
  return status;
}
