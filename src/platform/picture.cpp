#include "platform/picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace rl {

std::vector<std::uint8_t> Picture::to_rgb() const {
  std::vector<std::uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const size_t c = pixels[i] * 3u;
    for (size_t k = 0; k < 3; ++k) {
      // 6-bit intensity to 8 bits, 63 becoming 255.
      const unsigned v = palette[c + k] & 0x3F;
      rgb[i * 3 + k] = static_cast<std::uint8_t>((v << 2) | (v >> 4));
    }
  }
  return rgb;
}

namespace {
// The low 6 bits of the whole number nearest value, for any value a file can hold: the
// remainder is taken on the float itself, where it is exact, so that nothing is converted
// to an int that an int cannot hold. A negative value keeps its two's-complement bits.
std::uint8_t low_six_bits(float value) {
  float rest = std::fmod(cint(value), 64.0f);
  if (rest < 0.0f) {
    rest += 64.0f;
  }
  return static_cast<std::uint8_t>(rest);
}
}  // namespace

std::array<std::uint8_t, 768> parse_palette(const std::string& file, const std::string& text) {
  std::array<std::uint8_t, 768> palette{};
  FieldReader reader(file, text);
  for (auto& entry : palette) {
    // The colour registers keep only the low 6 bits of what is written to them.
    entry = low_six_bits(reader.next_number());
  }
  return palette;
}

namespace {
constexpr size_t kImageHeader = 7;

void check_image_header(const std::string& file, const std::string& bytes) {
  if (bytes.size() < kImageHeader || static_cast<unsigned char>(bytes[0]) != 0xFD) {
    throw DataFileError(file, "Not a memory image (no 7-byte header)");
  }
}
}  // namespace

void parse_image(const std::string& file, const std::string& bytes, Picture& picture) {
  check_image_header(file, bytes);
  const size_t length = static_cast<unsigned char>(bytes[5]) |
                        (static_cast<size_t>(static_cast<unsigned char>(bytes[6])) << 8);
  // The header's length field is 16 bits; a full screen's 64000 bytes fit in it.
  const size_t available = bytes.size() - kImageHeader;
  const size_t count = std::min({length, available, picture.pixels.size()});
  // Each byte is a pixel's colour number as it stands.
  std::memcpy(picture.pixels.data(), bytes.data() + kImageHeader, count);
}

Picture load_picture(const FileLocator& files, const std::string& base) {
  Picture picture;
  picture.name = base;
  const std::string pal = base + ".pal";
  const std::string kuv = base + ".kuv";
  picture.palette = parse_palette(pal, files.read(pal));
  parse_image(kuv, files.read(kuv), picture);
  return picture;
}

void check_picture(const FileLocator& files, const std::string& base) {
  const std::string pal = base + ".pal";
  const std::string kuv = base + ".kuv";
  parse_palette(pal, files.read(pal));
  check_image_header(kuv, files.read(kuv, kImageHeader));
}

}  // namespace rl
