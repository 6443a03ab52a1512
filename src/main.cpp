#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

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
#include "shell/start_game.h"

namespace {

constexpr const char* kUsage =
    "Usage: ravoliiga [--seed N] [--save FILE] [--lang fi|en]\n"
    "       ravoliiga --help | --version\n"
    "\n"
    "RAVOLIIGA'26, a single-player ice-hockey manager for the terminal.\n"
    "\n"
    "  --seed N     play a reproducible game: the random generator is seeded once from N\n"
    "               (0..4294967295) and never from the clock\n"
    "  --save FILE  keep the game in FILE: it is saved every time the main menu is about\n"
    "               to be shown; when FILE exists, the game goes on at the menu where it\n"
    "               was saved, with its random generator (a seeded game stays seeded, and\n"
    "               --seed is then not used). \"99\" keeps the save of that menu; after the\n"
    "               last season the save is marked finished and shows the end again.\n"
    "               A file that is not a good save is refused and left as it is.\n"
    "  --lang fi|en the language of the screens, Finnish or English; by default the\n"
    "               environment's, as for every gettext program (LANGUAGE, LC_ALL,\n"
    "               LC_MESSAGES, LANG): English for en*, Finnish for anything else\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "With standard input and output on a terminal the game takes the whole screen (80 x 25\n"
    "at least); otherwise it reads answers line by line and writes a plain transcript.\n"
    "The data files are looked up in the working folder, then in the installed data folder.\n"
    "RAVOLIIGA_PICTURES=symbols|sixels|kitty|iterm2 sets how the pictures are drawn; by\n"
    "default the terminal's type decides (inside tmux or screen: symbols).\n";

std::optional<std::uint32_t> parse_seed(const char* text) {
  if (text == nullptr || *text == '\0') {
    return std::nullopt;
  }
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') {
      return std::nullopt;
    }
  }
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
  std::optional<rl::Language> language;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("ravoliiga %s (RAVOLIIGA'26 v0.99B)\n", RAVOLIIGA_VERSION);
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

  std::setlocale(LC_ALL, "");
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

  // A save is read before anything is shown: a bad one stops here, the terminal untouched.
  std::optional<rl::SaveFile> save_file;
  std::optional<rl::SavedGame> saved;
  if (save_path) {
    save_file.emplace(*save_path, random, &answers);
    try {
      saved = save_file->load();
    } catch (const rl::SaveFileError& e) {
      std::fprintf(stderr, "ravoliiga: cannot resume the game: %s\n", e.what());
      return 1;
    } catch (const std::exception& e) {  // no memory for a huge file
      std::fprintf(stderr, "ravoliiga: cannot resume the game: %s: %s\n", save_path->c_str(),
                   e.what());
      return 1;
    }
    if (saved) {
      save_file->restore_random(*saved);
    }
  }

  std::unique_ptr<rl::FrontEnd> front_end;
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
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
  }
  rl::Console console(logging ? static_cast<rl::FrontEnd&>(*logging) : *front_end);
  rl::Game game(console, random, files);
  if (save_file) {
    game.saver = &*save_file;
  }

  int status = 0;
  std::string message;
  try {
    if (saved) {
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
  if (save_file) {
    save_file->flush();
    const std::string failure = save_file->last_failure();
    if (!failure.empty()) {
      std::fprintf(stderr, "ravoliiga: the last save failed, the file holds an earlier one: %s\n",
                   failure.c_str());
    }
  }
  return status;
}
