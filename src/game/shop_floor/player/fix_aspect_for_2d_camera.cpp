/*
 * Works out once, on the first frame, how large the camera must be for the screen's aspect, and
 * keeps the resulting half height and half width for the getters.
 */
#include "game/shop_floor/player/fix_aspect_for_2d_camera.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace tide {

void FixAspectFor2DCamera::OnFirstFrame() {
  constexpr float kDesignAspect = 0.5633803f;  // 1 : 1.775
  constexpr float kDesignSize = 5;
  Camera& camera = Owner().Get<Camera>();
  const float aspect = GetWorld().screen.Aspect();
  // An aspect of 0.45 gives 5 * 0.5634 / 0.45 = 6.26, and 0.45 * 6.26 is again the design's half
  // width of 2.82.
  if (aspect < kDesignAspect) camera.size = kDesignSize * kDesignAspect / aspect;
  camera_orthographic_size = camera.size;
  camera_orthographic_size_width = aspect * camera.size;
  LogInfo("### camera_orthographic_size...{}", camera_orthographic_size);
  LogInfo("### camera_orthographic_size_width...{}", camera_orthographic_size_width);
}

}  // namespace tide
