/*
 * Picks the picture setup from the process environment, then builds the curses front end; a
 * std::runtime_error from its construction becomes nullptr, while other exceptions pass through.
 */
#include "platform/term/terminal.h"

#include <stdexcept>

#include "platform/term/curses_front_end.h"
#include "platform/term/picture_output.h"

extern char** environ;

namespace rl {

std::unique_ptr<FrontEnd> make_terminal_front_end() {
  term::CursesFrontEnd::Options options;
  options.pictures = term::choose_picture_setup(environ);
  try {
    return std::make_unique<term::CursesFrontEnd>(options);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace rl
