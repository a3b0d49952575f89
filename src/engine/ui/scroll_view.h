#pragma once

#include "engine/ui/ui_element.h"
#include "engine/ui/ui_rect.h"

namespace tide {

// A list that scrolls along one axis by moving its child "Viewport/Content", whose local position
// may also be set freely. SetEnabled(false) holds the list still.
class ScrollView : public UiElement {
 public:
  enum class Axis { kHorizontal, kVertical };
  // An elastic list springs back to its ends; an unrestricted one stays wherever it is put.
  enum class Movement { kElastic, kUnrestricted };

  explicit ScrollView(Axis axis) : axis_(axis == Axis::kHorizontal ? 0 : 1) {}

  Movement movement = Movement::kElastic;
  // Above 0, an elastic list comes to rest at a multiple of this.
  float snap = 0;

  UiRect& Content() const { return Owner().Get<UiRect>("Viewport/Content"); }
  // Ends the glide that follows a drag.
  void StopMovement();
  void TurnWheel(float notches);
  // Whether a finger that has moved by this many pixels means to scroll.
  bool IsDrag(const Vec2& pixels) const;

  bool TakesTouch(const Vec2& /*local*/) override { return true; }
  void OnPress(const Touch& touch) override;
  void OnHold(const Touch& touch) override;
  void OnRelease(const Touch& /*touch*/, bool /*inside*/) override { dragging_ = false; }
  void OnCancel() override { dragging_ = false; }

 private:
  void OnLateFrame() override;
  void OnDisable() override;

  float Offset() const { return Content().Position()[axis_]; }
  void SetOffset(float offset);
  // The nearest offset at which the list may lie.
  float Restricted(float offset) const;

  int axis_;
  bool dragging_ = false;
  float grab_ = 0;  // the offset less the finger's position, as it was at the press
  float velocity_ = 0;
};

// A new child with a ScrollView, its clipping "Viewport" and a "Content" of this length. At the
// position 0 the content starts at the top or the left; scrolling raises y or lowers x.
ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement,
                          ScrollView::Axis axis, float content_length);

}  // namespace tide
