#include "platform/term/erase.h"

// term.h names every terminfo capability as a macro: this file needs nothing else.
#include <curses.h>
#include <term.h>

#include <gtest/gtest.h>

#include <string>

namespace rl::term {
namespace {

// The entry given to curses for tmux: one that erases in the colour set, and otherwise the
// same sequences for everything the game sends or reads.
TEST(TerminalEntry, TmuxGetsAnEntryThatErasesInTheColourSetAndNothingElseChanges) {
  struct Case {
    const char* name;
    const char* entry;
  };
  for (const Case c : {Case{"tmux-256color", "screen-256color-bce"}, Case{"tmux", "screen-bce"},
                       Case{"xterm-256color", "xterm-256color"}, Case{"screen", "screen"},
                       Case{"linux", "linux"}}) {
    EXPECT_EQ(terminal_entry(c.name), c.entry);
  }
  // What the installed terminfo says about both entries.
  const auto describe = [](const char* name) {
    int error = 0;
    EXPECT_EQ(setupterm(const_cast<char*>(name), -1, &error), OK) << name;
    std::string out = "bce=" + std::to_string(tigetflag(const_cast<char*>("bce")));
    for (const char* cap :
         {"cup", "el",    "el1",   "ed",    "clear", "setaf", "setab", "sgr0", "bold",
          "dim", "smcup", "rmcup", "civis", "cnorm", "csr",   "ind",   "ri",   "il",
          "dl",  "ich",   "dch",   "kbs",   "kent",  "kcub1", "kcuf1"}) {
      const char* s = tigetstr(const_cast<char*>(cap));
      out += std::string(" ") + cap + "=" +
             (s == nullptr || s == reinterpret_cast<char*>(-1) ? "-" : s);
    }
    // sgr differs in standout and invisible, which the game never sets: bold and dim as
    // the game sets them.
    const char* sgr = tigetstr(const_cast<char*>("sgr"));
    for (const int bold : {0, 1}) {
      for (const int dim : {0, 1}) {
        out += std::string(" sgr") + std::to_string(bold) + std::to_string(dim) + "=" +
               tiparm(sgr, 0, 0, 0, 0, dim, bold, 0, 0, 0);
      }
    }
    del_curterm(cur_term);
    return out;
  };
  for (const char* name : {"tmux-256color", "tmux"}) {
    const std::string own = describe(name);
    const std::string used = describe(std::string(terminal_entry(name)).c_str());
    EXPECT_EQ(own.substr(0, 6), "bce=0 ") << name;
    EXPECT_EQ(used.substr(0, 6), "bce=1 ") << name;
    EXPECT_EQ(own.substr(6), used.substr(6)) << name;
  }
}

}  // namespace
}  // namespace rl::term
