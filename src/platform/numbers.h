#pragma once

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
size_t format_number_to(float value, char* out);
// A number's printed form kept on the stack.
struct NumberText {
  explicit NumberText(float value) : size(format_number_to(value, text)) {}
  std::string_view view() const { return {text, size}; }
  char text[kNumberChars];
  size_t size;
};

// Reads a typed numeric answer: optional blanks, sign, digits with at most one point,
// an optional exponent (E or D), optional blanks. An empty or all-blank line is 0.
// Anything else is no number, and so is a value too large for single precision. The
// point is a point whatever the process locale.
std::optional<float> parse_number(std::string_view text);

}  // namespace rl
