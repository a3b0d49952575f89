#include "engine/render/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace tide {
namespace {

constexpr float kMostPixels = 3840.0f * 2160.0f;

// A window manager or a tool may give the window any size at all.
TEST(GlWindow, ShrinksToWhatTheRendererCanDrawAndKeepsItsShape) {
  GlWindow window({.width = 540, .height = 960, .hidden = true});
  GLint longest = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longest);
  ASSERT_LT(longest, 32767);
  EXPECT_EQ(window.FitPixelSize(), Vec2(540, 960));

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

}  // namespace
}  // namespace tide
