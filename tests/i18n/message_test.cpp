// A message printed with its arguments shows what its pieces printed one by one showed, the
// wrapping of a long line included, so that the Finnish screens stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/i18n.h"
#include "platform/memory_front_end.h"

namespace rl {
namespace {

// The screen as text, with the cursor's "row,col" as a last entry, so that two screens with the
// same letters still differ when their cursors stand apart.
std::vector<std::string> rows(const Console& con) {
  std::vector<std::string> out;
  for (int r = 1; r <= Screen::kRows; ++r) {
    out.push_back(con.screen().row_text(r));
  }
  out.push_back(std::to_string(con.screen().row()) + "," + std::to_string(con.screen().col()));
  return out;
}

TEST(I18nMessagePrint, ShowsWhatItsPiecesShowedWhereverTheCursorIs) {
  ASSERT_TRUE(set_language(Language::finnish));
  // Eight letters in ten bytes: wrapping that counted bytes would break the line too early.
  const std::string name = "Jäänmurt";
  const std::string long_name = std::string(40, 'x');
  struct Case {
    const char* message;
    std::vector<std::string> pieces;  // "#" is the number, "@" the name
    const std::string* arg;
  };
  const Case cases[] = {
      {"Pelaaja tuo %1$s lisää voimaa joukkueeseenne!",
       {"Pelaaja tuo ", "#", " lisää voimaa joukkueeseenne!"},
       nullptr},
      {"Se maksaa%1$spekkaa.", {"Se maksaa", "#", "pekkaa."}, nullptr},
      {"%2$s saa kauheat mätkyt, ja huippupelaajat evakuoituvat uppoavasta laivasta!%1$s",
       {"@", " saa kauheat mätkyt, ja huippupelaajat evakuoituvat uppoavasta laivasta!", "#"},
       &name},
      {"Hee hee! %2$s:n pistepussi kevenee %1$s:lla!!",
       {"Hee hee! ", "@", ":n pistepussi kevenee ", "#", ":lla!!"},
       &long_name},
      {"%%%2$s%%", {"%", "@", "%"}, &name},
  };
  for (const Case& c : cases) {
    // From column 70 "Hee hee! " ends in column 78, and the 40 letters of the long name no longer
    // fit on the row; column 80 leaves room for a single character.
    for (const int col : {1, 30, 70, 80}) {
      MemoryFrontEnd fe_message;
      Console message(fe_message);
      MemoryFrontEnd fe_pieces;
      Console pieces(fe_pieces);
      message.locate(3, col);
      pieces.locate(3, col);
      // Cases without a name pass an empty one; their messages have no %2$s to show it.
      const std::string arg = c.arg != nullptr ? *c.arg : std::string();
      message.print_message_line(c.message, {num(-1234.5f), arg});
      for (const std::string& piece : c.pieces) {
        if (piece == "#") {
          pieces.print_number(-1234.5f);
        } else if (piece == "@") {
          pieces.print(arg);
        } else {
          pieces.print(piece);
        }
      }
      // print_message_line ends its line by itself; without this the cursors would differ.
      pieces.newline();
      EXPECT_EQ(rows(message), rows(pieces)) << c.message << " from column " << col;
    }
  }
}

TEST(I18nMessagePrint, ArgumentsGoWhereTheMessagePutsThem) {
  MemoryFrontEnd fe;
  Console con(fe);
  // The number brings its own blanks, so the message has none around %1$s: "voitti%1$skertaa"
  // shows "voitti 3 kertaa". An argument may be used more than once, as the name is here.
  con.print_message_line("%2$s voitti%1$skertaa, %2$s!", {num(3), "Ilves"});
  EXPECT_EQ(con.screen().row_text(1), "Ilves voitti 3 kertaa, Ilves!");
  con.print_message_line("%3$s%1$s", {"a"});  // an argument that is not there prints nothing
  EXPECT_EQ(con.screen().row_text(2), "a");
}

TEST(I18nMessagePrint, ANumberMessageShowsInFinnishWhatItsTwoTextsShowed) {
  ASSERT_TRUE(set_language(Language::finnish));
  // The constant holds the Finnish text, which N_ only marks for the catalogue. The translation is
  // looked up at printing, so the same constant shows English at the end of this test.
  static constexpr NumberMessage kMessage(N_("JA KIERROKSEN %1$s OTTELUT RAVO-LIIGASSA OVAT:"));
  static constexpr NarrowText kBefore("JA KIERROKSEN ");
  static constexpr NarrowText kAfter(" OTTELUT RAVO-LIIGASSA OVAT:");
  // Without its number the text has 42 letters: it fits on the row from column 1, but from column
  // 45 even a one-digit day would take it to column 87, so it has to wrap.
  for (const int col : {1, 45, 80}) {
    for (const float day : {1.0f, 44.0f}) {
      MemoryFrontEnd fe_message;
      Console message(fe_message);
      MemoryFrontEnd fe_texts;
      Console texts(fe_texts);
      message.locate(2, col);
      texts.locate(2, col);
      message.print_number_message(kMessage, day);
      texts.print_number_between(kBefore, day, kAfter);
      EXPECT_EQ(rows(message), rows(texts)) << "day " << day << " from column " << col;
    }
  }
  ASSERT_TRUE(set_language(Language::english));
  MemoryFrontEnd fe;
  Console con(fe);
  con.print_number_message(kMessage, 7);
  EXPECT_EQ(con.screen().row_text(1), "AND THE GAMES OF MATCH DAY 7 IN THE RAVO LEAGUE ARE:");
  set_language(Language::finnish);
}

}  // namespace
}  // namespace rl
