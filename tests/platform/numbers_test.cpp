#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace rl {
namespace {

// The first place holds a minus or a blank, one blank follows, and no zero stands before the
// point. Up to seven digits are printed plainly; 10000000 needs an eighth and turns into 1E+07.
// Halves go to the even digit, so 1234567.5 and 1234568.5 both print 1234568.
TEST(FormatNumber, ReferenceTable) {
  struct Case {
    float value;
    const char* printed;
  };
  const Case cases[] = {
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {1.0f, " 1 "},
      {-1.0f, "-1 "},
      {0.5f, " .5 "},
      {-0.5f, "-.5 "},
      {2.5f, " 2.5 "},
      {1500000.0f, " 1500000 "},
      {9999999.0f, " 9999999 "},
      {10000000.0f, " 1E+07 "},
      {16777217.0f, " 1.677722E+07 "},
      {99000000.0f, " 9.9E+07 "},
      {123456789.0f, " 1.234568E+08 "},
      {1234567.5f, " 1234568 "},
      {1234568.5f, " 1234568 "},
      {123456.25f, " 123456.2 "},
      {2.0f / 3.0f, " .6666667 "},
      {1.0f / 3.0f, " .3333333 "},
      {0.1f + 0.2f, " .3 "},
      {12345.678f, " 12345.68 "},
      {0.001f, " .001 "},
      {1e-7f, " .0000001 "},
      {1.1e-7f, " 1.1E-07 "},
      {1e-8f, " 1E-08 "},
      {0.01234567f, " 1.234567E-02 "},
      {-0.0025f, "-.0025 "},
      {1e38f, " 1E+38 "},
      {9999999.6f, " 1E+07 "},
      {-500000.0f, "-500000 "},
      {-9999999.0f, "-9999999 "},
      // The longest forms, and what is no ordinary number.
      {-3.4028235e38f, "-3.402823E+38 "},
      {-1.2345678e-38f, "-1.234568E-38 "},
      {1e-45f, " 1.401298E-45 "},
      {HUGE_VALF, " 1.701412E+38 "},
      {-HUGE_VALF, "-1.701412E+38 "},
      {std::nanf(""), " 0 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_number(c.value), c.printed) << "value " << c.value;
    char text[kNumberChars];
    // The view is built from what the call returns, so the text needs no closing NUL. The buffer
    // must hold the longest form, such as "-3.402823E+38 " with its 14 characters.
    EXPECT_EQ(std::string_view(text, format_number_to(c.value, text)), c.printed);
  }
}

// The save's messages name numbers as std::to_chars writes them; where that library call
// is there (here), the shared formatter must give the same text.
TEST(ShortestText, AsToCharsWritesIt) {
  std::vector<double> values = {0.0,      -0.0,   1.0,  -1.0,  0.5,      1e9,      1e22, 1e21,
                                123456.0, 1e-5,   1e-4, 0.001, 16777215, 16777216, 1e15, 1e16,
                                1.5e300,  5e-324, 0.1,  -2.75, 100.0,    1000.0,   1e5,  1e6};
  values.push_back(std::numeric_limits<double>::max());
  values.push_back(std::numeric_limits<double>::infinity());
  values.push_back(-std::numeric_limits<double>::infinity());
  // Every bit pattern's neighbourhood is covered by a sweep over the single-precision numbers
  // (what the game keeps), one in 65 537 of them, and some whole numbers of each length.
  for (std::uint64_t bits = 0; bits < (1ull << 32); bits += 65537) {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isnan(f)) {
      values.push_back(f);
    }
  }
  for (double whole = 7; whole < 1e18; whole = whole * 10 + 3) {
    values.push_back(whole);
    values.push_back(whole * 10);
  }
  for (const double x : values) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    EXPECT_EQ(shortest_text(x), std::string(buffer, end)) << "for the bits of " << x;
  }
}

TEST(Cint, HalvesGoToEven) {
  const std::pair<float, float> cases[] = {{0.5f, 0},
                                           {1.5f, 2},
                                           {2.5f, 2},
                                           {-0.5f, 0},
                                           {-2.5f, -2},
                                           {-3.5f, -4},
                                           {3.49f, 3},
                                           {3.51f, 4},
                                           {60.0f, 60},
                                           {120.0f, 120},
                                           {99000000.0f, 99000000}};
  for (auto [in, out] : cases) {
    // Zero and minus zero compare equal, so the sign of a rounded -0.5 is left open here.
    EXPECT_EQ(cint(in), out) << in;
  }
  // Single precision is the arithmetic of the game: 0.33 * 100 is 33.000001 and rounds to 33.
  const float product = 0.33f * 100.0f;
  EXPECT_EQ(cint(-product), -33.0f);
  EXPECT_FALSE(std::signbit(cint(0.4f)) && cint(0.4f) != 0);
}

