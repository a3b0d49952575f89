/*
 * Lights join the world's roster while they are enabled, and a lookup takes the last one visited
 * whose layers share a bit with those asked for.
 */
#include "engine/render/light.h"

#include "engine/scene/world.h"

namespace tide {

void Light::OnEnable() { GetWorld().Use<LightScene>().lights.Add(*this, slot_); }

void Light::OnDisable() { GetWorld().Use<LightScene>().lights.Remove(slot_); }

Lighting LightScene::For(std::uint32_t layers) {
  Lighting lighting;
  lights.ForEach([&](const Light& light) {
    if (light.layers & layers) lighting = light.lighting;
  });
  return lighting;
}

}  // namespace tide
