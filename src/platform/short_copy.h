#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rl {

// memcpy for the short texts most printed items are, without a call: two copies that may
// overlap cover any length from k to 2k bytes.
inline void copy_run(char* to, const char* from, size_t n) {
  auto copy = [&](auto word) {
    std::memcpy(&word, from, sizeof word);
    decltype(word) last;
    std::memcpy(&last, from + n - sizeof word, sizeof word);
    std::memcpy(to, &word, sizeof word);
    std::memcpy(to + n - sizeof word, &last, sizeof word);
  };
  if (n >= 16) {
    // Sixteen bytes at a time, the last sixteen again.
    for (size_t k = 0; k + 16 < n; k += 16) {
      std::memcpy(to + k, from + k, 16);
    }
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    copy(std::uint64_t{});
  } else if (n >= 4) {
    copy(std::uint32_t{});
  } else if (n >= 2) {
    copy(std::uint16_t{});
  } else if (n == 1) {
    *to = *from;
  }
}

}  // namespace rl
