/*
 * Plays touches, drags and wheel turns into a test world and checks which UI element answers. The
 * pointer is scripted in pixels while elements are placed in canvas units, so most expected
 * numbers come from halving units around the middle of a 540 by 960 screen. Buttons made by the
 * fixture share one click counter, and a test can also ask whether the pointer was claimed, that
 * is, whether some element took the touch.
 */
#include "engine/ui/ui_input.h"

#include "engine/ui/canvas.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_group.h"
#include "support/world_test.h"

namespace tide {
namespace {

// On the default screen a canvas unit is half a pixel.
class Interface : public WorldTest {
 protected:
  Object& AddCanvas(int order) {
    Object& object = world.CreateObject("canvas");
    object.Add<Canvas>(order);
    return object;
  }

  Button& AddButton(Object& parent, const Placement& placement) {
    Button& button = AddRect(parent, "button", placement).Add<Button>();
    // Connected before any handler that a test adds, so the click is counted even when a later
    // handler throws.
    button.clicked.connect([this] { ++clicks; });
    return button;
  }

  // A frame runs before the first move, so the press is seen at its starting point. The extra pass
  // at the end, clamped to 1, gives the target a frame of its own before the release.
  void Drag(const Vec2& from, const Vec2& to, int frames) {
    world.pointer.Press(from);
    for (int i = 0; i <= frames; ++i) {
      RunFrames(1);
      world.pointer.Move(Lerp(from, to, Clamp01((i + 1.0f) / frames)));
    }
    world.pointer.Release(to);
    RunFrames(1);
  }

  void Tap(const Vec2& pixel) { Drag(pixel, pixel, 1); }

