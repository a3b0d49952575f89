#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace tide {

// An orthographic view along its object's +z.
class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  // The camera on the active object tagged "MainCamera", or null.
  static Camera* Main(World& world);

  // Half the height of the view, in world units.
  float size = 5;
  float near_clip = 0.3f;
  float far_clip = 200;
  // It draws the renderers that share a bit with this.
  std::uint32_t layers = 1;
  // Cameras draw by rising order. On the screen only the first one paints its background.
  int order = 0;
  Color background = kBlack;
  // When set, the picture goes here instead of the screen, for an image of the interface to show.
  std::shared_ptr<Texture> target;

  // The pixels that it draws to.
  Vec2 ViewportSize() const;
  // Screen points are pixels from the bottom left, with z the distance in front of the camera.
  Vec3 ScreenToWorld(const Vec3& screen_point) const;
  Vec3 WorldToScreen(const Vec3& world_point) const;
  float PixelsPerUnit() const { return ViewportSize().y / (2 * size); }
  // From the world into the cube from -1 to 1.
  Mat4 ViewProjection() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  RosterSlot slot_;
};

// The cameras that are running.
class CameraScene : public System {
 public:
  explicit CameraScene(World& /*world*/) {}

  Roster<Camera> cameras;
};

}  // namespace tide
