/*
 * Lists flat renderers and overlays in the world's FlatScene while they are enabled; slot_ serves
 * to take them out again.
 */
#include "engine/render/renderer.h"

#include "engine/scene/world.h"

namespace tide {

void FlatRenderer::OnEnable() { GetWorld().Use<FlatScene>().flats.Add(*this, slot_); }

void FlatRenderer::OnDisable() { GetWorld().Use<FlatScene>().flats.Remove(slot_); }

void Overlay::OnEnable() { GetWorld().Use<FlatScene>().overlays.Add(*this, slot_); }

void Overlay::OnDisable() { GetWorld().Use<FlatScene>().overlays.Remove(slot_); }

}  // namespace tide
