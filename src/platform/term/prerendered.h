#pragma once

#include <span>

#include "platform/term/picture_output.h"

namespace rl::term {

// The title picture drawn at build time for the common terminals (written by
// tools/make_prerendered.cpp into the build tree, linked into the terminal's module).
std::span<const PrerenderedPicture> prerendered_pictures();

}  // namespace rl::term
