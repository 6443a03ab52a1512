// The whole game of `ravoliiga --seed N` answered with RETURN only, on the in-memory front
// end: the same game as the plain one fed empty lines, without any output. The anchor for
// what the plain front end costs on top of the game itself.
#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/memory_front_end.h"
#include "platform/random.h"
#include "shell/game.h"
#include "shell/start_game.h"

int main(int argc, char** argv) {
  const auto seed = static_cast<std::uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1);
  rl::FileLocator files;
  rl::SystemClock clock;
  rl::ClassicRandom random(clock, seed);
  rl::MemoryFrontEnd front_end;
  front_end.answer_forever("", 10000000);
  rl::Console console(front_end);
  rl::Game game(console, random, files);
  try {
    rl::start_game(game);
  } catch (const rl::ProgramExit&) {
  } catch (const rl::InputClosed&) {
    std::fputs("memory_game: the answers ran out\n", stderr);
    return 1;
  }
  std::printf("%d answers\n", front_end.inputs());
  return 0;
}
