#pragma once

// The bodies of the facilities. Each is centred on its origin, with the customers at -z. They are
// built anew on each call, so share one mesh among things that are alike.

#include "content/models/theme.h"
#include "engine/render/mesh.h"

namespace tide {

// 6 by 1.6 with the top at 1.2; the till is on the +x half and goods go at x = -2.
MeshPtr CounterMesh(const Theme& theme);
MeshPtr DriveThruMesh(const Theme& theme);

// 7 by 1.8 with the top at 1.1; goods go at x = -2.6, lots at x = 2.6, the open box is between.
MeshPtr PackingBenchMesh(const Theme& theme);
// Where goods lie in the open box.
inline const Vec3 kPackingBoxPlaces[] = {
    {-0.55f, 1.16f, 0.4f}, {0.55f, 1.16f, 0.4f}, {-0.55f, 1.16f, -0.4f}, {0.55f, 1.16f, -0.4f}};

// 3 by 2.6. Its hopper's mouth is at y = 2.6 over the origin, its outlet on the +x side.
MeshPtr MachineMesh(const Theme& theme);
// 2.6 by 2 with the top at 0.8; two piles go at x = -0.6 and 0.6.
MeshPtr MachineTrayMesh(const Theme& theme);

// Radius 1.1 with the top at 1.1.
MeshPtr TableMesh(const Theme& theme);
// For someone facing +z; the seat is at 0.6.
MeshPtr ChairMesh(const Theme& theme);
// Radius 0.8 with the mouth at 1.6.
MeshPtr DustBinMesh(const Theme& theme);

// 3.6 by 1.6, with a chair behind it on which the officer sits, facing -z.
MeshPtr OfficeDeskMesh(const Theme& theme);
inline const Vec3 kOfficerSeat{0, 0, 1.3f};
// A rug of 6 by 5 for the desk to stand on, with furniture in its far corners. `variant` is 0 or 1.
MeshPtr OfficeDecorationMesh(const Theme& theme, int variant);

// Posts at x = -2.4 and 2.4, and a mat between them.
MeshPtr GateMesh(const Theme& theme);
// Hinged at its origin, and reaches 2.2 along +x. Both faces are alike.
MeshPtr DoorWingMesh(const Theme& theme);
// 3 by 2.
MeshPtr BaitHutMesh(const Theme& theme);
// 2 long, along x.
MeshPtr BarrierMesh();

}  // namespace tide
