/*
 * Passes its picture, rectangle and colour to the painter.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace tide {

void Image::Draw(Painter& painter, const UiFrame& frame) {
  painter.DrawPicture(*this, frame.rect, color);
}

}  // namespace tide
