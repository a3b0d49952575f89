/*
 * Draws its picture through a short-lived Painter, in a rectangle placed so that the pivot falls
 * on the object's origin.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/ui/painter.h"

namespace tide {

void SpriteRenderer::Emit(QuadList& quads, float pixels_per_unit) {
  Painter painter(GetWorld(), quads);
  painter.BeginInWorld(Owner(), pixels_per_unit);
  painter.DrawPicture(*this, {-size * pivot, size * (1.0f - pivot)}, color);
}

}  // namespace tide
