#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/game_state.h"

namespace rl {

// The save file: a JSON document of the whole game state, the random generator's state and
// whether the game has ended. The version goes up whenever a field changes its name, its
// meaning or its range; a file of another version is refused.
inline constexpr int kSaveFormatVersion = 1;
inline constexpr std::string_view kSaveFormatName = "ravoliiga-save";

// A save is refused before it is parsed when it is larger than this or nested deeper: the
// largest save a game can write (every text at its longest) is some 1.6 MB and 4 levels deep.
inline constexpr std::size_t kMaxSaveBytes = 8u << 20;
inline constexpr int kMaxSaveDepth = 32;
// Every save holds the same 3096 values (the format's fields): many more would only take
// memory, some 100 bytes each in the parsed document.
inline constexpr std::size_t kMaxSaveValues = 100000;
// A refusal quotes at most so many characters of what the file holds.
inline constexpr std::size_t kMaxMessageChars = 200;

// What the file holds beside the game state.
struct SaveInfo {
  std::uint32_t random_state = 0;  // the classic generator's 24 bits
  bool random_seeded = false;      // seeded once with --seed: the clock never reseeds it
  bool finished = false;           // the last season has been played
};

struct SavedGame {
  GameState state;
  SaveInfo info;
};

// What is wrong with a save, or why a state cannot be written: one line, naming the field.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The JSON text of a save.
std::string write_save(const GameState& state, const SaveInfo& info);

// Writes one save after another as write_save does, keeping its document from one to the
// next: the values of a later save go into the nodes of the earlier one, so that a save
// after many seasons allocates and frees almost nothing.
class SaveWriter {
 public:
  SaveWriter();
  ~SaveWriter();
  SaveWriter(SaveWriter&&) noexcept;
  SaveWriter& operator=(SaveWriter&&) noexcept;
  std::string write(const GameState& state, const SaveInfo& info);
  // Puts the values into the document without writing its text: a writer that does this
  // ahead has only values to change when the save it must write comes.
  void prepare(const GameState& state, const SaveInfo& info);

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};
// Checks every value; the first one that is missing, of the wrong type or out of its range
// is named in the SaveFormatError. A file beyond kMaxSaveBytes, kMaxSaveDepth or
// kMaxSaveValues, one holding
// a NUL byte or bytes after its document, and an object with a key twice are refused too.
// The message shows a control character or a byte that is not UTF-8 as \xHH and is at most
// some kMaxMessageChars characters long.
SavedGame read_save(std::string_view text);

}  // namespace rl
