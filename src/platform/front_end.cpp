/*
 * Filters a typed line down to what the game accepts, echoing each accepted character to the
 * screen as it goes.
 */
#include "platform/front_end.h"

#include "platform/text.h"

namespace rl {

std::string echo_answer(Screen& screen, const std::string& typed, int max_chars, bool* cut) {
  if (cut != nullptr) {
    *cut = false;
  }
  if (typed.empty()) {
    // RETURN alone, the most common answer: nothing to echo.
    return {};
  }
  std::u32string accepted;
  for (char32_t c : decode_utf8(typed)) {
    if (is_control_char(c)) {
      continue;
    }
    // Tested before adding: with max_chars 3, "abc" passes uncut, while "abcd" returns "abc" and
    // sets cut.
    if (static_cast<int>(accepted.size()) >= max_chars) {
      if (cut != nullptr) {
        *cut = true;
      }
      break;
    }
    accepted += c;
    screen.put_char(c);
  }
  return encode_utf8(accepted);
}

}  // namespace rl
