#include "platform/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace rl {
namespace {

TEST(Screen, ClearPutsCursorHomeAndKeepsColour) {
  Screen s;
  s.set_color(12);
  s.locate(10, 20);
  s.print("x");
  s.clear();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 1);
  EXPECT_EQ(s.color(), 12);
  EXPECT_EQ(s.row_text(10), "");
}

TEST(Screen, CellsKeepTheColourTheyWerePrintedIn) {
  Screen s;
  s.set_color(14);
  s.print("ab");
  s.set_color(4);
  s.print("c");
  EXPECT_EQ(s.cell(1, 1).color, 14);
  EXPECT_EQ(s.cell(1, 2).color, 14);
  EXPECT_EQ(s.cell(1, 3).color, 4);
  EXPECT_EQ(s.cell(1, 3).ch, U'c');
}

// A run of any length takes the colour set last in each of its cells and in no other: over
// a row in another colour, at every length from 1 to 80 and from several columns, after the
// colour was set to every value (and to values out of range, which are clamped).
TEST(Screen, EveryCellOfARunOfAnyLengthTakesTheColour) {
  for (int color = -1; color <= 16; ++color) {
    for (const int col : {1, 2, 9, 17, 41, 65}) {
      for (int length = 1; col + length - 1 <= Screen::kCols; length += length < 20 ? 1 : 7) {
        Screen s;
        s.set_color(3);
        s.print(std::string(Screen::kCols, '.'));
        s.locate(1, col);
        s.set_color(color);
        s.print(std::string(static_cast<size_t>(length), 'x'));
        const int expected = std::clamp(color, 0, 15);
        for (int c = 1; c <= Screen::kCols; ++c) {
          const bool in_run = c >= col && c < col + length;
          ASSERT_EQ(s.cell(1, c).color, in_run ? expected : 3)
              << color << " " << col << " " << length << " " << c;
          ASSERT_EQ(s.cell(1, c).ch, in_run ? U'x' : U'.');
        }
      }
    }
  }
}

TEST(Screen, UnicodeNamesTakeOneCellPerLetter) {
  Screen s;
  s.print("Frölunda");
  EXPECT_EQ(s.col(), 9);
  EXPECT_EQ(s.cell(1, 3).ch, U'ö');
  EXPECT_EQ(s.row_text(1), "Frölunda");
}

TEST(Screen, ItemThatWouldRunPastColumn80MovesToTheNextLine) {
  Screen s;
  s.locate(3, 75);
  s.print("abcdefghij");
  EXPECT_EQ(s.row_text(3), "");
  EXPECT_EQ(s.row_text(4), "abcdefghij");
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 11);
}

TEST(Screen, LongItemWrapsCharacterByCharacter) {
  Screen s;
  s.print(std::string(85, 'x'));
  EXPECT_EQ(s.row_text(1), std::string(80, 'x'));
  EXPECT_EQ(s.row_text(2), std::string(5, 'x'));
  // Not in column 1, it first goes to the next line like any item that does not fit.
  s.locate(10, 5);
  s.print(std::string(90, 'y'));
  EXPECT_EQ(s.row_text(10), "");
  EXPECT_EQ(s.row_text(11), std::string(80, 'y'));
  EXPECT_EQ(s.row_text(12), std::string(10, 'y'));
  EXPECT_EQ(s.col(), 11);
}

TEST(Screen, ExactlyEightyCharactersLeaveNoEmptyLine) {
  Screen s;
  s.print(std::string(80, 'a'));
  EXPECT_EQ(s.col(), 81);
  EXPECT_EQ(s.row(), 1);
  s.newline();
  s.print("b");
  EXPECT_EQ(s.row_text(2), "b");
}

