#pragma once

#include "content/ui/window.h"

namespace tide {

// Turns `root` into a canvas with a question that pops up on it, over all that has a lower
// `order`. Gives the card, "Window/base", which has an "icon" and a "message" to fill.
Object& BuildDialog(Object& root, int order, std::string_view title_key, std::string_view icon);

// The room for a button at the foot of that card.
enum class DialogSlot { kLeft, kMiddle, kRight };
Placement DialogButtonPlace(DialogSlot slot);

}  // namespace tide
