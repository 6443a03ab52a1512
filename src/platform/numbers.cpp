#include "platform/numbers.h"

#include <locale.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

std::string format_number(float value) {
  if (value == 0.0f || std::isnan(value)) {
    return " 0 ";
  }
  const bool negative = std::signbit(value);
  const float magnitude = std::fabs(value);
  if (std::isinf(magnitude)) {
    return negative ? "-1.701412E+38 " : " 1.701412E+38 ";
  }
  // Whole numbers of up to seven digits (most of what the game prints) stand as they are.
  if (magnitude < 1e7f && magnitude == std::floor(magnitude)) {
    char text[16];
    text[0] = negative ? '-' : ' ';
    char* end = std::to_chars(text + 1, text + sizeof text - 1, static_cast<long>(magnitude)).ptr;
    *end++ = ' ';
    return std::string(text, end);
  }
  // glibc prints the exact binary value rounded to seven significant digits, ties to even.
  // The C locale keeps the point one byte long whatever the user's locale says.
  char buffer[64];
  const locale_t before = uselocale(c_numeric());
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(magnitude));
  uselocale(before);
  // buffer: d.dddddde[+-]XX
  std::string digits;
  digits += buffer[0];
  const char* p = buffer + 2;
  while (*p != 'e') {
    digits += *p++;
  }
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }
  const int k = static_cast<int>(digits.size());

  std::string body;
  if (exponent <= 6 && k - exponent - 1 <= 7) {
    if (exponent >= 0) {
      std::string whole = digits.substr(0, std::min(k, exponent + 1));
      while (static_cast<int>(whole.size()) < exponent + 1) {
        whole += '0';
      }
      body = whole;
      if (k > exponent + 1) {
        body += '.';
        body += digits.substr(exponent + 1);
      }
    } else {
      body = ".";
      body.append(static_cast<size_t>(-exponent - 1), '0');
      body += digits;
    }
  } else {
    body = digits.substr(0, 1);
    if (k > 1) {
      body += '.';
      body += digits.substr(1);
    }
    char exp_text[16];
    std::snprintf(exp_text, sizeof exp_text, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    body += exp_text;
  }
  return std::string(negative ? "-" : " ") + body + " ";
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
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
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
