#pragma once

// Things that are stacked. Each stands on its origin; a `kind` is a stage's HaveType.

#include "engine/render/mesh.h"

namespace tide {

// 1.05 by 0.78, 0.4 apart: orange nigiri, a blue tin of mackerel, a salmon steak on a board, a
// catfish sandwich, a rosette of pufferfish, squid skewers, a bowl of crab soup, a lobster tail on
// slate, tuna rolls on a golden tray.
MeshPtr GoodsMesh(int kind);
// The dirty dish that the goods leave; 0.2 apart.
MeshPtr DirtMesh(int kind);
// A take-away box, 1.25 by 0.95; 0.5 apart.
MeshPtr LotMesh(int kind);
// A bundle of notes, 0.52 by 0.96; 0.2 apart.
MeshPtr MoneyMesh();

}  // namespace tide
