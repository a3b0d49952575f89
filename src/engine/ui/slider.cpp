/*
 * Keeps a value within its range and mirrors it in the fill of an optional child bar; dragging
 * maps the finger's x across the rectangle to a value.
 */
#include "engine/ui/slider.h"

namespace tide {

void Slider::SetValue(float value) {
  value_ = value > min_ ? std::min(value, max_) : min_;
  if (Object* bar = Owner().FindChild("Fill")) {
    bar->Get<Image>().fill_amount = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  }
}

void Slider::OnHold(const Touch& touch) {
  const Rect rect = UiFrame::Of(Owner()).rect;
  const float before = value_;
  SetValue(Lerp(min_, max_, (touch.local.x - rect.min.x) / rect.Size().x));
  if (value_ != before) changed.emit(value_);
}

}  // namespace tide
