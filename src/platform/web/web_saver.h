#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "platform/random.h"
#include "save/save_format.h"

namespace rl::web {

// The game kept in the page's storage (localStorage, one text under one key) in the save
// file's JSON, written at every menu as --save writes its file. Written at once on the
// game's thread: the page has no threads, and the storage takes the text in well under a
// millisecond.
class WebSaver : public GameSaver {
 public:
  explicit WebSaver(ClassicRandom& random) : random_(random) {}

  // The game in the storage, or none when there is none. Throws SaveFormatError for a text
  // that is not a good save (the storage is left as it is).
  std::optional<SavedGame> load() const;
  void restore_random(const SavedGame& saved) const;
  // When the stored game was saved (the page keeps the time beside it), or 0 when unknown.
  std::time_t saved_at() const;
  // Moves the stored game aside under a key of its own, named by the date it was saved (the
  // page's list of kept saves offers it for download). false when the storage refuses: the
  // game is then left where it was.
  bool keep_aside() const;
  std::string save(const Game& g, bool finished) override;

 private:
  ClassicRandom& random_;
  SaveWriter writer_;
};

// Why a save file (name, then its text) cannot be used, as --save tells it; empty for a good
// one.
std::string save_refusal(std::string_view name, std::string_view text);

}  // namespace rl::web
