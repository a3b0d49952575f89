#pragma once

#include "engine/render/mesh.h"

namespace tide {

// Points down at its origin; 1.9 tall.
MeshPtr TutorialArrowMesh();
// Lies just above the ground, centred on its origin, and points along +z; 1.4 long.
MeshPtr GuideArrowMesh();

}  // namespace tide
