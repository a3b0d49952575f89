#pragma once

#include "tape.h"

namespace tide {

// The effects, in the order of their numbers. All are in the key of the music, and quiet enough
// that four of them at once over the music do not clip.
std::vector<Tape> RecordEffects();

}  // namespace tide