TEST(ParseNumber, AcceptsTheClassicForms) {
  // An empty or blank text is a valid 0, not an error. D marks an exponent just as E does, and
  // digits may be absent on one side of the point, though not on both.
  const std::pair<const char*, float> ok[] = {
      {"", 0},      {"   ", 0}, {"12", 12},    {" 12 ", 12}, {"-3", -3},     {"+4", 4},
      {".5", 0.5f}, {"1.", 1},  {"1E3", 1000}, {"2d2", 200}, {"1e-1", 0.1f}, {"007", 7}};
  for (auto [text, value] : ok) {
    auto parsed = parse_number(text);
    // Must stop the test here, since the next line reads the value and an empty optional has none.
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_FLOAT_EQ(*parsed, value) << text;
  }
  // Past the largest single (about 3.4E+38) there is no value to give, only an infinity.
  for (const char* bad : {"12abc", "abc", "1,2", "--1", "1 2", "&H10", "1.2.3", ".", "-", "1E", "k",
                          "1E39", "-1D99", "99999999999999999999999999999999999999999"}) {
    EXPECT_FALSE(parse_number(bad).has_value()) << bad;
  }
}

// Whole numbers of up to seven digits are read without strtof: each gives the very float
// (bits and sign) that strtof reads from it, and so do the forms around them that still go
// through strtof (eight digits, a point, an exponent).
TEST(ParseNumber, WholeNumbersAreWhatStrtofReads) {
  std::vector<std::string> texts = {"0",       "-0",       "+0",       "0000000", "00000000",
                                    "9999999", "-9999999", "16777217", "1234567", "12345678",
                                    "+63",     " -7 ",     "7.",       "-0.",     "1e0",
                                    "0099",    "99999999", "8388609"};
  // Takes each number below 2000, then leaps: 2000, 6007, 18028 and so on. The bound keeps the
  // samples at seven digits or fewer.
  for (std::uint32_t v = 0; v < 10'000'000; v = v < 2000 ? v + 1 : v * 3 + 7) {
    texts.push_back(std::to_string(v));
    texts.push_back("-" + std::to_string(v));
  }
  for (const std::string& text : texts) {
    const auto parsed = parse_number(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    const float expected = std::strtof(text.c_str(), nullptr);
    // Compared as bits because 0 and -0 are equal as floats, and "-0" has to keep its sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*parsed), std::bit_cast<std::uint32_t>(expected))
        << text;
  }
}

TEST(Numbers, APointIsAPointWhateverTheLocale) {
  // Copied into a string, since a later setlocale call may overwrite the text behind the pointer.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  int tried = 0;
  // A Finnish locale has a decimal comma; a Pashto one a two-byte decimal separator.
  for (const char* name : {"fi_FI.UTF-8", "de_DE.UTF-8", "ps_AF.UTF-8"}) {
    // A locale that is not installed leaves the current one in place. One that uses a plain point
    // would prove nothing, so it is not counted either.
    if (std::setlocale(LC_NUMERIC, name) == nullptr ||
        std::string(std::localeconv()->decimal_point) == ".") {
      continue;
    }
    ++tried;
    // Both conversions run under the foreign locale, which is dropped again before the checks: a
    // failing ASSERT returns at once and would leave it set for later tests.
    const auto parsed = parse_number("2.5");
    const std::string printed = format_number(-1234.5f);
    std::setlocale(LC_NUMERIC, before.c_str());
    ASSERT_TRUE(parsed.has_value()) << name;
    EXPECT_EQ(*parsed, 2.5f) << name;
    EXPECT_EQ(printed, "-1234.5 ") << name;
  }
  // Needed for a locale that was set and then passed over, which the loop does not undo.
  std::setlocale(LC_NUMERIC, before.c_str());
  if (tried == 0) {
    GTEST_SKIP() << "no locale with another decimal separator is installed";
  }
}

}  // namespace
}  // namespace rl
