// A module in the terminal module's place for the test of its edge (edge_across_unwinders.cpp):
// a front end whose calls throw what the real one can throw, made in the module and thrown
// by the module's own unwinder.
#include <new>
#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "platform/term/module_edge.h"

namespace {

int hooks_passed = 0;

class ThrowingFrontEnd final : public rl::FrontEnd {
 public:
  // read_line: what it is asked for, by its limit: 1 a write error, 2 the game's hook and
  // then an answer (the hook counted when it returns), else an answer cut at the limit.
  std::optional<std::string> read_line(rl::Screen&, int max_chars) override {
    const std::string kept = "with a string to destroy on the way out";
    switch (max_chars) {
      case 1:
        throw rl::OutputFailed("write error: " + std::string("Input/output error"));
      case 2:
        before_wait();
        ++hooks_passed;
        return "after the hook";
      default:
        last_answer_cut_ = true;
        return kept.substr(0, static_cast<size_t>(max_chars));
    }
  }
  bool wait_key(rl::Screen&) override { throw std::bad_alloc(); }
  void frame(const rl::Screen&) override { throw std::runtime_error("curses cannot read keys"); }
  void finish(const rl::Screen&) override { throw 42; }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) rl::EdgeFrontEnd* edge_test_front_end() {
  return rl::catch_at_edge(std::make_unique<ThrowingFrontEnd>()).release();
}

// The same front end without the edge, to show what the edge is for.
extern "C" __attribute__((visibility("default"))) rl::FrontEnd* edge_test_bare_front_end() {
  return new ThrowingFrontEnd();
}

extern "C" __attribute__((visibility("default"))) int edge_test_hooks_passed() {
  return hooks_passed;
}
