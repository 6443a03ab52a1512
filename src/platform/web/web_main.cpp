// The program in a web page: the game of the terminal, on the page's front end, seeded by
// ?seed=N, in the page's language (its control, ?lang=, or the browser's) and kept in the page's
// storage. The storage's game is the player's own save, as the default save is at a terminal: the
// first start in a browser tab asks whether to go on with an unfinished one and keeps a finished
// one aside; a reload in the same tab goes on at once.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "game/game.h"
#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/i18n.h"
#include "platform/random.h"
#include "platform/web/web_front_end.h"
#include "platform/web/web_saver.h"
#include "save/resume.h"
#include "shell/resume_question.h"
#include "shell/start_game.h"

// The seed of the address (?seed=N, 0..4294967295), or -1.
EM_JS(double, rl_web_seed, (), { return Module.rlSeed(); });
// Whether the page is in English.
EM_JS(int, rl_web_english, (), { return Module.rlLanguage() == 'en' ? 1 : 0; });
// Whether this tab runs the game for the first time (no reload since it was opened), and
// the mark that it has.
EM_JS(int, rl_web_first_in_tab, (), { return Module.rlFirstInTab() ? 1 : 0; });
EM_JS(void, rl_web_started_in_tab, (), { Module.rlStartedInTab(); });
// The game is over, or cannot start (the message says why): the page offers a new one.
EM_JS(void, rl_web_game_over, (const char* text), { Module.rlGameOver(UTF8ToString(text)); });

// For the page's "Avaa tallennus": the message for a file that cannot be used, or "".
extern "C" EMSCRIPTEN_KEEPALIVE const char* rl_web_check_save(const char* name, const char* text) {
  static std::string message;
  message = rl::web::save_refusal(name, text);
  if (!message.empty()) {
    message = "cannot resume the game: " + message;
  }
  return message.c_str();
}

int main() {
  // The catalogue is in the program's files, under /locale.
  if (rl_web_english() && !rl::set_language(rl::Language::english, {"/locale"})) {
    std::fputs("ravoliiga: the English catalogue cannot be read; the game is in Finnish\n", stderr);
  }
  std::optional<std::uint32_t> seed;
  if (const double s = rl_web_seed(); s >= 0) {
    seed = static_cast<std::uint32_t>(s);
  }
  rl::FileLocator files;
  rl::SystemClock clock;
  rl::ClassicRandom random(clock, seed);
  rl::web::WebSaver saver(random);
  std::optional<rl::SavedGame> saved;
  try {
    saved = saver.load();
  } catch (const std::exception& e) {
    // As at a terminal, a save that is no good is refused and left as it is (it may come from
    // a newer version): no game starts over it; "Uusi peli" puts it aside.
    rl_web_game_over(
        ("cannot resume the game: the browser's save: " + std::string(e.what())).c_str());
    return 1;
  }
  constexpr const char* kAsideRefused = "cannot keep the browser's save aside: storage refused";
  const bool first_in_tab = rl_web_first_in_tab() != 0;
  // A finished game goes aside, and a new game starts.
  if (saved && first_in_tab && saved->info.finished) {
    if (!saver.keep_aside()) {
      rl_web_game_over(kAsideRefused);
      return 1;
    }
    saved.reset();
  }

  rl::web::WebFrontEnd front_end;
  rl::Console console(front_end);
  rl::Game game(console, random, files);
  game.saver = &saver;
  std::string message;
  try {
    // An unfinished one: go on with it, or keep it aside and start a new game.
    bool go_on = saved.has_value();
    if (saved && first_in_tab && !rl::ask_go_on(game, saved->state, saver.saved_at())) {
      go_on = false;
      if (!saver.keep_aside()) {
        message = kAsideRefused;  // no new game over a save that cannot be kept
      }
    }
    if (message.empty()) {
      rl_web_started_in_tab();
      if (go_on) {
        saver.restore_random(*saved);
        rl::resume_game(game, *saved);
      } else {
        rl::start_game(game);
      }
    }
  } catch (const rl::ProgramExit&) {
  } catch (const rl::InputClosed&) {
  } catch (const rl::DataFileError& e) {
    message = e.what();
  } catch (const std::exception& e) {
    message = std::string("error: ") + e.what();
  }
  front_end.finish(console.screen());
  rl_web_game_over(message.c_str());
  return 0;
}
