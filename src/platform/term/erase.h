#pragma once

#include <string_view>

namespace rl::term {

// The terminfo entry curses is to use for the terminal called `name`: `name` itself, except
// for tmux. tmux erases (el, ed, clear) with the background colour in use, as a terminal
// with background colour erase does, but its entries (tmux, tmux-256color) do not say so,
// and curses then writes every blank on black out as a space. The entries screen-bce and
// screen-256color-bce describe the same terminal with that erase: they differ from tmux's
// only in keys the game does not read, italics and the status line. A terminal that
// erases to its own default colour keeps its entry, and its blanks stay written out, so that
// the game's black stays black on a light terminal too.
std::string_view terminal_entry(std::string_view name);

}  // namespace rl::term
