/*
 * Shrinks the frame to its overlap with the screen's safe area, converted to local units.
 */
#include "engine/ui/safe_area.h"

#include "engine/scene/world.h"

namespace tide {

void SafeArea::Affect(UiFrame& frame) const {
  const Rect safe = GetWorld().screen.SafeArea();
  frame.rect = frame.rect.Intersection({frame.ToLocal(safe.min), frame.ToLocal(safe.max)});
}

}  // namespace tide
