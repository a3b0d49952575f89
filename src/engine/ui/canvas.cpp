/*
 * Maps a canvas onto the screen and draws its tree of objects. Emit starts at the owner, and
 * DrawTree hands each child a frame derived from its parent's, so the look passes down and
 * children lie on top.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/world.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui_input.h"

namespace tide {
namespace {

void DrawTree(const Object& object, UiFrame frame, Painter& painter) {
  if (frame.Invisible()) return;
  // All elements change the look before any of them draws, whatever their order.
  ForEachElement(object, [&](const UiElement& element) { element.AffectLook(frame); });
  // Only this object's own drawing is skipped, since children may reach outside its rectangle.
  if (!frame.clip || !frame.clip->Intersection(frame.ScreenRect()).Empty()) {
    ForEachElement(object, [&](UiElement& element) {
      painter.BeginOnCanvas(frame);
      element.Guard([&] { element.Draw(painter, frame); });
    });
  }
  for (const auto& child : object.Children()) {
    if (child->Active()) DrawTree(*child, frame.OfChild(*child), painter);
  }
}

}  // namespace

float Canvas::Scale() const {
  // The smaller ratio fits both sides: 1080 x 2400 pixels give 1. The lower bound keeps the
  // division in Frame finite.
  const Vec2 ratio = GetWorld().screen.size / kDesignSize;
  return std::max(std::min(ratio.x, ratio.y), 1e-3f);
}

UiFrame Canvas::Frame() const {
  const float scale = Scale();
  const Vec2 center = GetWorld().screen.size / 2.0f;
  UiFrame frame{.rect = {-center / scale, center / scale},
                .to_screen = {Vec2(scale, 0), Vec2(0, scale), center},
                .canvas_scale = scale};
  ForEachElement(Owner(), [&](const UiElement& element) { element.Affect(frame); });
  return frame;
}

void Canvas::Emit(QuadList& quads) {
  Painter painter(GetWorld(), quads);
  DrawTree(Owner(), Frame(), painter);
}

void Canvas::OnCreate() { GetWorld().Use<UiInput>(); }

}  // namespace tide
