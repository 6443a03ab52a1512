/*
 * Swaps two exact tmux names for string literals; any other name comes back as the caller's own
 * view.
 */
#include "platform/term/erase.h"

namespace rl::term {

std::string_view terminal_entry(std::string_view name) {
  if (name == "tmux-256color") {
    return "screen-256color-bce";
  }
  if (name == "tmux") {
    return "screen-bce";
  }
  return name;
}

}  // namespace rl::term
