/*
 * Swaps the renderer's mesh for its reversed form and builds the collider from that same mesh, so
 * that what is seen and what is hit agree.
 */
#include "game/Design_Brimwell/Script/reverse_collider.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace tide::brimwell {

void ReverseCollider::OnFirstFrame() {
  auto* renderer = Owner().Find<MeshRenderer>();
  // Leaving before the removal lets an object without triangles keep its colliders.
  if (!renderer || !renderer->mesh || renderer->mesh->TriangleCount() == 0) return;
  if (removeExistingColliders) {
    while (auto* collider = Owner().Find<Collider>()) Owner().Remove(*collider);
  }
  renderer->mesh = renderer->mesh->Reversed();
  Owner().Add<MeshCollider>(renderer->mesh->Positions(), renderer->mesh->Indices());
}

}  // namespace tide::brimwell