TEST(Screen, PrintingPastRow25ScrollsTheWholeScreen) {
  Screen s;
  for (int i = 1; i <= 26; ++i) {
    s.print("line " + std::to_string(i));
    s.newline();
  }
  EXPECT_EQ(s.row_text(1), "line 3");
  EXPECT_EQ(s.row_text(24), "line 26");
  EXPECT_EQ(s.row_text(25), "");
  EXPECT_EQ(s.row(), 25);
  EXPECT_EQ(s.scroll_count(), 2u);
}

// Many scrolls turn the rows round many times: every row keeps its text and colours, a row
// filled to column 80 and a coloured blank left by erasing survive, and a clear then leaves
// every cell a blank on black.
TEST(Screen, LongScrollingKeepsEveryRowAndAClearBlanksEveryCell) {
  Screen s;
  for (int i = 1; i <= 60; ++i) {
    s.set_color(i % 16);
    if (i == 50) {
      s.print(std::string(80, 'w'));
    } else {
      s.print("line " + std::to_string(i) + "ab");
      s.erase_back();  // a blank in colour i % 16 where the b was
    }
    s.newline();
  }
  EXPECT_EQ(s.scroll_count(), 36u);
  for (int r = 1; r <= 24; ++r) {
    const int i = r + 36;
    const std::string text = i == 50 ? std::string(80, 'w') : "line " + std::to_string(i) + "a";
    EXPECT_EQ(s.row_text(r), text) << "row " << r;
    EXPECT_EQ(s.cell(r, 1).color, i % 16) << "row " << r;
    if (i != 50) {
      const int blank = static_cast<int>(text.size()) + 1;
      EXPECT_EQ(s.cell(r, blank), (Screen::Cell{U' ', static_cast<std::uint8_t>(i % 16)}));
      EXPECT_EQ(s.cell(r, blank + 1), (Screen::Cell{U' ', 0}));
    }
  }
  EXPECT_EQ(s.row_text(25), "");
  s.clear();
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      ASSERT_EQ(s.cell(r, c), (Screen::Cell{U' ', 0})) << r << "," << c;
    }
  }
}

TEST(Screen, PrintZones) {
  struct Case {
    int from;
    int to;
  };
  for (Case c : {Case{1, 15}, Case{2, 15}, Case{14, 15}, Case{15, 29}, Case{42, 43}, Case{57, 71},
                 Case{70, 71}}) {
    Screen s;
    s.locate(5, c.from);
    s.next_zone();
    EXPECT_EQ(s.col(), c.to) << "from " << c.from;
    EXPECT_EQ(s.row(), 5);
  }
  Screen s;
  s.locate(5, 71);
  s.next_zone();
  EXPECT_EQ(s.row(), 6);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, LocateThenPrint) {
  Screen s;
  s.locate(12, 45);
  s.print("RETURN: Pelipäivä");
  EXPECT_EQ(s.cell(12, 45).ch, U'R');
  EXPECT_EQ(s.row_text(12), std::string(44, ' ') + "RETURN: Pelipäivä");
}

}  // namespace
}  // namespace rl

