#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/memory_front_end.h"
#include "platform/random.h"

namespace rl::test {

// A game wired to the in-memory front end, scripted randomness and the shipped data files.
struct TestGame {
  TestGame();

  MemoryFrontEnd fe;
  Console con{fe};
  ScriptedRandom rng;
  FileLocator files;
  Game g{con, rng, files};

  GameState& s() { return g.s; }
  const Screen& screen() const { return con.screen(); }
  std::string row(int r) const { return con.screen().row_text(r); }
  // The colour of the first cell of the text on row r (0 when the row is blank).
  int color_at(int r, int c) const { return con.screen().cell(r, c).color; }
  // Every row of the screen joined with newlines, for searching.
  std::string text() const;
  // The clubs and names of the shipped data files, read as the game reads them.
  void load_data();
};

// What a cautious player types at a random event's question on the screen (no to every
// offer, the mildest choice where there is no "no", RETURN at a wait inside a story), or
// nothing when the screen asks none.
std::optional<std::string> event_answer(const Screen& screen);
// The same player's answer to any question that takes no RETURN: steady training ("3") at
// the summer's strategy question, else event_answer.
std::optional<std::string> cautious_answer(const Screen& screen);

// Folder with the shipped text data files (source tree).
std::string source_data_dir();

// A whole game from its start to its end: the exit status (-1 when it ended otherwise) and
// how long it took.
struct WholeGame {
  int status = -1;
  double seconds = 0;
};
WholeGame play_whole_game(Game& g);

}  // namespace rl::test
