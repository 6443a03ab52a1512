#include "platform/term/terminal.h"

namespace rl {

// The curses front end is not written yet; main() falls back to the plain one.
std::unique_ptr<FrontEnd> make_terminal_front_end() { return nullptr; }

}  // namespace rl
