#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/screen.h"

namespace rl {

struct Picture;

// Presents the virtual screen and collects answers. Game code never sees one directly;
// it goes through the Console.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Reads one line at the screen's cursor, echoing what is accepted onto the screen.
  // At most max_chars characters; no control characters. nullopt at end of input.
  virtual std::optional<std::string> read_line(Screen& screen, int max_chars) = 0;
  // Waits for any key, without echo. false at end of input.
  virtual bool wait_key(Screen& screen) = 0;
  // One frame of an animation has been drawn on the screen.
  virtual void frame(const Screen&) {}
  // Shows a picture full-screen (graphics mode); the text screen comes back on text_mode (a
  // terminal shows it with the next update).
  virtual void show_picture(const Picture&) {}
  virtual void text_mode(const Screen&) {}
  // The game is over: whatever is still unshown goes out.
  virtual void finish(const Screen&) {}
  // Called once with the screen the game draws on (a transcript follows what is printed).
  virtual void attach(Screen&) {}
  // Empty while the output works; else what went wrong ("write error: ...") and the game is
  // stopped by OutputFailed.
  virtual std::string output_error() const { return {}; }
  // True where pictures and key waits mean nothing (pipes).
  virtual bool is_plain() const { return false; }
  // True when the last line read was longer than max_chars and was cut (a whole line given
  // at once, as from a pipe; typing at a terminal stops at the limit instead).
  bool last_answer_cut() const { return last_answer_cut_; }
  // Called whenever the front end is about to wait for the player: no answer is there yet.
  void on_wait(std::function<void()> hook) { before_wait_ = std::move(hook); }

 protected:
  void before_wait() {
    if (before_wait_) {
      before_wait_();
    }
  }
  bool last_answer_cut_ = false;

 private:
  std::function<void()> before_wait_;
};

// Echo of a whole answer line as typed: control characters dropped, at most max_chars.
// *cut, when given, tells whether characters past max_chars were left out.
std::string echo_answer(Screen& screen,
                        const std::string& typed,
                        int max_chars,
                        bool* cut = nullptr);

}  // namespace rl
