// The shipped title and end pictures, as the build draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/picture.h"

namespace rl {
namespace {

const std::filesystem::path kData = RAVOLIIGA_BUILD_DATA_DIR;

std::string raw(const std::string& name) {
  std::ifstream in(kData / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Mean 8-bit colour of one terminal cell (4 x 8 pixels) of a picture.
struct Cell {
  int r, g, b;
  int luminance() const { return (r * 30 + g * 59 + b * 11) / 100; }
  // The warm gold of the big lettering; the hall, the crowd and the ice are all cooler.
  bool gold() const { return r > 150 && r > b + 70 && g > b + 20; }
};

Cell cell(const std::vector<std::uint8_t>& rgb, int row, int col) {
  int sum[3] = {0, 0, 0};
  for (int y = row * 8; y < row * 8 + 8; ++y) {
    for (int x = col * 4; x < col * 4 + 4; ++x) {
      for (int k = 0; k < 3; ++k) {
        sum[k] += rgb[(static_cast<size_t>(y) * Picture::kWidth + x) * 3 + k];
      }
    }
  }
  return {sum[0] / 32, sum[1] / 32, sum[2] / 32};
}

struct Shipped {
  const char* base;
  int letter_rows_from;  // terminal rows (0-based) covered by the big gold lettering
  int letter_rows_to;
};

void PrintTo(const Shipped& shipped, std::ostream* out) {
  *out << shipped.base;
}

class ShippedPicture : public ::testing::TestWithParam<Shipped> {};

TEST_P(ShippedPicture, FilesHaveTheExactFormat) {
  const std::string base = GetParam().base;
  const std::string kuv = raw(base + ".kuv");
  ASSERT_EQ(kuv.size(), 7u + 64000u);
  EXPECT_EQ(static_cast<unsigned char>(kuv[0]), 0xFD);
  // The length field, little-endian: 64000 = FA00h.
  EXPECT_EQ(static_cast<unsigned char>(kuv[5]), 0x00);
  EXPECT_EQ(static_cast<unsigned char>(kuv[6]), 0xFA);

  // 768 whole numbers within the 6-bit range, one per CR LF line: the loader would quietly
  // mask a value above 63, so the text itself is checked here.
  const std::string pal = raw(base + ".pal");
  std::vector<int> values;
  size_t pos = 0;
  while (pos < pal.size()) {
    const size_t end = pal.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos) << "line without CR LF at byte " << pos;
    const std::string line = pal.substr(pos, end - pos);
    ASSERT_FALSE(line.empty());
    ASSERT_TRUE(
        std::all_of(line.begin(), line.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        << "'" << line << "'";
    values.push_back(std::stoi(line));
    pos = end + 2;
  }
  ASSERT_EQ(values.size(), 768u);
  for (int v : values) {
    EXPECT_LE(v, 63);
  }

  const Picture p = load_picture(FileLocator({kData}), base);
  for (size_t i = 0; i < values.size(); ++i) {
    ASSERT_EQ(p.palette[i], values[i]) << "palette entry " << i;
  }
  for (size_t i = 0; i < p.pixels.size(); ++i) {
    ASSERT_EQ(p.pixels[i], static_cast<unsigned char>(kuv[7 + i])) << "pixel " << i;
  }
}

TEST_P(ShippedPicture, IsAFullPictureWithBigLettering) {
  const Shipped& shipped = GetParam();
  const Picture p = load_picture(FileLocator({kData}), shipped.base);

  // A real drawing: many colours in use, no colour covering most of the screen, and both
  // dark and bright areas.
  std::array<int, 256> uses{};
  for (std::uint8_t c : p.pixels) {
    ++uses[c];
  }
  const int distinct =
      static_cast<int>(std::count_if(uses.begin(), uses.end(), [](int n) { return n > 0; }));
  EXPECT_GE(distinct, 100);
  EXPECT_LT(*std::max_element(uses.begin(), uses.end()), 64000 / 4);

  // Seen as 80 x 25 terminal cells: the lettering rows hold many light cells next to dark
  // ones, many of them the letters' gold, and the gold stays in those rows. (A horizontal
  // stroke fills only part of a cell, which is then light but not pure gold.)
  const std::vector<std::uint8_t> rgb = p.to_rgb();
  int gold_in_band = 0;
  int light_in_band = 0;
  int dark_in_band = 0;
  int gold_elsewhere = 0;
  int darkest = 255;
  int brightest = 0;
  for (int row = 0; row < 25; ++row) {
    for (int col = 0; col < 80; ++col) {
      const Cell c = cell(rgb, row, col);
      const bool in_band = row >= shipped.letter_rows_from && row <= shipped.letter_rows_to;
      darkest = std::min(darkest, c.luminance());
      brightest = std::max(brightest, c.luminance());
      if (c.gold()) {
        (in_band ? gold_in_band : gold_elsewhere) += 1;
      }
      if (in_band && c.luminance() >= 100) {
        ++light_in_band;
      } else if (in_band && c.luminance() < 70) {
        ++dark_in_band;
      }
    }
  }
  const int band_cells = (shipped.letter_rows_to - shipped.letter_rows_from + 1) * 80;
  EXPECT_GE(light_in_band, band_cells / 4);
  EXPECT_GE(gold_in_band, band_cells / 10);
  EXPECT_GE(dark_in_band, band_cells / 5);
  EXPECT_LE(gold_elsewhere, 40);
  EXPECT_LE(darkest, 40);
  EXPECT_GE(brightest, 200);
}

INSTANTIATE_TEST_SUITE_P(Pictures,
                         ShippedPicture,
                         ::testing::Values(Shipped{"ravo26", 2, 5}, Shipped{"zadazu", 2, 5}),
                         [](const auto& info) { return std::string(info.param.base); });

TEST(ShippedPictures, TitleShowsTheRinkAndDiffersFromTheEndPicture) {
  const Picture title = load_picture(FileLocator({kData}), "ravo26");
  const Picture end = load_picture(FileLocator({kData}), "zadazu");
  const std::vector<std::uint8_t> rgb = title.to_rgb();
  // The lower half is the ice: mostly light, blue-white cells, crossed by the red centre
  // line in the middle columns.
  int ice = 0;
  int red_middle = 0;
  for (int row = 14; row < 23; ++row) {
    for (int col = 0; col < 80; ++col) {
      const Cell c = cell(rgb, row, col);
      if (c.luminance() > 170 && c.b >= c.r) {
        ++ice;
      }
      if (col >= 38 && col <= 41 && c.r > c.g + 40 && c.r > c.b + 40) {
        ++red_middle;
      }
    }
  }
  EXPECT_GE(ice, 9 * 80 / 2);
  EXPECT_GE(red_middle, 5);

  int differing = 0;
  for (size_t i = 0; i < title.pixels.size(); ++i) {
    const size_t a = title.pixels[i] * 3u;
    const size_t b = end.pixels[i] * 3u;
    if (!std::equal(title.palette.begin() + static_cast<long>(a),
                    title.palette.begin() + static_cast<long>(a) + 3,
                    end.palette.begin() + static_cast<long>(b))) {
      ++differing;
    }
  }
  EXPECT_GE(differing, 64000 / 4);
}

}  // namespace
}  // namespace rl
