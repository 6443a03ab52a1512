#pragma once

#include <span>
#include <string_view>

#include "game/game.h"

namespace rl {

// One line of a help page: its colour and its text (at most 80 characters).
struct HelpLine {
  int color;
  std::string_view text;
};

// A page of the help: its heading and its lines, shown below the heading.
struct HelpPage {
  std::string_view heading;
  std::span<const HelpLine> lines;
};

// Every text of the help, in one table (help_texts.cpp), in Finnish: each text is a message
// of the catalogue, shown through tr (an empty line is no message and stays empty).
struct HelpTexts {
  std::string_view hint;            // the line under the main menu that tells where the help is
  std::string_view title;           // before a page's heading
  std::string_view page;            // before "n/N" at the right of the top row
  std::string_view next;            // the prompt of a page with pages after it
  std::string_view last;            // the prompt of the last page
  std::span<const HelpPage> pages;  // in the order they are shown
};
const HelpTexts& help_texts();

// "?", "ohje", "ohjeet" and "apua", in any case, and in English "help" as well: the answers
// at the main menu that open the help. None of them is a choice or a code of the menu.
bool is_help_answer(std::string_view answer);

// The help pages one after another, RETURN for the next; "0" leaves at once. Leaves the
// screen as the next page would find it, the colour at 8 (as after the menu's answer).
void show_help(Game& g);

}  // namespace rl
