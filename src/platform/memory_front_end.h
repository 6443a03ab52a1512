#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/front_end.h"

namespace rl {

// The front end of the tests: answers come from a script, the screen is read back cell by
// cell. When the script runs out, input ends.
class MemoryFrontEnd : public FrontEnd {
 public:
  MemoryFrontEnd() = default;
  explicit MemoryFrontEnd(std::deque<std::string> answers) : answers_(std::move(answers)) {}

  void answer(std::string line) { answers_.push_back(std::move(line)); }
  template <typename... T>
  void answer(std::string line, T... rest) {
    answer(std::move(line));
    answer(rest...);
  }

  std::optional<std::string> read_line(Screen& screen, int max_chars) override;
  bool wait_key(Screen& screen) override;
  void frame(const Screen&) override { ++frames_; }
  void show_picture(const Picture& picture) override;
  void text_mode(const Screen&) override { ++text_modes_; }

  // After the scripted answers, keep answering with line, at most limit times more; then
  // input ends. Lets a test play a whole game on RETURNs without looping forever.
  void answer_forever(std::string line, long limit) {
    default_answer_ = std::move(line);
    default_left_ = limit;
  }

  // Consulted before every input: an answer it gives is typed without touching the script
  // (a test that plays on RETURNs answers the questions that may come up on the way).
  using Responder = std::function<std::optional<std::string>(const Screen&)>;
  void answer_questions(Responder responder) { responder_ = std::move(responder); }
  int responder_answers() const { return responder_answers_; }

  size_t answers_left() const { return answers_.size(); }
  int inputs() const { return inputs_; }
  int key_waits() const { return key_waits_; }
  int frames() const { return frames_; }
  int text_modes() const { return text_modes_; }
  const std::vector<std::string>& pictures() const { return pictures_; }
  // Every screen row that held the cursor when an input began, with its prompt.
  const std::vector<std::string>& prompts() const { return prompts_; }
  // The screen as it was when each input began (a screenshot per question).
  const std::vector<Screen>& snapshots() const { return snapshots_; }
  void keep_snapshots(bool on) { keep_snapshots_ = on; }

 private:
  std::deque<std::string> answers_;
  std::vector<std::string> pictures_;
  std::vector<std::string> prompts_;
  std::vector<Screen> snapshots_;
  bool keep_snapshots_ = false;
  Responder responder_;
  int responder_answers_ = 0;
  std::string default_answer_;
  long default_left_ = 0;
  int inputs_ = 0;
  int key_waits_ = 0;
  int frames_ = 0;
  int text_modes_ = 0;
};

}  // namespace rl
