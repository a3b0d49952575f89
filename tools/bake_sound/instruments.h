#pragma once

// The band. Pitches are in hertz, and `seconds` is how long a note is held.

#include <string_view>

#include "tape.h"

namespace tide {

// Of a note such as "A4" or "Bb3".
double Pitch(std::string_view note);

Voice SteelPan(double pitch, double seconds);
Voice Marimba(double pitch, double seconds);
Voice Chime(double pitch, double seconds);
Voice Ukulele(double pitch, double seconds);
Voice Bass(double pitch, double seconds);

// A round tone that slides from one pitch to another as it dies away: a bubble, or a drum.
Voice Slide(double from, double to, double seconds);
Voice Shaker(unsigned seed);

}  // namespace tide
