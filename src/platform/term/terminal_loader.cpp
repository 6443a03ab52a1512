// The game's side of the terminal front end: the front end itself, with curses and chafa
// and what they bring (glib, pcre2), is a module of its own, loaded only when the game
// takes a terminal, so that a game in plain mode starts without them.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/term/terminal.h"

#ifndef RAVOLIIGA_TERMINAL_MODULE
#define RAVOLIIGA_TERMINAL_MODULE "ravoliiga-terminal.so"
#endif
#ifndef RAVOLIIGA_TERMINAL_MODULE_FROM_BINARY
#define RAVOLIIGA_TERMINAL_MODULE_FROM_BINARY "../lib/games/ravoliiga/" RAVOLIIGA_TERMINAL_MODULE
#endif

namespace rl {

namespace {

// Beside the binary (the build tree), then where an installation keeps it relative to
// the binary (<prefix>/games/ravoliiga and <prefix>/lib/games/ravoliiga/), whatever the prefix
// and wherever the tree is unpacked.
std::vector<std::filesystem::path> module_candidates() {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    out.push_back(exe.parent_path() / RAVOLIIGA_TERMINAL_MODULE);
    out.push_back((exe.parent_path() / RAVOLIIGA_TERMINAL_MODULE_FROM_BINARY).lexically_normal());
  }
  return out;
}

}  // namespace

std::unique_ptr<FrontEnd> make_terminal_front_end() {
  std::string errors;
  for (const auto& path : module_candidates()) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
      continue;
    }
    // Lazily bound: of the functions of curses, chafa and glib, those called are looked up
    // when first called, not all at the start.
    void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module == nullptr) {
      errors += std::string(errors.empty() ? "" : "; ") + ::dlerror();
      continue;
    }
    // Kept loaded to the end: the front end's code lives in it.
    const auto make =
        reinterpret_cast<FrontEnd* (*)()>(::dlsym(module, "ravoliiga_terminal_front_end"));
    if (make == nullptr) {
      errors += std::string(errors.empty() ? "" : "; ") + path.string() + ": no front end in it";
      continue;
    }
    return std::unique_ptr<FrontEnd>(make());
  }
  std::fprintf(stderr, "ravoliiga: the terminal front end cannot be loaded (%s): plain mode\n",
               errors.empty() ? "module " RAVOLIIGA_TERMINAL_MODULE " not found" : errors.c_str());
  return nullptr;
}

}  // namespace rl
