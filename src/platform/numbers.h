#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace rl {

// Nearest whole number, an exact half going to the even neighbour, on single precision.
float cint(float x);

// Whole-number index from a game number (slots, seasons, days).
int to_index(float x);

// The classic console form of a number: sign or blank, digits (at most seven significant),
// one trailing blank. 99000000 gives " 9.9E+07 ", one half " .5 ".
std::string format_number(float value);
// The same written at out, which has room for kNumberChars bytes; returns how many.
inline constexpr size_t kNumberChars = 16;
// format_number_to for every number that it does not write itself.
size_t format_other_number(float value, char* out);
inline size_t format_number_to(float value, char* out) {
  // Whole numbers of one and two digits (places, points, goals, days; most of what the game
  // prints) without a call, and zero, which has no sign. (Below 100 the conversion to an
  // integer cuts off just the fraction.)
  if (const float magnitude = std::fabs(value); magnitude < 100.0f) {
    if (const auto whole = static_cast<unsigned>(magnitude);
        static_cast<float>(whole) == magnitude) {
      if (whole == 0) {
        out[0] = ' ';
        out[1] = '0';
        out[2] = ' ';
        return 3;
      }
      out[0] = std::signbit(value) ? '-' : ' ';
      if (whole < 10) {
        out[1] = static_cast<char>('0' + whole);
        out[2] = ' ';
        return 3;
      }
      out[1] = static_cast<char>('0' + whole / 10);
      out[2] = static_cast<char>('0' + whole % 10);
      out[3] = ' ';
      return 4;
    }
  }
  return format_other_number(value, out);
}
// A number's printed form kept on the stack.
struct NumberText {
  explicit NumberText(float value) : size(format_number_to(value, text)) {}
  std::string_view view() const { return {text, size}; }
  char text[kNumberChars];
  size_t size;
};

// The shortest text that reads back as x, in the form std::to_chars(x) gives it: digits with
// a point where needed, or the scientific form ("1e+09") when that is shorter; a tie goes to
// the digits. Infinities are "inf" and "-inf", NaN is "nan".
std::string shortest_text(double x);

// Reads a typed numeric answer: optional blanks, sign, digits with at most one point,
// an optional exponent (E or D), optional blanks. An empty or all-blank line is 0.
// Anything else is no number, and so is a value too large for single precision. The
// point is a point whatever the process locale.
std::optional<float> parse_number(std::string_view text);

}  // namespace rl