namespace rl {
namespace {

// What the row shows, cell by cell.
std::u32string cells_of(const Screen& s, int row) {
  std::u32string cells;
  for (int c = 1; c <= Screen::kCols; ++c) {
    cells += s.cell(row, c).ch;
  }
  return cells;
}

std::u32string padded(std::u32string text) {
  text.resize(Screen::kCols, U' ');
  return text;
}

// A letter from U+0100 on changes how a row keeps its characters; none of the characters
// already on the row, before or after the cursor, nor any put on with the same item, may
// change with it.
TEST(Screen, ALetterPastU00FFKeepsEveryCharacterOfItsRow) {
  struct Step {
    int col;
    std::string text;
  };
  struct Case {
    std::vector<Step> steps;
    std::u32string shown;
  };
  const Case cases[] = {
      {{{1, "Kärpät"}, {30, "Ilves"}, {10, "══"}},
       U"Kärpät   ══" + std::u32string(18, U' ') + U"Ilves"},
      {{{1, "Tä€x"}}, U"Tä€x"},
      {{{5, "Ässät"}, {1, "€"}}, U"€   Ässät"},
      {{{1, std::string(79, 'a') + "€"}}, std::u32string(79, U'a') + U"€"},
      {{{1, "ÅÄÖåäö"}, {7, "éü ÿ"}}, U"ÅÄÖåäöéü ÿ"},
  };
  for (const Case& c : cases) {
    Screen s;
    int color = 1;
    for (const Step& step : c.steps) {
      s.set_color(color++);
      s.locate(3, step.col);
      s.print(step.text);
    }
    EXPECT_EQ(cells_of(s, 3), padded(c.shown)) << c.steps.back().text;
    EXPECT_EQ(s.row_text(3), encode_utf8(c.shown));
    EXPECT_EQ(s.cell(3, c.steps[0].col).color, 1);
  }
  // Put one at a time, as an answer is echoed, and erased again.
  Screen s;
  s.print("Nimi? ");
  s.put_char(U'Ω');
  s.put_char(U'ä');
  EXPECT_EQ(s.row_text(1), "Nimi? Ωä");
  s.erase_back();
  s.erase_back();
  EXPECT_EQ(s.row_text(1), "Nimi?");
  EXPECT_EQ(s.cell(1, 7).ch, U' ');
}

// After a clear or a scroll, a row that held such letters is a blank row like any other.
TEST(Screen, ARowOfWideLettersIsBlankAfterAClearAndAfterAScroll) {
  Screen s;
  s.print(std::string(40, 'x') + "═€Ω");
  s.clear();
  s.print("ok");
  EXPECT_EQ(cells_of(s, 1), padded(U"ok"));
  EXPECT_EQ(s.row_text(1), "ok");
  for (int c = 3; c <= Screen::kCols; ++c) {
    ASSERT_EQ(s.cell(1, c), (Screen::Cell{U' ', 0})) << c;
  }
  s.clear();
  s.print("══ ensimmäinen ══");
  for (int i = 1; i <= Screen::kRows; ++i) {
    s.newline();
    s.print("rivi");
  }
  s.newline();
  // The first row's place is the new bottom row.
  EXPECT_EQ(s.row_text(Screen::kRows), "");
  EXPECT_EQ(cells_of(s, Screen::kRows), padded(U""));
  s.print("ok");
  EXPECT_EQ(s.row_text(Screen::kRows), "ok");
}

// A control character shows as "?" wherever it stands in an item: in an item of ASCII, in
// one with Finnish letters, in one with a letter past U+00FF, and in items printed together.
TEST(Screen, ControlCharactersShowAsQuestionMarksOnEveryPath) {
  const std::string controls[] = {"\x01", "\t", "\x1b", "\x7f", "\xc2\x85", "\xc2\x9f"};
  const std::string bases[] = {"abcdefghijklmnopqrstu", "äbcdefghijklmnopqrstö",
                               "€bcdefghijklmnopqrstu"};
  for (const std::string& base : bases) {
    const std::u32string letters = decode_utf8(base);
    for (size_t length = 1; length <= 20; ++length) {
      for (size_t at = 0; at < length; ++at) {
        for (const std::string& control : controls) {
          std::u32string shown = letters.substr(0, length);
          shown[at] = U'?';
          const std::string text = encode_utf8(letters.substr(0, at)) + control +
                                   encode_utf8(letters.substr(at + 1, length - at - 1));
          Screen one;
          one.print(text);
          ASSERT_EQ(cells_of(one, 1), padded(shown)) << base << " " << length << " " << at;
          Screen together;
          const std::string first = encode_utf8(letters.substr(0, at));
          const std::string rest = text.substr(first.size());
          const std::string_view items[] = {first, rest};
          together.print_items(items);
          ASSERT_EQ(cells_of(together, 1), padded(shown)) << base << " " << length << " " << at;
        }
      }
    }
  }
}

// print_items is print item by item: the same cells, colours and cursor, wrapping included.
TEST(Screen, ItemsPrintedTogetherShowWhatTheyShowOneByOne) {
  struct Case {
    int row;
    int col;
    std::vector<std::string> items;
  };
  const std::string eighty(80, '-');
  const Case cases[] = {
      {3, 41, {"Kärpät", "(", " 1 ", ")", " - ", "Ilves", "(", " 12 ", ")"}},
      {3, 70, {"Jokerit", " - ", "HIFK"}},              // the last item goes to the next line
      {3, 75, {"abcdef"}},                              // a single item that does not fit
      {3, 1, {eighty, "x"}},                            // from column 81
      {25, 78, {"ab", "cd"}},                           // a scroll
      {3, 1, {"x\xC3", "\xA4y"}},                       // bytes that are no letter apart
      {3, 1, {"a\x1b", "[2J"}},                         // an escape
      {3, 1, {"", "Tappara", "", " - ", "Ässät", ""}},  // empty items
      {3, 1, {"═══", " - ", "äö"}},                     // a letter past U+00FF
      {3, 10, {std::string(71, 'y')}},                  // to the last column exactly
      {3, 70, {"ääää", "öööö", "åå"}},                  // fit by characters, not by bytes
  };
  for (const Case& c : cases) {
    Screen together;
    Screen one_by_one;
    for (Screen* s : {&together, &one_by_one}) {
      s->set_color(6);
      s->locate(c.row, c.col);
    }
    const std::vector<std::string_view> items(c.items.begin(), c.items.end());
    together.print_items(items);
    for (const std::string& item : c.items) {
      one_by_one.print(item);
    }
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int col = 1; col <= Screen::kCols; ++col) {
        ASSERT_EQ(together.cell(r, col), one_by_one.cell(r, col))
            << c.items.front() << ": " << r << "," << col;
      }
    }
    EXPECT_EQ(together.row(), one_by_one.row()) << c.items.front();
    EXPECT_EQ(together.col(), one_by_one.col()) << c.items.front();
    EXPECT_EQ(together.scroll_count(), one_by_one.scroll_count()) << c.items.front();
  }
}

