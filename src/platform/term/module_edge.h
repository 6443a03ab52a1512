#pragma once

#include <memory>
#include <string>

#include "platform/front_end.h"

namespace rl {

// The edge between the game and the terminal's module (ravoliiga-terminal.so). The game and
// the module each link an unwinder of their own in (a sanitizer build's module the shared
// one), and an exception that one of them starts cannot be unwound by the other: so none
// crosses the edge. On the module's side a call into the front end catches what it throws
// and keeps it; on the game's side every call asks for it afterwards and throws it again
// there. The hook the game sets with on_wait runs on the game's side in the same way.
class EdgeFrontEnd : public FrontEnd {
 public:
  enum class Failure { none, output, memory, other };
  // What the last call threw (Failure::none: nothing), forgotten once told.
  virtual Failure take_failure(std::string& what) = 0;
  // Told by the game's side of the hook, when it failed: the call that ran it ends there.
  virtual void hook_failed() = 0;
};

// The module's side: the front end given, each of its calls caught.
std::unique_ptr<EdgeFrontEnd> catch_at_edge(std::unique_ptr<FrontEnd> inner);

// The game's side: what each call of the module's front end threw, thrown again here.
std::unique_ptr<FrontEnd> rethrow_from_edge(std::unique_ptr<EdgeFrontEnd> module_front_end);

}  // namespace rl
