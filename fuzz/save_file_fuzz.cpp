// Any bytes given to the save file's reader: refused with a SaveFormatError, or read into a
// state that is then written again and must read back the same.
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
  } catch (const rl::SaveFormatError&) {
  }
  return 0;
}