// Every cell, the rows' text, the cursor and the scrolls of two screens alike.
void expect_same_screens(const Screen& a, const Screen& b, const std::string& what) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      ASSERT_EQ(a.cell(r, col), b.cell(r, col)) << what << ": " << r << "," << col;
    }
    EXPECT_EQ(a.row_text(r), b.row_text(r)) << what << ": " << r;
  }
  EXPECT_EQ(a.row(), b.row()) << what;
  EXPECT_EQ(a.col(), b.col()) << what;
  EXPECT_EQ(a.scroll_count(), b.scroll_count()) << what;
}

// A text decoded once prints as its UTF-8 prints, wherever the cursor stands (wrapping and
// scrolling included), also where it cannot be kept one byte a character.
TEST(Screen, ATextDecodedOncePrintsAsItsUtf8Does) {
  const std::string texts[] = {"",
                               "Pelipäivä",
                               "RETURN: Play-Offit / Kauden loppu",
                               "ÄÖÅ äöå ÿ",
                               "a\x1b[2J",
                               "x\xC3",
                               "\xC2\x85",
                               "═ä",
                               std::string(80, 'y'),
                               std::string(81, 'z'),
                               "Jäähalli " + std::string(60, '-') + " ääää"};
  const int places[][2] = {{1, 1}, {3, 41}, {3, 75}, {25, 78}, {2, 80}};
  for (const std::string& text : texts) {
    const NarrowText narrow(text);
    for (const auto& [row, col] : places) {
      Screen once;
      Screen utf8;
      for (Screen* s : {&once, &utf8}) {
        s->set_color(6);
        s->locate(row, col);
      }
      once.print(narrow);
      utf8.print(text);
      expect_same_screens(once, utf8, text + " at " + std::to_string(col));
    }
  }
}

