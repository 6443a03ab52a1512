// Any bytes given to the save file's reader: refused with a SaveFormatError whose message is
// short and shows no control character, or read into a state that is then written again and
// must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "save/save_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const rl::SavedGame saved = rl::read_save(bytes);
    // Whatever was accepted is a state the game can save and read again unchanged.
    const std::string again = rl::write_save(saved.state, saved.info);
    if (rl::write_save(rl::read_save(again).state, saved.info) != again) {
      std::abort();
    }
  } catch (const rl::SaveFormatError& e) {
    // The refusal goes to a terminal: bounded, and with no control byte of the file in it.
    const std::string_view message = e.what();
    if (message.size() > 4 * rl::kMaxMessageChars + 3) {
      std::abort();
    }
    for (std::size_t i = 0; i < message.size(); ++i) {
      const auto u = static_cast<unsigned char>(message[i]);
      const auto next = i + 1 < message.size() ? static_cast<unsigned char>(message[i + 1]) : 0;
      if (u < 0x20 || u == 0x7F || (u == 0xC2 && next >= 0x80 && next < 0xA0) || u >= 0xF5) {
        std::abort();
      }
    }
  }
  return 0;
}
