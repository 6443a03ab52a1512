#include "platform/term/terminal.h"

#include <stdexcept>

#include "platform/term/curses_front_end.h"
#include "platform/term/picture_output.h"

extern char** environ;

// The module's one entry, looked up by name (terminal_loader.cpp): the front end for the
// program's own terminal, or nullptr when the terminal cannot be used.
extern "C" __attribute__((visibility("default"))) rl::FrontEnd* ravoliiga_terminal_front_end() {
  rl::term::CursesFrontEnd::Options options;
  options.pictures = rl::term::choose_picture_setup(environ);
  try {
    return new rl::term::CursesFrontEnd(options);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}
