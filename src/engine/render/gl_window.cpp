#include "engine/render/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tide {
namespace {

// As many pixels as a 4K screen has: the renderer keeps about 40 bytes for each.
constexpr float kMostPixels = 3840.0f * 2160.0f;

// With no display SDL falls back on a driver that shows nothing, which nobody could play.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (!asked || !*asked);
}

// The window on the X11 display, or no display elsewhere than on X11.
struct X11Window {
  Display* display = nullptr;
  ::Window window = 0;
};

X11Window OnX11(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

// The size that the X server gives the window; none where it does not answer.
std::optional<Vec2> Geometry(const X11Window& x11) {
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (!XGetGeometry(x11.display, x11.window, &root, &x, &y, &width, &height, &border, &depth)) {
    return std::nullopt;
  }
  return Vec2(width, height);
}

// Keeps a window manager from making the window larger than the renderer can hold: a square, so
// that any shape that the player drags the window to stays within both bounds.
void LimitSize(SDL_Window* window, float longest_side, const Vec2& pixels) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // On a dense display a unit of the window's size is more than one pixel.
  const float density = std::max(pixels.x / std::max(width, 1), pixels.y / std::max(height, 1));
  const int side = static_cast<int>(std::min(longest_side, std::sqrt(kMostPixels)) / density);
  SDL_SetWindowMaximumSize(window, side, side);
}

}  // namespace

GlWindow::GlWindow(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  }
  if (!options.hidden && FellBackOnNoDisplay()) {
    SDL_SetError("neither X11 nor Wayland answers");
    Fail("no display");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the cameras draw into buffers of their own

  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                       (options.hidden ? SDL_WINDOW_HIDDEN : 0);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("no OpenGL ES 3");
  GLint renderbuffer = 0;
  GLint texture = 0;
  GLint viewport[2] = {};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  longest_side_ = static_cast<float>(std::min({renderbuffer, texture, viewport[0], viewport[1]}));
  LimitSize(window_, longest_side_, PixelSize());
  SetVsync(options.vsync);
}

GlWindow::~GlWindow() { Close(); }

Vec2 GlWindow::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return Vec2(width, height);
}

Vec2 GlWindow::FitPixelSize() {
  const Vec2 pixels = glm::max(PixelSize(), Vec2(1));
  const float scale = std::min({1.0f, longest_side_ / pixels.x, longest_side_ / pixels.y,
                                std::sqrt(kMostPixels / (pixels.x * pixels.y))});
  if (scale == 1.0f) return pixels;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  SDL_SetWindowSize(window_, static_cast<int>(width * scale), static_cast<int>(height * scale));
  return glm::max(glm::floor(pixels * scale), Vec2(1));
}

Vec2 GlWindow::DisplayedSize() const {
  const X11Window x11 = OnX11(window_);
  const std::optional<Vec2> shown = x11.display ? Geometry(x11) : std::nullopt;
  return shown.value_or(PixelSize());
}

bool GlWindow::Fits() const {
  const Vec2 pixels = DisplayedSize();
  return std::max(pixels.x, pixels.y) <= longest_side_;
}

bool GlWindow::SetVsync(bool vsync) { return SDL_GL_SetSwapInterval(vsync ? 1 : 0) == 0; }

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

void GlWindow::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::Fail(const std::string& what) {
  const std::string line = what + ": " + SDL_GetError();
  Close();
  throw std::runtime_error(line);
}

}  // namespace tide
