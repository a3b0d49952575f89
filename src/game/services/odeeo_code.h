#pragma once

#include "engine/scene/component.h"

namespace tide {

// The audio icon ad. No ad network is connected yet, so none is ever available.
class OdeeoCode : public Component {
 public:
  void Initialize() {}
  void CreateIconAd() {}
  void ShowIconAd() {}
  void RemoveIconAd() {}
};

}  // namespace tide
