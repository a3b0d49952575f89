#pragma once

#include "tape.h"

namespace tide {

// The effects, in the order of their numbers. All are in the key of the music, and quiet enough
// that four of them at once over the music do not clip.
std::vector<Tape> RecordEffects();

// What the stand-in for the audio ads plays: a bright sting of a few seconds, plainly an ad and
// plainly not the shop's own tune.
Tape RecordAudioAd();

}  // namespace tide
