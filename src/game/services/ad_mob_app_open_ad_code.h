#pragma once

#include "engine/scene/component.h"

namespace tide {

// The ad that is shown on entering a stage. No ad network is connected yet, so none is ever held.
class AdMobAppOpenAdCode : public Component {
 public:
  void Init() {}
  bool Check() const { return false; }
  void Show() {}
};

}  // namespace tide
