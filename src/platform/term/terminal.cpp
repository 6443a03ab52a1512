#include "platform/term/terminal.h"

#include <stdexcept>

#include "platform/term/curses_front_end.h"
#include "platform/term/module_edge.h"
#include "platform/term/picture_output.h"
#include "platform/term/prerendered.h"

extern char** environ;

// The module's one entry, looked up by name (terminal_loader.cpp): the front end for the
// program's own terminal, or nullptr when the terminal cannot be used. Nothing it throws
// leaves the module (module_edge.h).
extern "C" __attribute__((visibility("default"))) rl::EdgeFrontEnd* ravoliiga_terminal_front_end() {
  try {
    rl::term::CursesFrontEnd::Options options;
    options.pictures = rl::term::choose_picture_setup(environ);
    options.prerendered = rl::term::prerendered_pictures();
    return rl::catch_at_edge(std::make_unique<rl::term::CursesFrontEnd>(options)).release();
  } catch (...) {
    return nullptr;
  }
}
