#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl_window.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"

namespace tide {

// Draws a world as it stands, in a hidden window the size of its screen:
//   Snapshot(world).Save("shop.png");
class Snapshot {
 public:
  explicit Snapshot(World& world)
      : window_({.width = static_cast<int>(world.screen.size.x),
                 .height = static_cast<int>(world.screen.size.y),
                 .hidden = true}) {
    Redraw(world);
  }

  void Redraw(World& world) {
    renderer_.Draw(world);
    picture_ = renderer_.Capture();
  }

  void Save(const std::string& path) const { renderer_.Screenshot(path); }
  const RenderStats& Stats() const { return renderer_.Stats(); }

  // The colour of a pixel, counted from the bottom left.
  Color At(const Vec2& pixel) const {
    const int row = picture_->Height() - 1 - static_cast<int>(pixel.y);
    const auto* bytes =
        &picture_->Pixels()[row * picture_->RowBytes() + static_cast<int>(pixel.x) * 4];
    return Color::FromBytes(bytes[0], bytes[1], bytes[2]);
  }

 private:
  GlWindow window_;
  SceneRenderer renderer_;
  std::unique_ptr<Texture> picture_;
};

// A main camera that looks at `focus` as the game's does.
inline Camera& AddGameCamera(World& world, const Vec3& focus = Vec3(0), float size = 15) {
  Object& object = world.CreateObject("Main Camera");
  object.SetTag(Camera::kMainTag);
  object.SetPosition(focus + Vec3(0, 25, -30));
  object.LookAt(focus);
  Camera& camera = object.Add<Camera>();
  camera.size = size;
  return camera;
}

}  // namespace tide
