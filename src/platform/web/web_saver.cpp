/*
 * Keeps the game in the browser's localStorage through small EM_JS functions that call the page's
 * script. save turns the game and the state of the random generator into text and stores it; load
 * brings the text back as a SavedGame, and restore_random then hands the kept state to the
 * generator. A failed save comes back as a message, while load lets read_save's exception through.
 */
#include "platform/web/web_saver.h"

#include <emscripten.h>

#include <cstdlib>
#include <exception>

// The page's storage; a full or forbidden storage is a failed save, told under the menu.
EM_JS(int, rl_web_store, (const char* text, size_t size), {
  try {
    localStorage.setItem(Module.rlSaveKey, UTF8ToString(text, size));
    // Reached only when setItem has not thrown, so a refused save is not reported to the page as
    // saved.
    Module.rlSavedNow();
    return 1;
  } catch (e) {
    return 0;
  }
});
EM_JS(double, rl_web_saved_at, (), { return Module.rlSavedAt(); });
EM_JS(int, rl_web_keep_aside, (), { return Module.rlKeepAside() ? 1 : 0; });
// The text comes back in a malloc block that the caller must free, or as 0 when there is none or
// the storage cannot be read.
EM_JS(char*, rl_web_stored, (), {
  let text = null;
  try {
    text = localStorage.getItem(Module.rlSaveKey);
  } catch (e) {
  }
  if (text == null) {
    return 0;
  }
  const size = lengthBytesUTF8(text) + 1;
  const p = _malloc(size);
  stringToUTF8(text, p, size);
  return p;
});

namespace rl::web {

std::optional<SavedGame> WebSaver::load() const {
  char* text = rl_web_stored();
  if (text == nullptr) {
    return std::nullopt;
  }
  // Copied and freed before parsing, because read_save can throw and the block would then leak.
  const std::string copy(text);
  std::free(text);
  return read_save(copy);
}

void WebSaver::restore_random(const SavedGame& saved) const {
  random_.restore(saved.info.random_state, saved.info.random_seeded);
}

std::time_t WebSaver::saved_at() const {
  return static_cast<std::time_t>(rl_web_saved_at());
}

bool WebSaver::keep_aside() const {
  return rl_web_keep_aside() != 0;
}

std::string WebSaver::save(const Game& g, bool finished) {
  std::string text;
  try {
    text = writer_.write(g.s, SaveInfo{random_.state(), random_.seeded(), finished});
  } catch (const std::exception& e) {  // SaveFormatError, or no memory left
    return e.what();
  }
  return rl_web_store(text.data(), text.size()) ? std::string() : "storage refused";
}

std::string save_refusal(std::string_view name, std::string_view text) {
  try {
    (void)read_save(text);
    return {};
  } catch (const SaveFormatError& e) {
    return std::string(name) + ": " + e.what();
  } catch (const std::exception& e) {  // no memory for a huge file
    return std::string(name) + ": " + e.what();
  }
}

}  // namespace rl::web
