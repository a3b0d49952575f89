/*
 * Follows one touch from its press to a release or cancel. Step handles the wheel, press, hold and
 * release in that order, so a new press also gets a hold in the same frame. Between frames
 * touched_ refers to the element that has the touch, and list_ to a scroll view around it that may
 * take the touch over. The search for an element goes through the canvases from the highest order
 * down, and through each tree from the front to the back.
 */
#include "engine/ui/ui_input.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace tide {
namespace {

struct Hit {
  UiElement* element = nullptr;
  bool ignored = false;
};

// Children are asked before their object, and the last child first, since it lies on top. A child
// that reaches outside its parent can still be hit, because only an invisible frame ends the
// search of a branch. The flag `ignored` means something only when an element was found.
Hit HitInTree(const Object& object, const UiFrame& frame, const Vec2& pixel) {
  if (frame.Invisible()) return {};
  const auto& children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->Active()) continue;
    if (const Hit hit = HitInTree(**child, frame.OfChild(**child), pixel); hit.element) return hit;
  }
  Hit hit{.ignored = frame.ignores_touches};
  if (!frame.Covers(pixel)) return hit;
  ForEachElement(object, [&](UiElement& element) {
    if (element.TakesTouch(frame.ToLocal(pixel))) hit.element = &element;
  });
  return hit;
}

Hit HitOnScreen(World& world, const Vec2& pixel) {
  std::vector<Canvas*> canvases;
  world.Use<FlatScene>().overlays.ForEach([&](Overlay& overlay) {
    if (auto* canvas = dynamic_cast<Canvas*>(&overlay)) canvases.push_back(canvas);
  });
  // Read backwards, the stable sort puts the later of two canvases with equal order in front.
  std::ranges::stable_sort(canvases, {}, &Canvas::order);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const Hit hit = HitInTree((*canvas)->Owner(), (*canvas)->Frame(), pixel);
    if (hit.element) return hit;
  }
  return {};
}

ScrollView* ListAround(const UiElement* element) {
  ScrollView* list = element ? element->Owner().FindInParents<ScrollView>() : nullptr;
  return list && list->Running() ? list : nullptr;
}

}  // namespace

UiElement* UiInput::ElementAt(const Vec2& pixel) const {
  const Hit hit = HitOnScreen(world_, pixel);
  return hit.ignored ? nullptr : hit.element;
}

bool UiInput::Blocks(const Vec2& pixel) const { return HitOnScreen(world_, pixel).element; }

void UiInput::Step(Phase phase) {
  if (phase != Phase::kInput) return;
  const Pointer& pointer = world_.pointer;
  if (pointer.Wheel() != 0) TurnWheel();
  if (pointer.Pressed()) Press();
  // An element that stopped running since the last frame gets a cancel in place of its hold or
  // release. The reference is cleared before OnCancel runs.
  if (touched_ && !touched_->Running()) std::exchange(touched_, nullptr)->OnCancel();
  if (!touched_) return;
  Hold();
  if (pointer.Released()) Release();
}

void UiInput::Press() {
  press_pixel_ = world_.pointer.Position();
  const Hit hit = HitOnScreen(world_, press_pixel_);
  // The claim comes before `ignored` is looked at, so a fading window also keeps the press from
  // the world.
  if (hit.element) world_.pointer.Claim();
  touched_ = hit.ignored ? nullptr : hit.element;
  list_ = ListAround(touched_.Get());
  if (list_) list_->StopMovement();
  if (touched_) touched_->Guard([this] { touched_->OnPress(TouchOn(*touched_)); });
}

void UiInput::Hold() {
  const bool dragged =
      list_ && list_->Running() && list_->IsDrag(world_.pointer.Position() - press_pixel_);
  // The list is pressed at the original point and then held at the current one below, so it sees
  // the whole distance dragged so far.
  if (dragged && touched_.Get() != list_.Get()) {
    touched_->OnCancel();
    touched_ = list_.Get();
    list_->OnPress({press_pixel_, UiFrame::Of(list_->Owner()).ToLocal(press_pixel_)});
  }
  touched_->Guard([this] { touched_->OnHold(TouchOn(*touched_)); });
}

void UiInput::Release() {
  UiElement* element = std::exchange(touched_, nullptr).Get();
  if (!element) return;
  // Another element now on top, or a group that has begun to fade, makes this false even when the
  // finger has not moved.
  const bool inside = ElementAt(world_.pointer.Position()) == element;
  element->Guard([&] { element->OnRelease(TouchOn(*element), inside); });
}

void UiInput::TurnWheel() {
  ScrollView* list = ListAround(ElementAt(world_.pointer.Position()));
  if (list) list->TurnWheel(world_.pointer.Wheel());
}

Touch UiInput::TouchOn(const UiElement& element) const {
  const Vec2& pixel = world_.pointer.Position();
  return {pixel, UiFrame::Of(element.Owner()).ToLocal(pixel)};
}

}  // namespace tide
