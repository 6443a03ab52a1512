// The picture loader on any bytes: the input read as a palette text and as a memory image.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/errors.h"
#include "platform/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  rl::Picture picture;
  try {
    picture.palette = rl::parse_palette("fuzz.pal", bytes);
    for (std::uint8_t v : picture.palette) {
      if (v > 63) {
        std::abort();
      }
    }
  } catch (const rl::DataFileError&) {
  }
  try {
    rl::parse_image("fuzz.kuv", bytes, picture);
  } catch (const rl::DataFileError&) {
  }
  if (picture.pixels.size() != rl::Picture::kWidth * rl::Picture::kHeight ||
      picture.to_rgb().size() != picture.pixels.size() * 3) {
    std::abort();
  }
  return 0;
}
