/*
 * Ends the program by throwing ProgramExit, so main can still give the terminal back and flush the
 * save.
 */
#include "game/game.h"

#include "platform/errors.h"

namespace rl {

void end_program(Game&, int status) {
  throw ProgramExit{status};
}

}  // namespace rl