// Writes down what a screen hands its observer: the text of each row lost before it was
// settled, and each clear.
class LostRows : public Screen::Observer {
 public:
  void row_lost(Screen& screen, int row) override {
    log.push_back(std::to_string(row) + ":" + screen.row_text(row));
    screen.settle_row(row);
  }
  void cleared(Screen& screen) override {
    log.emplace_back("clear");
    screen.settle_all();
  }
  std::vector<std::string> log;
};

// One print path against another: two screens, each with an observer of its own, that must
// end with the same cells, the same rows handed to their observers and the same marks on
// the row.
struct TwoWays {
  Screen together;
  Screen one_by_one;
  LostRows together_lost;
  LostRows one_by_one_lost;
  TwoWays() {
    together.set_observer(&together_lost);
    one_by_one.set_observer(&one_by_one_lost);
  }
  TwoWays(const TwoWays&) = delete;
  TwoWays& operator=(const TwoWays&) = delete;
  void expect_same(int row, const std::string& what) const {
    expect_same_screens(together, one_by_one, what);
    EXPECT_EQ(together_lost.log, one_by_one_lost.log) << what;
    for (int col = 1; col <= Screen::kCols + 1; ++col) {
      ASSERT_EQ(together.printed_from(row, col), one_by_one.printed_from(row, col))
          << what << ": " << col;
    }
  }
};

// A number between two fixed texts shows what the three printed one by one show, wrapping
// and scrolling included, and hands the observer the same rows when it prints over text not
// yet settled.
TEST(Screen, ANumberBetweenTwoTextsShowsWhatTheThreePrintedOneByOneShow) {
  struct Case {
    std::string before;
    std::string number;
    std::string after;
    int row;
    int col;
    bool over;  // printed over a row printed on before and not settled
  };
  const Case cases[] = {
      {"JA KIERROKSEN ", " 12 ", " OTTELUT RAVO-LIIGASSA OVAT:", 3, 1, false},
      {"Tämänhetkinen kausi... ", " 7 ", "", 2, 1, false},  // letters, nothing after
      {"Rahat ", "-205000 ", " äö", 3, 60, false},          // does not fit: wraps
      {"abc", " 1 ", "def", 3, 75, false},                  // only the first part fits
      {"", " 5 ", "", 3, 78, false},                        // a number alone
      {"x", " 3 ", "y", 25, 79, false},                     // a scroll
      {std::string(80, 'a'), " 1 ", "", 3, 1, false},       // a text of a whole row
      {"kausi ", " 2 ", "", 3, 1, true},                    // over text not yet written
      {"a\tb ", " 4 ", " c", 3, 1, false},                  // a control character
      {"═ ", " 9 ", " ä", 3, 1, false},                     // a letter past U+00FF
      {"Pelipäivä ", " 1 ", " \x1b[2J", 3, 40, false},      // an escape after
      {"Jäähalli ", " 3 ", "", 3, 81, false},               // from past column 80
  };
  for (const Case& c : cases) {
    const NarrowText before(c.before);
    const NarrowText after(c.after);
    TwoWays t;
    for (Screen* s : {&t.together, &t.one_by_one}) {
      s->set_color(6);
      if (c.over) {
        s->locate(c.row, 1);
        s->print("0123456789");
      }
      if (c.col > Screen::kCols) {
        // The cursor waits past the last column of a full row.
        s->locate(c.row, 1);
        s->print(std::string(Screen::kCols, '-'));
      } else {
        s->locate(c.row, c.col);
      }
      s->set_color(11);
    }
    t.together.print_around(before, c.number, after);
    t.one_by_one.print(before);
    t.one_by_one.print_ascii(c.number);
    t.one_by_one.print(after);
    t.expect_same(c.row, c.before + c.number + c.after);
    EXPECT_EQ(t.together.printed_rows(), t.one_by_one.printed_rows()) << c.before;
  }
}

