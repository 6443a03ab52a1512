#pragma once

#include <string>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/random.h"
#include "state/game_state.h"

namespace rl {

struct Game;

// Keeps the game on disk when the player asked for it (--save): the main loop calls it before
// every menu, and once more when the last season is over.
class GameSaver {
 public:
  virtual ~GameSaver() = default;
  // Empty when the game was saved; otherwise the reason in a few words.
  virtual std::string save(const Game& g, bool finished) = 0;
};

// The running game: its state record and the seams to the outside world (screen and
// answers, randomness, files). Every screen or step takes it as its only parameter.
struct Game {
  Game(Console& console, Random& random, const FileLocator& locator)
      : con(console), rng(random), files(locator) {}

  GameState s;
  Console& con;
  Random& rng;
  const FileLocator& files;
  GameSaver* saver = nullptr;  // none: the game writes no files
};

// Ends the program with the given exit status (the terminal is given back on the way).
[[noreturn]] void end_program(Game& g, int status);

}  // namespace rl
