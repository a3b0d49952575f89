#pragma once

#include "engine/scene/object.h"

namespace tide {

// A sea that covers the screen between two scenes, on a canvas above the game's own. It starts
// closed, and has the clips "anim_ui_cartain_default" (closed), "anim_ui_cartain_open" and
// "anim_ui_cartain_close". It blocks touches unless it is fully open.
Object& AddCurtain(World& world);

}  // namespace tide
