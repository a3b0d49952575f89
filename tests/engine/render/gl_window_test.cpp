#include "engine/render/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

// Last, as the macros of X11 would rename some of gtest's own.
#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>

namespace tide {
namespace {

constexpr float kMostPixels = 3840.0f * 2160.0f;

// An X server of the test's own, which the windows made meanwhile open on.
class OwnDisplay {
 public:
  OwnDisplay() {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      dup2(pipe_ends[1], 3);
      execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "640x1024x24", "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe_ends[1]);
    FILE* const number = fdopen(pipe_ends[0], "r");
    if (int n = 0; std::fscanf(number, "%d", &n) == 1) name_ = ":" + std::to_string(n);
    std::fclose(number);
    setenv("DISPLAY", name_.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ~OwnDisplay() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  bool Started() const { return !name_.empty(); }

 private:
  pid_t server_ = -1;
  std::string name_;
};

// A window manager or a tool may give the window any size at all.
TEST(GlWindow, ShrinksToWhatTheRendererCanDrawAndKeepsItsShape) {
  GlWindow window({.width = 540, .height = 960, .hidden = true});
  GLint longest = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longest);
  ASSERT_LT(longest, 32767);
  EXPECT_EQ(window.FitPixelSize(), Vec2(540, 960));
  // A tool that bypasses the window manager is not held to the window's largest size.
  SDL_SetWindowMaximumSize(window.Handle(), 32767, 32767);

  const Vec2 sizes[] = {{32767, 32767}, {16384, 16384}, {32767, 100}, {1080, 1920}};
  for (const Vec2& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    SDL_SetWindowSize(window.Handle(), static_cast<int>(size.x), static_cast<int>(size.y));
    // No frame may touch the window until the shrink has landed.
    EXPECT_EQ(window.Fits(), std::max(size.x, size.y) <= static_cast<float>(longest));
    const Vec2 drawn = window.FitPixelSize();
    EXPECT_TRUE(window.Fits());
    EXPECT_EQ(window.PixelSize(), drawn);
    EXPECT_LE(std::max(drawn.x, drawn.y), static_cast<float>(longest));
    EXPECT_LE(drawn.x * drawn.y, kMostPixels);
    EXPECT_NEAR(drawn.x / drawn.y, size.x / size.y, 0.02f * size.x / size.y);
    if (size.x * size.y <= kMostPixels && std::max(size.x, size.y) <= longest) {
      EXPECT_EQ(drawn, size);
    }
  }
}

// A window of 540 x 960 on an X server of the test's own.
class GlWindowOnX11 : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(own.Started());
    window.emplace(WindowOptions{.width = 540, .height = 960, .hidden = true});
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window->Handle(), &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    display = info.info.x11.display;
    x11_window = info.info.x11.window;
  }

  OwnDisplay own;
  std::optional<GlWindow> window;
  Display* display = nullptr;
  ::Window x11_window = 0;
};

// A window manager gives the window any size that its hints allow, as when the player maximises it
// on a large screen or a tool asks it for 32767 x 32767.
TEST_F(GlWindowOnX11, AllowsTheWindowManagerNoSizeThatTheRendererCannotHold) {
  GLint longest = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longest);
  XSizeHints hints{};
  long given = 0;
  ASSERT_TRUE(XGetWMNormalHints(display, x11_window, &hints, &given));
  ASSERT_TRUE(hints.flags & PMaxSize);
  EXPECT_LE(std::max(hints.max_width, hints.max_height), longest);
  EXPECT_LE(static_cast<float>(hints.max_width) * static_cast<float>(hints.max_height),
            kMostPixels);
  EXPECT_GE(hints.max_width, 540);
  EXPECT_GE(hints.max_height, 960);
}

// A tool that bypasses the window manager can give the window any size at any moment, and SDL
// hears of it only later.
TEST_F(GlWindowOnX11, DoesNotFitTheMomentAToolMakesItTooLarge) {
  Display* const tool = XOpenDisplay(nullptr);
  ASSERT_NE(tool, nullptr);
  EXPECT_TRUE(window->Fits());
  XResizeWindow(tool, x11_window, 32767, 32767);
  XSync(tool, False);
  EXPECT_FALSE(window->Fits());
  XResizeWindow(tool, x11_window, 540, 960);
  XSync(tool, False);
  EXPECT_TRUE(window->Fits());
  XCloseDisplay(tool);
}

}  // namespace
}  // namespace tide
