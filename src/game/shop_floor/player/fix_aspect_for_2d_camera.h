#pragma once

#include "engine/scene/component.h"

namespace tide {

// Grows the orthographic camera on its object so that a narrow screen loses none of its width.
class FixAspectFor2DCamera : public Component {
 public:
  // Half of what the camera sees.
  float getCameraorthographicSizeHeight() const { return camera_orthographic_size; }
  float getCameraorthographicSizeWidth() const { return camera_orthographic_size_width; }

 private:
  void OnFirstFrame() override;

  float camera_orthographic_size = 5;
  float camera_orthographic_size_width = 2.8f;
};

}  // namespace tide
