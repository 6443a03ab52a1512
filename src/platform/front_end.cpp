#include "platform/front_end.h"

#include "platform/text.h"

namespace rl {

std::string echo_answer(Screen& screen, const std::string& typed, int max_chars) {
  std::u32string accepted;
  for (char32_t c : decode_utf8(typed)) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
      continue;
    }
    if (static_cast<int>(accepted.size()) >= max_chars) {
      break;
    }
    accepted += c;
    screen.put_char(c);
  }
  return encode_utf8(accepted);
}

}  // namespace rl
