// title_png DATA-FOLDER OUT.png: the title picture (ravo26) as a 320 x 200 PNG, for chafa,
// the anchor of the terminal start-up figure (bench/run.sh). 8-bit RGB, its image data in
// stored (uncompressed) deflate blocks: nothing to decode for chafa but the picture.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/picture.h"

namespace {

// Each table entry holds the result of eight shift steps for one byte value, so the loop below
// needs a single lookup per byte. The register is inverted on entry and again on return; passing
// an earlier result as crc therefore carries the same sum on over more data.
std::uint32_t crc32(const std::uint8_t* data, size_t n, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      }
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) {
    crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  }
  return ~crc;
}

// Most significant byte first, the order PNG and the zlib trailer use: 320 goes out as 00 00 01
// 40.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(v >> shift));
  }
}

void chunk(std::vector<std::uint8_t>& out,
           const char* type,
           const std::vector<std::uint8_t>& body) {
  // The length counts the body alone, while the checksum covers the type and the body, hence the
  // joined copy.
  put32(out, static_cast<std::uint32_t>(body.size()));
  std::vector<std::uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  put32(out, crc32(typed.data(), typed.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: title_png DATA-FOLDER OUT.png\n");
    return 2;
  }
  const rl::FileLocator files(std::vector<std::filesystem::path>{argv[1]});
  const rl::Picture title = rl::load_picture(files, "ravo26");
  const std::vector<std::uint8_t> rgb = title.to_rgb();
  const int w = rl::Picture::kWidth;
  const int h = rl::Picture::kHeight;
  // The rows, each after its filter byte (none).
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + y * w * 3, rgb.begin() + (y + 1) * w * 3);
  }
  // The two zlib header bytes, read as one big-endian number, must be a multiple of 31: 0x7801 is
  // 30721, or 31 * 991.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  for (size_t at = 0; at < raw.size();) {
    // A stored block's length has 16 bits. The 200 rows of 961 bytes make 192200, cut into 65535,
    // 65535 and 61130.
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    // Bit 0 marks the last block; the zero bits above it mean "stored" and fill up the byte.
    z.push_back(at + n == raw.size() ? 1 : 0);
    // Length and then its complement, low byte first here, unlike put32.
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
             raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  }
  // Adler-32 is taken over the uncompressed rows, not over z. Reducing at every step keeps both
  // sums below 65521, so b fits the upper half of the trailer.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, b << 16 | a);
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put32(header, static_cast<std::uint32_t>(w));
  put32(header, static_cast<std::uint32_t>(h));
  // Bit depth 8, colour type 2 (RGB), then the standard compression and filter methods and no
  // interlacing.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", {});
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return out ? 0 : 1;
}
