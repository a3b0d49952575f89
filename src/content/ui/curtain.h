#pragma once

#include "engine/core/color.h"

#include "engine/scene/object.h"

namespace tide {

// A sea that covers the screen between two scenes, on a canvas above the game's own. It starts
// closed, and has the clips "anim_ui_cartain_default" (closed), "anim_ui_cartain_open" and
// "anim_ui_cartain_close". It blocks touches unless it is fully open.
Object& AddCurtain(World& world);

// A row of swaying waves, `height` above the top edge of `sea`.
void AddCrest(Object& sea, const Color& color, float height, float period);

}  // namespace tide
