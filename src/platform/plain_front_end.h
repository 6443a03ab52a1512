#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/front_end.h"

namespace rl {

// For pipes: no escape codes at all. Before each input it writes the screen rows that
// changed since the previous input, so that a transcript reads top to bottom; answers are
// lines of standard input. Pictures are skipped and a key wait takes no input.
class PlainFrontEnd : public FrontEnd {
 public:
  PlainFrontEnd(std::FILE* in, std::FILE* out) : in_(in), out_(out) {}

  std::optional<std::string> read_line(Screen& screen, int max_chars) override;
  bool wait_key(Screen&) override { return true; }
  bool is_plain() const override { return true; }
  void finish(const Screen& screen) override { flush(screen, false); }
  // Writes what changed (used before input and when the game ends).
  void flush(const Screen& screen, bool leave_cursor_row_open);

 private:
  std::FILE* in_;
  std::FILE* out_;
  Screen shown_;
  std::uint64_t shown_scrolls_ = 0;
};

}  // namespace rl
