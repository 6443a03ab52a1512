#pragma once

#include <thread>

#include "save/save_game.h"

namespace rl {

// SIGINT, SIGTERM and SIGHUP end a game with a save only once its last menu is on the disk
// (within kSaveOnSignalBound of the signal). Made before any other thread starts, it blocks
// the three signals in the calling thread, and so in every thread started after it; a thread
// of its own waits for them and, when one comes, brings the save to the menu last shown and
// then ends the program as the signal would have (the terminal's handler, when one is in
// place, gives the terminal back first). Signals that were ignored stay ignored.
class SaveOnSignal {
 public:
  SaveOnSignal();
  ~SaveOnSignal();
  SaveOnSignal(const SaveOnSignal&) = delete;
  SaveOnSignal& operator=(const SaveOnSignal&) = delete;

  // From now on a signal saves file first. The file outlives this object.
  void watch(SaveFile& file);

 private:
  void run(SaveFile& file);

  int signals_fd_ = -1;
  int stop_fd_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace rl
