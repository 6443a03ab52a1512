#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/front_end.h"
#include "platform/random.h"

namespace rl {

// What the game was given from outside since a moment of its choosing: the answers of the
// front end and the clock's readings, in order. Between two menus the game depends on
// nothing else, so played again from a copy of its state with these, it comes to the same
// states. The save keeps it from the newest copy of the state on (see SaveFile).
class AnswerLog {
 public:
  struct Answer {
    bool is_key = false;  // a key wait; otherwise a line
    bool given = false;   // false: input ended there
    bool cut = false;     // the line was longer than it could take
    std::string_view line;
  };

  // The answers one after another, from the start of the log. A position is where a
  // reader stands, to hand to drop_first().
  class Reader {
   public:
    explicit Reader(const AnswerLog& log) : bytes_(log.bytes()) {}
    // The next answer, or none at the end of the log.
    std::optional<Answer> next() {
      if (at_ >= bytes_.size()) {
        return std::nullopt;
      }
      const auto flags = static_cast<unsigned char>(bytes_[at_++]);
      Answer a{(flags & kKey) != 0, (flags & kGiven) != 0, (flags & kCut) != 0, {}};
      if (!a.is_key && a.given) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes_.data() + at_, sizeof size);
        at_ += sizeof size;
        a.line = bytes_.substr(at_, size);
        at_ += size;
      }
      return a;
    }
    std::size_t position() const { return at_; }

   private:
    std::string_view bytes_;
    std::size_t at_ = 0;
  };

  // Nothing is kept until the log is switched on.
  void keep(bool on) { on_ = on; }
  bool kept() const { return on_; }
  void clear() {
    bytes_.clear();
    clock_.clear();
  }
  // Forgets what comes before a reader's position and the first readings (those played
  // again up to a newer copy).
  void drop_first(std::size_t position, std::size_t readings) {
    bytes_.erase(0, position);
    clock_.erase(clock_.begin(), clock_.begin() + static_cast<std::ptrdiff_t>(readings));
  }

  // Kept as bytes one after another, a flag byte and, for a line, its size and its bytes:
  // a few thousand answers a second go in, and only a replay ever reads them.
  void add_line(const std::optional<std::string>& line, bool cut) {
    if (!on_) {
      return;
    }
    if (!line) {
      bytes_.push_back(static_cast<char>(kNone));
      return;
    }
    const auto size = static_cast<std::uint32_t>(line->size());
    char head[1 + sizeof size];
    head[0] = static_cast<char>(kGiven | (cut ? kCut : kNone));
    std::memcpy(head + 1, &size, sizeof size);
    bytes_.append(head, sizeof head).append(*line);
  }
  void add_key(bool given) {
    if (on_) {
      bytes_.push_back(static_cast<char>(kKey | (given ? kGiven : kNone)));
    }
  }
  void add_reading(double t) {
    if (on_) {
      clock_.push_back(t);
    }
  }

  const std::vector<double>& readings() const { return clock_; }
  std::string_view bytes() const { return bytes_; }

 private:
  static constexpr unsigned char kNone = 0;
  static constexpr unsigned char kKey = 1;
  static constexpr unsigned char kGiven = 2;
  static constexpr unsigned char kCut = 4;
  bool on_ = false;
  std::string bytes_;
  std::vector<double> clock_;
};

// A clock whose readings go into the log.
class LoggingClock : public Clock {
 public:
  LoggingClock(Clock& clock, AnswerLog& log) : clock_(clock), log_(log) {}
  double timer() override {
    const double t = clock_.timer();
    log_.add_reading(t);
    return t;
  }

 private:
  Clock& clock_;
  AnswerLog& log_;
};

// A front end that hands everything on to another and keeps the answers in the log.
class LoggingFrontEnd : public FrontEnd {
 public:
  LoggingFrontEnd(FrontEnd& front_end, AnswerLog& log) : front_end_(front_end), log_(log) {}

  // Called on the game's thread whenever an answer (or the end of the input) has come, before
  // anything else is done with it.
  void on_answer(std::function<void()> hook) { after_answer_ = std::move(hook); }

  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    std::optional<std::string> line = front_end_.read_line(screen, max_chars);
    answered();
    last_answer_cut_ = front_end_.last_answer_cut();
    log_.add_line(line, last_answer_cut_);
    return line;
  }
  bool wait_key(Screen& screen) override {
    const bool given = front_end_.wait_key(screen);
    answered();
    log_.add_key(given);
    return given;
  }
  void frame(const Screen& screen) override { front_end_.frame(screen); }
  void show_picture(const Picture& picture) override { front_end_.show_picture(picture); }
  void text_mode(const Screen& screen) override { front_end_.text_mode(screen); }
  void finish(const Screen& screen) override { front_end_.finish(screen); }
  void attach(Screen& screen) override { front_end_.attach(screen); }
  std::string output_error() const override { return front_end_.output_error(); }
  bool is_plain() const override { return front_end_.is_plain(); }

 private:
  void answered() {
    if (after_answer_) {
      after_answer_();
    }
  }
  FrontEnd& front_end_;
  AnswerLog& log_;
  std::function<void()> after_answer_;
};

}  // namespace rl
