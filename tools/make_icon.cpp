// Draws the desktop icon from the title picture: reads ravo26.pal and ravo26.kuv from the
// folder given first, and writes a square PNG of the size given third to the file given
// second.
//
// The icon is a square of the picture around centre ice, averaged down to the
// icon's size (each icon pixel the mean of the picture pixels it covers, partly covered
// ones by their share). The PNG is written by hand: 8-bit RGB, no interlace, the image
// data as stored (uncompressed) deflate blocks, which keeps the tool free of libraries.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/picture.h"

namespace {

std::uint32_t crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      }
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) {
    crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  }
  return ~crc;
}

std::uint32_t adler32(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521u;
    b = (b + a) % 65521u;
  }
  return (b << 16) | a;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(v >> shift));
  }
}

void put_chunk(std::vector<std::uint8_t>& out,
               const char* type,
               const std::vector<std::uint8_t>& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each).
std::vector<std::uint8_t> zlib_stored(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> z = {0x78, 0x01};
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(raw.size() - pos, 65535);
    const bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n & 0xFF));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
    z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  put32(z, adler32(raw));
  return z;
}

std::vector<std::uint8_t> encode_png(int width, int height, const std::vector<std::uint8_t>& rgb) {
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive, no interlace
  put_chunk(out, "IHDR", header);
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<size_t>(height) * (width * 3 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(y) * width * 3;
    raw.insert(raw.end(), row, row + width * 3);
  }
  put_chunk(out, "IDAT", zlib_stored(raw));
  put_chunk(out, "IEND", {});
  return out;
}

// The mean colour of the source square [x0, x0 + side) x [y0, y0 + side) over each of the
// size x size icon pixels.
std::vector<std::uint8_t> scale_square(const std::vector<std::uint8_t>& rgb,
                                       int x0,
                                       int y0,
                                       int side,
                                       int size) {
  const int w = rl::Picture::kWidth;
  const double step = static_cast<double>(side) / size;
  std::vector<std::uint8_t> out(static_cast<size_t>(size) * size * 3);
  for (int iy = 0; iy < size; ++iy) {
    for (int ix = 0; ix < size; ++ix) {
      const double left = x0 + ix * step, right = left + step;
      const double top = y0 + iy * step, bottom = top + step;
      std::array<double, 3> sum{};
      double weight = 0;
      for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom));
           ++y) {
        const double wy = std::min<double>(bottom, y + 1) - std::max<double>(top, y);
        for (int x = static_cast<int>(std::floor(left)); x < static_cast<int>(std::ceil(right));
             ++x) {
          const double wx = std::min<double>(right, x + 1) - std::max<double>(left, x);
          const size_t p = (static_cast<size_t>(y) * w + x) * 3;
          for (int k = 0; k < 3; ++k) {
            sum[k] += wx * wy * rgb[p + k];
          }
          weight += wx * wy;
        }
      }
      for (int k = 0; k < 3; ++k) {
        out[(static_cast<size_t>(iy) * size + ix) * 3 + k] =
            static_cast<std::uint8_t>(std::lround(sum[k] / weight));
      }
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_icon PICTURE-FOLDER OUT.png SIZE\n");
    return 2;
  }
  const int size = std::atoi(argv[3]);
  if (size < 16 || size > 512) {
    std::fprintf(stderr, "make_icon: SIZE must be 16 to 512\n");
    return 2;
  }
  try {
    const rl::FileLocator files({std::filesystem::path(argv[1])});
    const rl::Picture title = rl::load_picture(files, "ravo26");
    // The middle of the rink: the centre circle with the puck, the red and blue lines, the
    // boards and a strip of the crowd above them.
    const int side = 140;
    const auto icon = scale_square(title.to_rgb(), (rl::Picture::kWidth - side) / 2,
                                   rl::Picture::kHeight - side, side, size);
    const auto png = encode_png(size, size, icon);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
