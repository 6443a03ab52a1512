#include "platform/numbers.h"

#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

// {fmt} as headers alone: its float conversions are exact, know no locale, and stand in for
// the floating-point std::to_chars that not every C++ library has.
#define FMT_HEADER_ONLY
#include <fmt/compile.h>
#include <fmt/format.h>

namespace rl {

namespace {
locale_t c_numeric() {
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  return c;
}
}  // namespace

float cint(float x) {
  // The default floating-point environment rounds to nearest with ties to even.
  return std::nearbyintf(x);
}

int to_index(float x) {
  return static_cast<int>(cint(x));
}

size_t format_other_number(float value, char* out) {
  // Whole numbers of up to seven digits stand as they are. (Below 1e7 the conversion to an
  // integer cuts off just the fraction.)
  if (const float magnitude = std::fabs(value); magnitude < 1e7f) {
    if (const auto whole = static_cast<std::uint32_t>(magnitude);
        static_cast<float>(whole) == magnitude && whole != 0) {
      out[0] = std::signbit(value) ? '-' : ' ';
      char* o = std::to_chars(out + 1, out + kNumberChars - 1, whole).ptr;
      *o++ = ' ';
      return static_cast<size_t>(o - out);
    }
  }
  char* o = out;
  if (value == 0.0f || std::isnan(value)) {
    std::memcpy(out, " 0 ", 3);
    return 3;
  }
  const bool negative = std::signbit(value);
  const float magnitude = std::fabs(value);
  *o++ = negative ? '-' : ' ';
  if (std::isinf(magnitude)) {
    constexpr std::string_view kLargest = "1.701412E+38 ";
    std::memcpy(o, kLargest.data(), kLargest.size());
    return 1 + kLargest.size();
  }
  // The exact binary value rounded to seven significant digits, ties to even, as C's
  // "%.6e" prints it; {fmt} knows no locale, so the point is a point.
  char buffer[64];
  *fmt::format_to(buffer, FMT_COMPILE("{:.6e}"), static_cast<double>(magnitude)) = '\0';
  // buffer: d.dddddde[+-]XX
  char digits[8];
  int k = 0;
  digits[k++] = buffer[0];
  const char* p = buffer + 2;
  while (*p != 'e') {
    digits[k++] = *p++;
  }
  const int exponent = std::atoi(p + 1);
  while (k > 1 && digits[k - 1] == '0') {
    --k;
  }
  auto put = [&o](const char* from, int n) {
    std::memcpy(o, from, static_cast<size_t>(n));
    o += n;
  };
  if (exponent <= 6 && k - exponent - 1 <= 7) {
    if (exponent >= 0) {
      const int whole = std::min(k, exponent + 1);
      put(digits, whole);
      for (int z = whole; z < exponent + 1; ++z) {
        *o++ = '0';
      }
      if (k > exponent + 1) {
        *o++ = '.';
        put(digits + exponent + 1, k - exponent - 1);
      }
    } else {
      *o++ = '.';
      for (int z = 0; z < -exponent - 1; ++z) {
        *o++ = '0';
      }
      put(digits, k);
    }
  } else {
    *o++ = digits[0];
    if (k > 1) {
      *o++ = '.';
      put(digits + 1, k - 1);
    }
    *o++ = 'E';
    *o++ = exponent < 0 ? '-' : '+';
    const int e = std::abs(exponent);  // at most 45 for single precision
    *o++ = static_cast<char>('0' + e / 10);
    *o++ = static_cast<char>('0' + e % 10);
  }
  *o++ = ' ';
  return static_cast<size_t>(o - out);
}

std::string shortest_text(double x) {
  // {fmt} gives the shortest digits that read back, in a form of its own: take the digits and
  // the exponent out of it and put them the way to_chars would.
  char buffer[64];
  char* const end = fmt::format_to(buffer, FMT_COMPILE("{}"), x);
  *end = '\0';  // for atoi
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  if (!std::isfinite(x)) {
    return std::string(text);
  }
  std::string out = std::signbit(x) ? "-" : "";
  std::string digits;
  int point = -1;  // digits before the point, as written
  size_t i = out.size();
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') {
      point = static_cast<int>(digits.size());
    } else {
      digits += text[i];
    }
  }
  if (point < 0) {
    point = static_cast<int>(digits.size());
  }
  if (i < text.size()) {
    point += std::atoi(text.data() + i + 1);
  }
  // digits = d1 d2 ... with the value 0.d1d2... x 10^point; leading and trailing zeros off.
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return out + "0";
  }
  point -= static_cast<int>(first);
  digits.erase(0, first);
  digits.erase(digits.find_last_not_of('0') + 1);
  const int n = static_cast<int>(digits.size());
  const int exponent = point - 1;  // of the scientific form d.ddd
  std::string fixed;
  if (point <= 0) {
    fixed = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (point >= n) {
    // A whole number in digits is written exactly, not as its shortest digits and zeros.
    fixed = fmt::format(FMT_COMPILE("{:.0f}"), std::fabs(x));
  } else {
    fixed = digits.substr(0, static_cast<size_t>(point)) + "." +
            digits.substr(static_cast<size_t>(point));
  }
  std::string scientific = digits.substr(0, 1);
  if (n > 1) {
    scientific += "." + digits.substr(1);
  }
  const int e = std::abs(exponent);
  scientific += exponent < 0 ? "e-" : "e+";
  if (e < 10) {
    scientific += '0';
  }
  scientific += std::to_string(e);
  return out + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string format_number(float value) {
  char text[kNumberChars];
  return std::string(text, format_number_to(value, text));
}

std::optional<float> parse_number(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  auto skip_blanks = [&] {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) {
      ++i;
    }
  };
  skip_blanks();
  if (i == n) {
    return 0.0f;
  }
  std::string normal;
  if (text[i] == '+' || text[i] == '-') {
    normal += text[i++];
  }
  int digits = 0;
  bool point = false;
  while (i < n && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) {
    if (text[i] == '.') {
      if (point) {
        return std::nullopt;
      }
      point = true;
    } else {
      ++digits;
    }
    normal += text[i++];
  }
  if (digits == 0) {
    return std::nullopt;
  }
  const bool exponent =
      i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D');
  if (exponent) {
    normal += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      normal += text[i++];
    }
    int exp_digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
      normal += text[i++];
      ++exp_digits;
    }
    if (exp_digits == 0) {
      return std::nullopt;
    }
  }
  skip_blanks();
  if (i != n) {
    return std::nullopt;
  }
  if (!point && !exponent && digits <= 7) {
    // A whole number of up to seven digits (most numbers of the data files) is exact in
    // single precision, which is what strtof gives for it too; -0 stays -0.
    std::uint32_t whole = 0;
    for (const char c : normal) {
      if (c >= '0') {
        whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
      }
    }
    const auto magnitude = static_cast<float>(whole);
    return normal.front() == '-' ? -magnitude : magnitude;
  }
  // Read with the C locale's point whatever the user's locale says (a Finnish one has a
  // decimal comma), and refuse what single precision cannot hold rather than hand out an
  // infinity.
  const float value = strtof_l(normal.c_str(), nullptr, c_numeric());
  if (std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace rl
