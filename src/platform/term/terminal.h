#pragma once

#include <memory>

#include "platform/front_end.h"

namespace rl {

// The front end for a real terminal (curses for text, chafa for pictures). It takes the
// terminal over when made and gives it back as it was when destroyed, and also on Ctrl-C,
// SIGTERM and SIGHUP. nullptr when the terminal cannot be used. The front end lives in a
// module of its own (ravoliiga-terminal.so, with curses and chafa), loaded by this call.
std::unique_ptr<FrontEnd> make_terminal_front_end();

}  // namespace rl
