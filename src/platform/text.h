#pragma once

#include <string>
#include <string_view>

namespace rl {

// Code points of a UTF-8 text; a byte that is not valid UTF-8 is read as one code point
// of the DOS code page 437.
std::u32string decode_utf8(std::string_view text);
// The same into out, which has room for text.size() code points; returns how many.
size_t decode_utf8_to(std::string_view text, char32_t* out);
std::string encode_utf8(std::u32string_view text);
void append_utf8(std::string& out, char32_t c);
// Writes c's UTF-8 bytes (at most 4) at out; returns how many. put_utf8_wide takes only
// code points from 0x80 on.
size_t put_utf8_wide(char* out, char32_t c);
inline size_t put_utf8(char* out, char32_t c) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  return put_utf8_wide(out, c);
}
bool is_valid_utf8(std::string_view text);
// The whole text read as code page 437 bytes.
std::u32string decode_cp437(std::string_view bytes);
// Length in screen cells (code points).
size_t text_width(std::string_view text);
// True for the C0 and C1 control characters and DEL, which no screen cell shows.
inline bool is_control_char(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}
// A value fit to quote in a message: in double quotes, a quote or backslash escaped with a
// backslash, a control character as \xHH, and at most max_chars characters of
// the value, "..." marking that more followed.
std::string quote_for_message(std::u32string_view value, size_t max_chars = 20);

}  // namespace rl
