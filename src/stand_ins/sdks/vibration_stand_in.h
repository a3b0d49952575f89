#pragma once

#include "platform/vibration.h"

namespace tide {

// A desk has no motor. Vibrations come several times a second, so they are counted, not logged.
class VibrationStandIn : public Vibration {
 public:
  void Vibrate(int /*milliseconds*/) override { ++count; }

  int count = 0;
};

}  // namespace tide
