#pragma once

#include "engine/core/color.h"

namespace tide {

// Mixed into every component that is drawn in a colour, so that a clip can animate any of them.
class Tinted {
 public:
  Color color = kWhite;

 protected:
  ~Tinted() = default;
};

}  // namespace tide
