#include "extras/help.h"

#include <string>

#include "platform/i18n.h"

namespace rl {

namespace {

// The pages' frame: the heading on row 1, the lines from row 3, the prompt on row 23 (an
// answer as long as the console takes still ends on row 24, and nothing scrolls).
constexpr int kFirstLineRow = 3;
constexpr int kPromptRow = 23;
constexpr int kPageNumberCol = 70;

char lower_ascii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_letters(std::string_view answer, std::string_view word) {
  if (answer.size() != word.size()) {
    return false;
  }
  for (size_t i = 0; i < word.size(); ++i) {
    if (lower_ascii(answer[i]) != word[i]) {
      return false;
    }
  }
  return true;
}

void draw_page(Game& g, const HelpTexts& texts, size_t index) {
  const HelpPage& page = texts.pages[index];
  g.con.cls();
  g.con.color(14);
  g.con.print(std::string(tr(texts.title)) + std::string(tr(page.heading)));
  g.con.locate(1, kPageNumberCol);
  g.con.color(8);
  g.con.print(std::string(tr(texts.page)) + std::to_string(index + 1) + "/" +
              std::to_string(texts.pages.size()));
  int row = kFirstLineRow;
  for (const HelpLine& line : page.lines) {
    if (row >= kPromptRow) {
      break;  // the help_test keeps every page within its rows
    }
    g.con.locate(row++, 1);
    if (!line.text.empty()) {
      g.con.color(line.color);
      g.con.print(tr(line.text));
    }
  }
}

}  // namespace

bool is_help_answer(std::string_view answer) {
  return answer == "?" || same_letters(answer, "ohje") || same_letters(answer, "ohjeet") ||
         same_letters(answer, "apua") || (in_english() && same_letters(answer, "help"));
}

void show_help(Game& g) {
  const HelpTexts& texts = help_texts();
  for (size_t i = 0; i < texts.pages.size(); ++i) {
    draw_page(g, texts, i);
    g.con.locate(kPromptRow, 1);
    g.con.color(8);
    const bool last = i + 1 == texts.pages.size();
    if (g.con.input_text(tr(last ? texts.last : texts.next), false) == "0") {
      break;
    }
  }
  g.con.color(8);
}

}  // namespace rl
