#include "engine/render/mesh_renderer.h"

#include "engine/scene/world.h"

namespace tide {

void MeshRenderer::Emit(std::vector<MeshInstance>& instances) const {
  if (!mesh) return;
  // Wrapped while still a double, or the waves would stutter after some hours.
  const auto time = static_cast<float>(std::fmod(GetWorld().Time() * wave_speed, 2 * kPi));
  instances.push_back({*mesh, Owner().Matrix(), color, casts_shadow, time + wave_phase});
}

void MeshRenderer::OnEnable() { GetWorld().Use<MeshScene>().sources.Add(*this, slot_); }

void MeshRenderer::OnDisable() { GetWorld().Use<MeshScene>().sources.Remove(slot_); }

}  // namespace tide
