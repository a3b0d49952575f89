#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace tide {

struct WindowOptions {
  std::string title;
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool hidden = false;
  bool vsync = true;
};

// A window with a current OpenGL ES 3 context. It starts SDL's video and leaves the events to its
// owner. With no display or no GL the constructor throws one line that says so; to draw without a
// display, set SDL_VIDEODRIVER=offscreen. It tells the window manager the largest size that the
// renderer can hold, which window managers keep.
class GlWindow {
 public:
  explicit GlWindow(const WindowOptions& options);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* Handle() const { return window_; }
  // In pixels, which on a dense display are more than the units of the window's events.
  Vec2 PixelSize() const;
  // Shrinks the window, keeping its shape, once a tool that bypasses the window manager has made it
  // larger than the context can draw or a sane amount of memory holds. Gives the size in pixels to
  // draw at, which keeps within those bounds even while the window refuses to shrink.
  Vec2 FitPixelSize();
  // False while the window is larger than the renderer can hold, as between such a resize and the
  // shrink that FitPixelSize asks for, or for good when the window refuses to shrink: a frame
  // drawn onto it would crash the renderer. A tool can resize the window at any moment, so this
  // asks the display itself, and belongs right before the frame touches the window.
  bool Fits() const;
  // False when the driver cannot wait for the display, and the caller must pace the frames.
  bool SetVsync(bool vsync);
  // Shows what was drawn.
  void Swap();

 private:
  // The size that the display gives the window at this moment, which is what the driver draws
  // onto. SDL's own lags behind a resize by another program, and keeps a size that the window
  // manager refused. Elsewhere than on X11, the window is as large as SDL has made it.
  Vec2 DisplayedSize() const;
  void Close();
  [[noreturn]] void Fail(const std::string& what);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  // The longest side that every buffer of the renderer, and its viewport, can take.
  float longest_side_ = 0;
};

}  // namespace tide
