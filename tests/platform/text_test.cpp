#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace rl {
namespace {

// Each length of a UTF-8 sequence at both of its ends, alone and after text that needs
// fewer bytes a character (the longest form is what encode_utf8 makes room for).
TEST(Text, EncodeUtf8WritesEachLengthOfSequence) {
  struct Case {
    std::u32string_view text;
    std::string_view utf8;
  };
  const Case cases[] = {
      {U"", ""},
      {U"\u007F", "\x7F"},
      {U"\u0080", "\xC2\x80"},
      {U"\u07FF", "\xDF\xBF"},
      {U"\u0800", "\xE0\xA0\x80"},
      {U"\uFFFF", "\xEF\xBF\xBF"},
      {U"\U00010000", "\xF0\x90\x80\x80"},
      {U"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {U"a\u00E4\u20AC\U0001F3D2", "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x8F\x92"},
      // Every character of the longest form: the room made is used to its end.
      {U"\U0001F3D2\U0001F3D2\U0001F3D2", "\xF0\x9F\x8F\x92\xF0\x9F\x8F\x92\xF0\x9F\x8F\x92"},
  };
  for (const Case& c : cases) {
    const std::string encoded = encode_utf8(c.text);
    EXPECT_EQ(encoded, c.utf8) << "code points: " << c.text.size();
    EXPECT_EQ(decode_utf8(encoded), c.text) << c.utf8;
  }
}

TEST(Text, EncodeUtf8OfALongTextIsItsCharactersOneAfterAnother) {
  // Longer than a short string's room, so the string is grown and shrunk on the heap.
  std::u32string text;
  std::string utf8;
  for (int i = 0; i < 40; ++i) {
    text += U"J\u00E4\u00E4kiekko ";
    utf8 += "J\xC3\xA4\xC3\xA4kiekko ";
  }
  EXPECT_EQ(encode_utf8(text), utf8);
}

}  // namespace
}  // namespace rl
