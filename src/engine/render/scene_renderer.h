#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace tide {

class World;

struct RenderStats {
  int draw_calls = 0;
  int triangles = 0;
};

// Draws a world with OpenGL ES 3. A context must be current for as long as it lives.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();

  // Draws every camera and then the overlays into the window, at the size of the world's screen.
  void Draw(World& world);
  // The same in two steps, for a caller that must look at the window before it is drawn on: the
  // cameras into buffers of their own, and then, in the same frame, their picture and the
  // overlays into the window.
  void DrawCameras(World& world);
  void DrawWindow(World& world);

  // These tell of the last Draw, and must come before the window's Swap.
  const RenderStats& Stats() const;
  // Waits until the frame is really drawn, so that it can be timed.
  void Finish();
  std::unique_ptr<Texture> Capture() const;
  // Writes a PNG. Throws when it cannot.
  void Screenshot(const std::string& path) const;

 private:
  class Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace tide
