#pragma once

// A `kind` is a stage's HaveType: clownfish, mackerel, salmon, catfish, pufferfish, squid, crab,
// lobster, tuna.

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace tide {

inline constexpr int kFishKinds = 9;

// About 1.8 long, facing +z, half sunk in water at y = 0. It wiggles by itself.
void BuildSwimmingFish(Object& fish, int kind);
// Lies across x, 1.4 long, and stacks 0.4 apart.
MeshPtr CaughtFishMesh(int kind);

}  // namespace tide
