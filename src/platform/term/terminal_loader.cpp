// The game's side of the terminal front end: the front end itself, with curses and chafa
// and what they bring (glib, pcre2), is a module of its own, loaded only when the game
// takes a terminal, so that a game in plain mode starts without them.
#include <dlfcn.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/term/module_edge.h"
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

// The game's side of the module's edge (module_edge.h).
class RethrowingFrontEnd final : public FrontEnd {
 public:
  explicit RethrowingFrontEnd(std::unique_ptr<EdgeFrontEnd> inner) : inner_(std::move(inner)) {
    inner_->on_wait([this] {
      try {
        before_wait();
      } catch (...) {
        hook_failure_ = std::current_exception();
        inner_->hook_failed();
      }
    });
  }

  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    std::optional<std::string> line = inner_->read_line(screen, max_chars);
    last_answer_cut_ = inner_->last_answer_cut();
    rethrow();
    return line;
  }
  bool wait_key(Screen& screen) override {
    const bool key = inner_->wait_key(screen);
    rethrow();
    return key;
  }
  void frame(const Screen& screen) override {
    inner_->frame(screen);
    rethrow();
  }
  void show_picture(const Picture& picture) override {
    inner_->show_picture(picture);
    rethrow();
  }
  void text_mode(const Screen& screen) override {
    inner_->text_mode(screen);
    rethrow();
  }
  void finish(const Screen& screen) override {
    inner_->finish(screen);
    rethrow();
  }
  void attach(Screen& screen) override {
    inner_->attach(screen);
    rethrow();
  }
  std::string output_error() const override { return inner_->output_error(); }
  bool is_plain() const override { return inner_->is_plain(); }

 private:
  void rethrow() {
    if (hook_failure_) {
      std::rethrow_exception(std::exchange(hook_failure_, nullptr));
    }
    std::string what;
    switch (inner_->take_failure(what)) {
      case EdgeFrontEnd::Failure::none:
        return;
      case EdgeFrontEnd::Failure::output:
        throw OutputFailed(what);
      case EdgeFrontEnd::Failure::memory:
        throw std::bad_alloc();
      case EdgeFrontEnd::Failure::other:
        throw std::runtime_error(what);
    }
  }

  std::unique_ptr<EdgeFrontEnd> inner_;
  std::exception_ptr hook_failure_;
};

}  // namespace

std::unique_ptr<FrontEnd> rethrow_from_edge(std::unique_ptr<EdgeFrontEnd> module_front_end) {
  return std::make_unique<RethrowingFrontEnd>(std::move(module_front_end));
}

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
        reinterpret_cast<EdgeFrontEnd* (*)()>(::dlsym(module, "ravoliiga_terminal_front_end"));
    if (make == nullptr) {
      errors += std::string(errors.empty() ? "" : "; ") + path.string() + ": no front end in it";
      continue;
    }
    std::unique_ptr<EdgeFrontEnd> made(make());
    return made ? rethrow_from_edge(std::move(made)) : nullptr;
  }
  std::fprintf(stderr, "ravoliiga: the terminal front end cannot be loaded (%s): plain mode\n",
               errors.empty() ? "module " RAVOLIIGA_TERMINAL_MODULE " not found" : errors.c_str());
  return nullptr;
}

}  // namespace rl
