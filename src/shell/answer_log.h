#pragma once

#include <cstddef>
#include <optional>
#include <string>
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
    std::string line;
  };

  // Nothing is kept until the log is switched on.
  void keep(bool on) { on_ = on; }
  bool kept() const { return on_; }
  void clear() {
    answers_.clear();
    clock_.clear();
  }
  // Forgets the first answers and readings (those played again up to a newer copy).
  void drop_first(std::size_t answers, std::size_t readings) {
    answers_.erase(answers_.begin(), answers_.begin() + static_cast<std::ptrdiff_t>(answers));
    clock_.erase(clock_.begin(), clock_.begin() + static_cast<std::ptrdiff_t>(readings));
  }

  void add_line(const std::optional<std::string>& line, bool cut) {
    if (on_) {
      answers_.push_back(Answer{false, line.has_value(), cut, line.value_or(std::string())});
    }
  }
  void add_key(bool given) {
    if (on_) {
      answers_.push_back(Answer{true, given, false, {}});
    }
  }
  void add_reading(double t) {
    if (on_) {
      clock_.push_back(t);
    }
  }

  const std::vector<Answer>& answers() const { return answers_; }
  const std::vector<double>& readings() const { return clock_; }

 private:
  bool on_ = false;
  std::vector<Answer> answers_;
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

  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    std::optional<std::string> line = front_end_.read_line(screen, max_chars);
    last_answer_cut_ = front_end_.last_answer_cut();
    log_.add_line(line, last_answer_cut_);
    return line;
  }
  bool wait_key(Screen& screen) override {
    const bool given = front_end_.wait_key(screen);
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
  FrontEnd& front_end_;
  AnswerLog& log_;
};

}  // namespace rl
