/*
 * Stands in for a player: each line asked for is counted and its prompt row kept, then answered by
 * the responder, the queued script or the repeated default, in that order, until none has an
 * answer and input ends.
 */
#include "platform/memory_front_end.h"

#include "platform/picture.h"

namespace rl {

std::optional<std::string> MemoryFrontEnd::read_line(Screen& screen, int max_chars) {
  ++inputs_;
  // Row and snapshot are taken before echo_answer, so they show the question still unanswered.
  prompts_.push_back(screen.row_text(screen.row()));
  if (keep_snapshots_) {
    snapshots_.push_back(screen);
  }
  if (responder_) {
    if (std::optional<std::string> line = responder_(screen)) {
      ++responder_answers_;
      return echo_answer(screen, *line, max_chars);
    }
  }
  if (answers_.empty()) {
    if (default_left_ <= 0) {
      return std::nullopt;
    }
    --default_left_;
    return echo_answer(screen, default_answer_, max_chars, &last_answer_cut_);
  }
  std::string line = std::move(answers_.front());
  answers_.pop_front();
  return echo_answer(screen, line, max_chars, &last_answer_cut_);
}

bool MemoryFrontEnd::wait_key(Screen&) {
  ++key_waits_;
  return true;
}

void MemoryFrontEnd::show_picture(const Picture& picture) {
  pictures_.push_back(picture.name);
}

}  // namespace rl
