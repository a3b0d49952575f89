/*
 * Scrolls by moving the content along one axis. While a finger is down, OnHold places the content
 * and measures its speed; after the release OnLateFrame glides on with that speed and eases
 * towards the nearest permitted offset. Restricted defines that range for them, for presses and
 * for the wheel.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/ui_mask.h"

namespace tide {
namespace {

constexpr float kDragThreshold = 24;  // canvas units
constexpr float kWheelStep = 140;
constexpr float kOverdrag = 0.4f;  // how far the list follows a finger past its end
constexpr float kRestSpeed = 10;
constexpr float kSnapSpeed = 200;  // below it a gliding list makes for the nearest stop
// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpring = 14;
constexpr float kFingerSmoothing = 25;

// The share left after this time. Shares multiply, so two steps of 0.01 s decay as much as one of
// 0.02 s.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::StopMovement() { velocity_ = 0; }

void ScrollView::TurnWheel(float notches) {
  const float step = notches * (snap > 0 ? snap : kWheelStep);
  // A positive turn moves towards the start on both axes: up to 0 horizontally, down to 0
  // vertically.
  SetOffset(Restricted(Offset() + (axis_ == 0 ? step : -step)));
  StopMovement();
}

bool ScrollView::IsDrag(const Vec2& pixels) const {
  return std::abs(pixels[axis_]) > kDragThreshold * UiFrame::Of(Owner()).canvas_scale;
}

void ScrollView::OnPress(const Touch& touch) {
  dragging_ = true;
  const float end = Restricted(Offset());
  // Undoes the damping of OnHold, so that a list caught past its end does not jump. With the end
  // at 0 and an offset of 40, the undamped position is 100, and 0.4 of that is 40 again.
  grab_ = end + (Offset() - end) / kOverdrag - touch.local[axis_];
  StopMovement();
}

void ScrollView::OnHold(const Touch& touch) {
  if (!dragging_) return;
  const float wanted = grab_ + touch.local[axis_];
  const float offset = Lerp(Restricted(wanted), wanted, kOverdrag);
  // A frame without elapsed time would divide by zero.
  if (const float seconds = DeltaTime(); seconds > 0) {
    // Blends in the newest speed, so the glide does not hang on a single frame and a finger that
    // rests before lifting lets it fade.
    velocity_ = Lerp((offset - Offset()) / seconds, velocity_, Decay(kFingerSmoothing, seconds));
  }
  SetOffset(offset);
}

void ScrollView::OnLateFrame() {
  if (dragging_) return;
  const float seconds = DeltaTime();
  float offset = Offset() + velocity_ * seconds;
  float rest = Restricted(offset);
  velocity_ *= Decay(rest == offset ? kFriction : kFrictionPastEnd, seconds);
  const bool snaps = snap > 0 && movement == Movement::kElastic;
  if (std::abs(velocity_) < (snaps ? kSnapSpeed : kRestSpeed)) StopMovement();
  // Restricted again, as the nearest multiple may lie past the end.
  if (snaps && velocity_ == 0) rest = Restricted(std::round(rest / snap) * snap);

  // Inside the range, with no stop to reach, rest equals offset and this changes nothing.
  offset = Lerp(rest, offset, Decay(kSpring, seconds));
  // Exponential easing would only creep closer, so the last half unit is jumped.
  if (std::abs(offset - rest) < 0.5f) offset = rest;
  SetOffset(offset);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = Content().Position();
  position[axis_] = offset;
  Content().SetPosition(position);
}

float ScrollView::Restricted(float offset) const {
  if (movement == Movement::kUnrestricted) return offset;
  const Vec2 hidden = Content().LaidOutSize() - Owner().Get<UiRect>("Viewport").LaidOutSize();
  // Content shorter than the viewport has no travel and stays at 0. A length of 1000 in 600 allows
  // 0 to 400 vertically and -400 to 0 horizontally.
  const float travel = std::max(hidden[axis_], 0.0f);
  return axis_ == 0 ? std::clamp(offset, -travel, 0.0f) : std::clamp(offset, 0.0f, travel);
}

ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement,
                          ScrollView::Axis axis, float content_length) {
  Object& list = AddRect(parent, std::move(name), placement);
  Object& viewport = AddRect(list, "Viewport");
  viewport.Add<UiMask>();
  AddRect(viewport, "Content",
          axis == ScrollView::Axis::kVertical ? Placement{Vec2(0),
                                                          {0, content_length},
                                                          Anchor::kTopLeft,
                                                          Anchor::kTopRight,
                                                          Anchor::kTop}
                                              : Placement{Vec2(0),
                                                          {content_length, 0},
                                                          Anchor::kBottomLeft,
                                                          Anchor::kTopLeft,
                                                          Anchor::kLeft});
  return list.Add<ScrollView>(axis);
}

}  // namespace tide
