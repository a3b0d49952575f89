/*
 * Builds canvases, windows, cards and ribbons from plain objects and images, and makes the clips
 * that bring a window in and out. Window, card and ribbon hang under the parent they are given and
 * are returned, so that calls nest. The clips fade the UiGroup of the object that plays them and
 * scale a child found by its path, so the name given to the card must match the one given to the
 * clip.
 */
#include "content/ui/window.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_group.h"

namespace tide {
namespace {

constexpr float kFadeTime = 0.12f;
constexpr float kPopTime = 0.3f;
constexpr float kPoppedScale = 0.75f;
// Anything short of opaque stops input, so a closing window does from its very first pose.
constexpr float kNearlyOpaque = 0.99f;
// Bluer than the ink, which would turn sand grey.
constexpr Color kDusk = Rgb(0x0F2A66);
// The dimmer reaches under notches and system bars.
constexpr float kDimmerOverhang = 400;

}  // namespace

Object& AddCanvas(World& world, std::string name, int order) {
  Object& canvas = world.CreateObject(std::move(name));
  canvas.Add<Canvas>(order);
  return canvas;
}

Object& AddWindow(Object& parent, std::string name, float dimming) {
  Object& window = AddRect(parent, std::move(name));
  window.Add<UiGroup>();
  // As a child of the window, the dimmer fades with its group.
  AddImage(window, "dimmer", Inset(-kDimmerOverhang), {}, kDusk.WithAlpha(dimming)).blocks_touches =
      true;
  return window;
}

Object& AddCard(Object& parent, std::string name, const Placement& placement,
                std::string_view title_key, const Color& ribbon) {
  Image& card = AddImage(parent, std::move(name), placement, CardFace());
  card.blocks_touches = true;
  if (!title_key.empty()) {
    // A card 860 wide gets a ribbon of 540, and from a width of 940 on the ribbon stays at 620.
    const Vec2 size(std::min(placement.size.x - 320, 620.0f), 124);
    Object& banner = AddRibbon(card.Owner(), "ribbon", At({0, -4}, size, Anchor::kTop), ribbon);
    AddCaption(banner, "title", Inset(28, kButtonLip + 4, 28, 4), title_key, Outlined(60));
  }
  return card.Owner();
}

Object& AddRibbon(Object& parent, std::string name, const Placement& placement, const Color& tone) {
  Object& ribbon = AddRect(parent, std::move(name), placement);
  const Vec2 tail(placement.size.y * 0.9f);
  // One sprite serves both ends: a scale of -1 on x mirrors it for the left one.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 position(side * tail.x * 0.08f, -tail.y * 0.2f);
    AddImage(ribbon, "tail", At(position, tail, side < 0 ? Anchor::kLeft : Anchor::kRight),
             Sprite::Icon("ribbon_tail"), InShade(tone))
        .Owner()
        .SetLocalScale({side, 1, 1});
  }
  AddImage(ribbon, "band", Inset(), ButtonFace(tone, 28));
  return ribbon;
}

Clip PopIn(const std::string& card) {
  // The fade ends at 0.12 s, before the card swings about a tenth past its way, to 1.025 at some
  // 0.17 s, so the overshoot is seen at full opacity. The alpha starts just above 0 because a
  // group at 0 lets touches by.
  return Clip::Once(kPopTime)
      .Alpha("", {{0, 0.01f}, {kFadeTime, 1}})
      .Scale(card, {{0, kPoppedScale}, {kPopTime, 1, Ease::kOutBack}});
}

Clip PopOut(const std::string& card) {
  return Clip::Once(2 * kFadeTime)
      .Alpha("", {{0, kNearlyOpaque}, {2 * kFadeTime, 0, Ease::kInQuad}})
      .Scale(card, {{0, 1}, {2 * kFadeTime, kPoppedScale, Ease::kInBack}});
}

Animator& AddShowStates(Object& window, Clip show, Clip hide) {
  // Hides the window even before the Animator takes its first pose. The window must already have
  // its UiGroup.
  window.Get<UiGroup>().color.a = 0;
  return window.Add<Animator>()
      .Add("STATE_OFF", Clip::Once(0).Alpha("", {{0, 0}}))
      .Add("STATE_SHOW", std::move(show))
      .Add("STATE_HIDE", std::move(hide));
}

}  // namespace tide
