#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/front_end.h"
#include "platform/picture.h"
#include "platform/screen.h"

namespace rl::test {

// A player who answers each question by what the screen shows: the rule sees the screen as
// the question begins and names the answer, or none for RETURN. After limit answers input
// ends, so a game that stops progressing cannot loop forever.
class ScreenPlayer : public FrontEnd {
 public:
  using Rule = std::function<std::optional<std::string>(const Screen&)>;

  ScreenPlayer(Rule rule, long limit) : rule_(std::move(rule)), limit_(limit) {}

  std::optional<std::string> read_line(Screen& screen, int max_chars) override {
    if (inputs_ >= limit_) {
      return std::nullopt;
    }
    ++inputs_;
    prompts_.push_back(screen.row_text(screen.row()));
    return echo_answer(screen, rule_(screen).value_or(""), max_chars);
  }
  bool wait_key(Screen&) override { return true; }
  void show_picture(const Picture& picture) override { pictures_.push_back(picture.name); }

  long inputs() const { return inputs_; }
  const std::vector<std::string>& prompts() const { return prompts_; }
  const std::vector<std::string>& pictures() const { return pictures_; }

 private:
  Rule rule_;
  long limit_;
  long inputs_ = 0;
  std::vector<std::string> prompts_;
  std::vector<std::string> pictures_;
};

// The row just above the cursor: the line a question without its own prompt belongs to.
inline std::string row_above_cursor(const Screen& screen) {
  return screen.row() > 1 ? screen.row_text(screen.row() - 1) : std::string();
}

}  // namespace rl::test
