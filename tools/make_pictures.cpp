// Draws the title picture "ravo26" and the end picture "zadazu" as palette text (.pal)
// and memory image (.kuv) files into the folder given as the only argument.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kW = 320;
constexpr int kH = 200;

void write_pair(const std::string& folder, const std::string& base,
                const std::vector<int>& palette, const std::vector<unsigned char>& pixels) {
  std::ofstream pal(folder + "/" + base + ".pal", std::ios::binary);
  for (int v : palette) {
    pal << v << "\r\n";
  }
  std::ofstream kuv(folder + "/" + base + ".kuv", std::ios::binary);
  const unsigned len = static_cast<unsigned>(pixels.size());
  const unsigned char header[7] = {0xFD, 0x00, 0xA0, 0x00, 0x00,
                                   static_cast<unsigned char>(len & 0xFF),
                                   static_cast<unsigned char>(len >> 8)};
  kuv.write(reinterpret_cast<const char*>(header), 7);
  kuv.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
}

void draw(const std::string& folder, const std::string& base, int hue) {
  std::vector<int> palette(768);
  for (int c = 0; c < 256; ++c) {
    palette[c * 3 + 0] = (c * hue / 4) % 64;
    palette[c * 3 + 1] = (c / 4) % 64;
    palette[c * 3 + 2] = 63 - (c / 4) % 64;
  }
  std::vector<unsigned char> pixels(kW * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      pixels[y * kW + x] = static_cast<unsigned char>((x + y) % 256);
    }
  }
  write_pair(folder, base, palette, pixels);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures FOLDER\n");
    return 2;
  }
  draw(argv[1], "ravo26", 1);
  draw(argv[1], "zadazu", 3);
  return 0;
}
