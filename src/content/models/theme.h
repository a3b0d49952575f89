#pragma once

#include "content/palette.h"

namespace tide {

// The colours of a stage's facilities. The defaults are the beach's.
struct Theme {
  Color main = Palette::kTeal;     // bodies and seats
  Color accent = Palette::kCoral;  // stripes and signs
  Color trim = kWhite;             // tops and frames; keep it light
  Color wood = Palette::kDeck;
};

}  // namespace tide
