#pragma once

#include "content/palette.h"

namespace tide {

// The colours of a stage's facilities. The defaults are the beach's.
struct Theme {
  Color main = palette::kTeal;     // bodies and seats
  Color accent = palette::kCoral;  // stripes and signs
  Color trim = kWhite;             // tops and frames; keep it light
  Color wood = palette::kDeck;
};

}  // namespace tide
