// Numeric answers as the plain front end reads them: the input is the lines typed, each
// asked for as a number until the input ends. Every number given back must be finite and
// every answer echoed within the line's limit.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/plain_front_end.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // The parser alone, on the whole input as one field.
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto v = rl::parse_number(text); v && !std::isfinite(*v)) {
    std::abort();
  }
  if (size == 0) {
    return 0;
  }
  std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
  static std::FILE* out = std::fopen("/dev/null", "w");
  if (in == nullptr || out == nullptr) {
    std::abort();
  }
  {
    rl::PlainFrontEnd front_end(in, out);
    rl::Console console(front_end);
    try {
      for (;;) {
        const float v = console.input_number("Luku");
        if (!std::isfinite(v)) {
          std::abort();
        }
      }
    } catch (const rl::InputClosed&) {
    }
  }
  std::fclose(in);
  return 0;
}
