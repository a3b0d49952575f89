#include "engine/ui/world_text.h"

#include "engine/ui/painter.h"

namespace tide {

float WorldText::Radius() const {
  // Generous, so that culling never has to lay the text out.
  return std::max(glm::length(box), Style().size * static_cast<float>(GetText().size()));
}

void WorldText::Emit(QuadList& quads, float pixels_per_unit) {
  Painter painter(GetWorld(), quads);
  painter.BeginInWorld(Owner(), pixels_per_unit);
  painter.DrawText(LaidOut(GetWorld(), box), Style(), Vec2(0), color);
}

}  // namespace tide
