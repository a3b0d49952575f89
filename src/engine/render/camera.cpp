/*
 * Keeps the running cameras on a roster and converts between the world and the picture. Both
 * directions use the same scale and the same middle of the viewport, so ScreenToWorld and
 * WorldToScreen undo each other.
 */
#include "engine/render/camera.h"

#include "engine/scene/world.h"

namespace tide {

Camera* Camera::Main(World& world) {
  Camera* main = nullptr;
  world.Use<CameraScene>().cameras.ForEach([&](Camera& camera) {
    if (!main && camera.Owner().Tag() == kMainTag) main = &camera;
  });
  return main;
}

Vec2 Camera::ViewportSize() const {
  return target ? Vec2(target->Width(), target->Height()) : GetWorld().screen.size;
}

Vec3 Camera::ScreenToWorld(const Vec3& screen_point) const {
  // With a size of 5 and 1000 pixels of height, a unit is 100 pixels, so 200 pixels right of the
  // middle means 2 units.
  const Vec2 offset = (Vec2(screen_point) - ViewportSize() * 0.5f) / PixelsPerUnit();
  return Owner().Position() + Owner().Rotation() * Vec3(offset, screen_point.z);
}

Vec3 Camera::WorldToScreen(const Vec3& world_point) const {
  const Vec3 seen = glm::conjugate(Owner().Rotation()) * (world_point - Owner().Position());
  return {Vec2(seen) * PixelsPerUnit() + ViewportSize() * 0.5f, seen.z};
}

Mat4 Camera::ViewProjection() const {
  const Quat unturn = glm::conjugate(Owner().Rotation());
  // The middle of the visible box goes to the origin, and 2 / extent then shrinks the box to the
  // range -1 to 1. The near plane ends at -1 and the far plane at 1.
  const Vec3 center = Owner().Position() + Owner().Forward() * ((near_clip + far_clip) / 2);
  const Vec3 extent(ViewportSize() / PixelsPerUnit(), far_clip - near_clip);
  return Compose(Vec3(0), kNoRotation, 2.0f / extent) * Compose(unturn * -center, unturn, Vec3(1));
}

void Camera::OnEnable() { GetWorld().Use<CameraScene>().cameras.Add(*this, slot_); }

void Camera::OnDisable() { GetWorld().Use<CameraScene>().cameras.Remove(slot_); }

}  // namespace tide