// A text in the next zone printed over text not yet settled hands the observer the same
// rows as next_zone and print_ascii one after another, and leaves the same marks.
TEST(Screen, ATextInTheNextZoneOverUnsettledTextIsWhatTheTwoPrintsGive) {
  for (const int over : {1, 10, 14, 15, 20, 40}) {
    TwoWays t;
    for (Screen* s : {&t.together, &t.one_by_one}) {
      s->locate(4, over);
      s->print("#####");
      s->locate(4, 3);
      s->set_color(12);
    }
    ASSERT_TRUE(t.together.print_ascii_in_next_zone(" 12 - 3 "));
    t.one_by_one.next_zone();
    t.one_by_one.print_ascii(" 12 - 3 ");
    t.expect_same(4, std::to_string(over));
  }
}

// A row's text is the UTF-8 of its cells whichever way a letter past ASCII came onto it,
// also when ASCII was printed over the letter later (the row may still say it holds one) or
// the row was blanked since; trailing blanks go, of any length and however they were put.
TEST(Screen, RowTextIsTheCellsAsUtf8WhicheverWayTheyCame) {
  struct Case {
    const char* what;
    void (*draw)(Screen&);
    std::string text;
  };
  const Case cases[] = {
      {"item", [](Screen& s) { s.print("Jäänmurt 3 - 2"); }, "Jäänmurt 3 - 2"},
      {"items together",
       [](Screen& s) {
         const std::string_view items[] = {"Räkkä", " - ", "Pääkaup.", "( 3 )"};
         s.print_items(items);
       },
       "Räkkä - Pääkaup.( 3 )"},
      {"typed",
       [](Screen& s) {
         s.print("Nimi? ");
         s.put_char(U'Ö');
         s.put_char(U'y');
       },
       "Nimi? Öy"},
      {"code points", [](Screen& s) { s.print(std::u32string_view(U"ÅÄÖ åäö")); }, "ÅÄÖ åäö"},
      {"letter printed over",
       [](Screen& s) {
         s.print("ä");
         s.locate(1, 1);
         s.print("a");
       },
       "a"},
      {"blanked since",
       [](Screen& s) {
         s.print("äää");
         s.clear();
         s.print("abc");
       },
       "abc"},
      {"letter at the last column",
       [](Screen& s) {
         s.locate(1, 80);
         s.print("ö");
       },
       std::string(79, ' ') + "ö"},
      {"seventeen letters", [](Screen& s) { s.print("ääääääääääääääääö"); }, "ääääääääääääääääö"},
      {"trailing blanks printed", [](Screen& s) { s.print("ab" + std::string(37, ' ')); }, "ab"},
      {"trailing zone",
       [](Screen& s) {
         s.print("Ässät");
         s.next_zone();
         s.next_zone();
       },
       "Ässät"},
      {"blank item over text",
       [](Screen& s) {
         s.print("abcdefghij");
         s.locate(1, 3);
         s.print(std::string(8, ' '));
       },
       "ab"},
      {"only blanks", [](Screen& s) { s.print(std::string(80, ' ')); }, ""},
  };
  for (const Case& c : cases) {
    Screen s;
    c.draw(s);
    EXPECT_EQ(s.row_text(1), c.text) << c.what;
    char out[Screen::kRowTextBytes];
    EXPECT_EQ(std::string(out, s.write_row_text(1, out)), c.text) << c.what;
  }
  // A row's beginning stops where it is told, letters right of it or not.
  Screen s;
  s.print("Kärpät äöå");
  const std::string prefixes[] = {"", "K", "Kä", "Kär", "Kärpät ", "Kärpät ä", "Kärpät äöå"};
  const int ends[] = {1, 2, 3, 4, 8, 9, 11};
  for (size_t k = 0; k < std::size(ends); ++k) {
    EXPECT_EQ(s.row_prefix(1, ends[k]), prefixes[k]) << ends[k];
  }
}

}  // namespace
}  // namespace rl
