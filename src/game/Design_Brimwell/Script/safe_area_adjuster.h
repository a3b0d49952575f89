#pragma once

#include "engine/scene/component.h"

namespace tide::brimwell {

// On its first frame, anchors the chosen sides of its UiRect to the screen's safe area, and the
// others to the screen's edge.
class SafeAreaAdjuster : public Component {
 public:
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;

 private:
  void OnFirstFrame() override;
};

}  // namespace tide::brimwell
