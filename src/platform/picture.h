#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rl {

class FileLocator;

// A 320 x 200 picture of 256 colours: the palette in 6-bit VGA intensities and one colour
// number per pixel, row by row from the top left.
struct Picture {
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  std::string name;
  std::array<std::uint8_t, 768> palette{};  // red, green, blue of colours 0..255, each 0..63
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kWidth * kHeight, 0);

  // 8-bit RGB of the whole picture, for a renderer.
  std::vector<std::uint8_t> to_rgb() const;
};

// Palette text (768 values in the data-file field syntax; only the low 6 bits of each take
// effect) and memory image (7-byte header, then the pixel bytes; a short file leaves the
// rest black). file names are used in error reports.
std::array<std::uint8_t, 768> parse_palette(const std::string& file, const std::string& text);
void parse_image(const std::string& file, const std::string& bytes, Picture& picture);

// Loads base + ".pal" and base + ".kuv" through the locator.
Picture load_picture(const FileLocator& files, const std::string& base);
// What load_picture checks, for a front end that shows no pictures: the same errors for the
// same files, without reading the pixels.
void check_picture(const FileLocator& files, const std::string& base);

}  // namespace rl
