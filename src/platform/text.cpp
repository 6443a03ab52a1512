/*
 * Converts text between bytes and Unicode code points, and prepares values for quoting in
 * messages. Decoding tries UTF-8 at each position and falls back to code page 437 for a single
 * byte, so it accepts any input. The strict validity test shares the same sequence reader but
 * stops at the first failure. Encoding goes through one low-level writer that fills a caller's
 * buffer. The functions keep no state between calls.
 */
#include "platform/text.h"

namespace rl {

namespace {

// Code page 437, bytes 0x80..0xFF.
constexpr char32_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Bytes below 0x80 keep their value, control codes included; 0x80 reads entry 0 of the table and
// 0xFF entry 127.
char32_t cp437(unsigned char b) {
  return b < 0x80 ? b : kCp437High[b - 0x80];
}

// Length of the valid UTF-8 sequence at text[i], or 0.
size_t utf8_sequence(std::string_view text, size_t i, char32_t& out) {
  // The caller guarantees i < text.size(). out is written only on success, so a result of 0 leaves
  // it as it was.
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) {
    out = b0;
    return 1;
  }
  size_t len = 0;
  char32_t cp = 0;
  // The smallest value that needs this length. It refuses overlong forms: C0 80 would give 0,
  // which is below 0x80.
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a sequence.
    return 0;
  }
  if (i + len > text.size()) {
    return 0;
  }
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      return 0;
    }
    // Each continuation byte adds six bits: C3 A9 starts with 3, then (3 << 6) | 0x29 gives 0xE9.
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return 0;
  }
  out = cp;
  return len;
}

}  // namespace

// Every step uses at least one byte and writes exactly one code point, which is why text.size()
// places are enough.
size_t decode_utf8_to(std::string_view text, char32_t* out) {
  size_t n = 0;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out[n++] = b;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = utf8_sequence(text, i, cp);
    if (len == 0) {
      out[n++] = cp437(static_cast<unsigned char>(text[i]));
      // Only one byte is given up, so the next may still start a valid sequence: E9 41 gives the
      // code page's character for E9, then A.
      ++i;
    } else {
      out[n++] = cp;
      i += len;
    }
  }
  return n;
}

std::u32string decode_utf8(std::string_view text) {
  std::u32string out(text.size(), U'\0');
  out.resize(decode_utf8_to(text, out.data()));
  return out;
}

bool is_valid_utf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t len = utf8_sequence(text, i, cp);
    if (len == 0) {
      return false;
    }
    i += len;
  }
  return true;
}

std::u32string decode_cp437(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) {
    out += cp437(b);
  }
  return out;
}

// A value below 0x80 would come out here as an overlong form that utf8_sequence refuses; put_utf8
// handles those first.
size_t put_utf8_wide(char* out, char32_t c) {
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

void append_utf8(std::string& out, char32_t c) {
  char bytes[4];
  out.append(bytes, put_utf8(bytes, c));
}

std::string encode_utf8(std::u32string_view text) {
  // Room for the longest form first, then the bytes written in place: no call that may throw
  // while the string is alive.
  std::string out(4 * text.size(), '\0');
  size_t n = 0;
  for (char32_t c : text) {
    n += put_utf8(out.data() + n, c);
  }
  out.resize(n);
  return out;
}

size_t text_width(std::string_view text) {
  return decode_utf8(text).size();
}

// max_chars counts characters of value, not of the result, which escapes can make longer.
std::string quote_for_message(std::u32string_view value, size_t max_chars) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (size_t i = 0; i < value.size() && i < max_chars; ++i) {
    const char32_t c = value[i];
    if (c == U'"' || c == U'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (is_control_char(c)) {
      out += "\\x";
      // Two digits are enough because control characters end at 0x9F: 0x1B becomes \x1B.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      append_utf8(out, c);
    }
  }
  if (value.size() > max_chars) {
    out += "...";
  }
  out += '"';
  return out;
}

}  // namespace rl
