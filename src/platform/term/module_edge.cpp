/*
 * Wraps a front end so that exceptions thrown by its drawing, reading and attaching calls stop
 * here. Each of those calls runs inside caught, which files the exception as a kind and a text
 * until take_failure collects them. A failure of the wait hook comes in as a flag, turns into a
 * private exception that unwinds the inner front end, and ends in the same catch.
 */
#include "platform/term/module_edge.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "platform/errors.h"

namespace rl {

namespace {

// The game's hook failed: unwinds the module's frames back to the call it ran in.
struct HookFailed {};

class CaughtFrontEnd final : public EdgeFrontEnd {
 public:
  explicit CaughtFrontEnd(std::unique_ptr<FrontEnd> inner) : inner_(std::move(inner)) {
    inner_->on_wait([this] {
      before_wait();  // the game's side of it, which catches its own
      // The flag is cleared as it is read, so one failed hook ends one call and the next wait
      // starts afresh.
      if (std::exchange(hook_failed_, false)) {
        throw HookFailed{};
      }
    });
  }

  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    std::optional<std::string> line;
    // If the inner call throws, line stays nullopt, which by itself looks like a read that gave no
    // line; only take_failure tells the two apart.
    caught([&] {
      line = inner_->read_line(screen, max_chars);
      last_answer_cut_ = inner_->last_answer_cut();
    });
    return line;
  }
  bool wait_key(Screen& screen) override {
    bool key = false;
    caught([&] { key = inner_->wait_key(screen); });
    return key;
  }
  void frame(const Screen& screen) override {
    caught([&] { inner_->frame(screen); });
  }
  void show_picture(const Picture& picture) override {
    caught([&] { inner_->show_picture(picture); });
  }
  void text_mode(const Screen& screen) override {
    caught([&] { inner_->text_mode(screen); });
  }
  void finish(const Screen& screen) override {
    caught([&] { inner_->finish(screen); });
  }
  void attach(Screen& screen) override {
    caught([&] { inner_->attach(screen); });
  }
  std::string output_error() const override { return inner_->output_error(); }
  bool is_plain() const override { return inner_->is_plain(); }

  Failure take_failure(std::string& what) override {
    what = std::move(what_);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    what_.clear();
    return std::exchange(failure_, Failure::none);
  }
  void hook_failed() override { hook_failed_ = true; }

 private:
  template <typename Call>
  void caught(Call&& call) {
    // The first matching handler wins: bad_alloc must stand before std::exception, its base, and
    // HookFailed before the catch-all, which would record it as a failure of the front end.
    try {
      call();
    } catch (const HookFailed&) {
      // The game's side has what the hook threw.
    } catch (const OutputFailed& e) {
      keep(Failure::output, e.what());
    } catch (const std::bad_alloc&) {
      keep(Failure::memory, "");
    } catch (const std::exception& e) {
      keep(Failure::other, e.what());
    } catch (...) {
      keep(Failure::other, "the terminal front end failed");
    }
  }
  void keep(Failure failure, const char* what) {
    failure_ = failure;
    // Copies the text, since what() points into an exception that is gone once the handler ends.
    what_ = what;
  }

  std::unique_ptr<FrontEnd> inner_;
  Failure failure_ = Failure::none;
  std::string what_;
  bool hook_failed_ = false;
};

}  // namespace

std::unique_ptr<EdgeFrontEnd> catch_at_edge(std::unique_ptr<FrontEnd> inner) {
  return std::make_unique<CaughtFrontEnd>(std::move(inner));
}

}  // namespace rl
