#pragma once

#include <string>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/random.h"
#include "state/game_state.h"

namespace rl {

// The running game: its state record and the seams to the outside world (screen and
// answers, randomness, files). Every screen or step takes it as its only parameter.
struct Game {
  Game(Console& console, Random& random, const FileLocator& locator)
      : con(console), rng(random), files(locator) {}

  GameState s;
  Console& con;
  Random& rng;
  const FileLocator& files;
};

// Ends the program with the given exit status (the terminal is given back on the way).
[[noreturn]] void end_program(Game& g, int status);

}  // namespace rl