  const Vec2 middle{270, 480};
  Object& canvas = AddCanvas(0);
  int clicks = 0;
};

TEST_F(Interface, RectanglesFollowAnchorsScaleRotationAndTheSafeArea) {
  Object& safe = AddRect(canvas, "safe");
  safe.Add<SafeArea>();
  Object& corner = AddRect(safe, "corner", At({-100, -100}, {200, 100}, Anchor::kTopRight));
  UiRect& rect = corner.Get<UiRect>();
  // The anchor is the corner (540, 960). The offset of -100 units puts the centre at (490, 910),
  // and the half size is 50 by 25 pixels.
  EXPECT_EQ(rect.ScreenRect(), (Rect{{440, 885}, {540, 935}}));

  world.screen = {.size = {1440, 1920}, .insets = {0, 0, 0, 80}};
  corner.SetLocalEuler({0, 0, 90});
  corner.SetLocalScale(Vec3(2));
  // The inset takes 80 off the top, and a unit is one pixel on this screen, so the centre is
  // (1340, 1740). The point (10, 0) turns to (0, 10) and doubles to 20 up, giving 1760.
  EXPECT_TRUE(Near(Vec3(rect.ToScreen({10, 0}), 0), {1340, 1760, 0}));

  UiRect& inner = AddRect(corner, "inner", At({5, 5}, {10, 10})).Get<UiRect>();
  // The parent is turned and scaled, so both have to be undone to find the local position.
  inner.SetScreenPosition({300, 200});
  EXPECT_TRUE(Near(Vec3(inner.ScreenCenter(), 0), {300, 200, 0}, 0.01f));
}

TEST_F(Interface, AButtonClicksOnlyWhenUsableAndReleasedOnIt) {
  Button& button = AddButton(canvas, At({0, 0}, {200, 200}));
  Tap(middle);
  EXPECT_EQ(clicks, 1);
  // The button covers 220 to 320 by 430 to 530 pixels, so this release is off it and must not
  // click.
  Drag(middle, {10, 10}, 3);
  button.usable = false;
  Tap(middle);
  // A button that can't be used still takes the touch; bare screen does not.
  EXPECT_TRUE(world.pointer.Claimed());
  Tap({10, 10});
  EXPECT_FALSE(world.pointer.Claimed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, TheTopmostElementTakesTheTouchAndAFadingOneSwallowsIt) {
  Object& window = AddRect(AddCanvas(5), "window");
  UiGroup& group = window.Add<UiGroup>();
  Button& upper = AddButton(window, Inset());
  Button& lower = AddButton(AddCanvas(1), Inset());
  const UiInput& input = world.Use<UiInput>();
  EXPECT_EQ(input.ElementAt(middle), &upper);

  // Slightly faded, the window neither clicks nor lets the touch through to the button below. At
  // zero it no longer counts.
  group.color.a = 0.9f;
  Tap(middle);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(world.pointer.Claimed());

  group.color.a = 0;
  EXPECT_EQ(input.ElementAt(middle), &lower);
}

TEST_F(Interface, AHandlerMayThrowOrDestroyItsButton) {
  Button& button = AddButton(canvas, Inset());
  button.clicked.connect([&] {
    button.Owner().Destroy();
    throw std::runtime_error("broken handler");
  });
  Tap(middle);
  // The button is gone by now, so this tap finds nothing and the count stays at 1.
  Tap(middle);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(Interface, TogglesSlidersAndLinksReportThePlayersTouch) {
  Object& box = AddRect(canvas, "toggle", At({0, 400}, {200, 100}));
  Object& on = AddRect(box, "On");
  box.Add<Toggle>().changed.connect([this](Toggle& toggle) { clicks += toggle.IsOn(); });
  Tap({270, 680});
  EXPECT_TRUE(on.Active());
  EXPECT_EQ(clicks, 1);

  Object& bar = AddRect(canvas, "slider", At({0, 0}, {400, 100}));
  Image& fill = AddRect(bar, "Fill").Add<Image>();
  bar.Add<Slider>(10, 30).draggable = true;
  Drag(middle, middle + Vec2(50, 0), 2);
  // The bar runs from 170 to 370 pixels and the drag ends at 320, three quarters along: 10 + 0.75
  // * 20 = 25.
  EXPECT_FLOAT_EQ(bar.Get<Slider>().Value(), 25);
  EXPECT_FLOAT_EQ(fill.fill_amount, 0.75f);

  Text& text = AddRect(canvas, "text", At({0, -400}, {900, 200}))
                   .Add<Text>("plain\n<link=a>Terms</link> <link=\"b\">Privacy</link>");
  std::string opened;
  text.link_clicked.connect([&](const std::string& id) { opened += id; });
  Tap(*text.LinkCenter("b"));
  // This hits the first line of the text, which has no link, so the touch is left unclaimed.
  Tap({270, 295});
  EXPECT_EQ(opened, "b");
  EXPECT_FALSE(world.pointer.Claimed());
}

class List : public Interface {
 protected:
  float Offset() const { return list.Content().Position().y; }

  ScrollView& list =
      AddScrollView(canvas, "list", At({0, 0}, {800, 800}), ScrollView::Axis::kVertical, 3000);
  Button& button = AddButton(list.Content().Owner(), Inset());
};

TEST_F(List, ADragFromAButtonScrollsGlidesAndCancelsThePress) {
  Drag(middle, middle + Vec2(0, 100), 10);
  const float released_at = Offset();
  // 100 pixels of drag are 200 units of content.
  EXPECT_GE(released_at, 200);
  RunFor(3);
  EXPECT_GT(Offset(), released_at + 50);
  EXPECT_EQ(clicks, 0);

  Tap({270, 100});  // on the button, but outside the viewport
  EXPECT_EQ(clicks, 0);
  Tap(middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(List, SpringsBackOnlyWhenElasticAndStandsStillWhenDisabled) {
  list.movement = ScrollView::Movement::kUnrestricted;
  list.Content().SetY(5000);
  RunFor(1);
  EXPECT_EQ(Offset(), 5000);
  list.movement = ScrollView::Movement::kElastic;
  RunFor(1);
  // The content is 3000 tall in a viewport of 800, so it can scroll by 2200 at most.
  EXPECT_EQ(Offset(), 2200);

  world.pointer.Move(middle);
  world.pointer.Scroll(1);
  RunFrames(1);
  const float after_wheel = Offset();
  EXPECT_LT(after_wheel, 2200);

  list.SetEnabled(false);
  Drag(middle, middle - Vec2(0, 100), 5);
  EXPECT_EQ(Offset(), after_wheel);
}

}  // namespace
}  // namespace tide
