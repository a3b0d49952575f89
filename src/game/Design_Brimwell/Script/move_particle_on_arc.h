#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace tide::brimwell {

// Particles that come near the player hop to a target, rest there, and fly to the top right corner
// of the screen. Their emitter must leave them in the world, not follow its object.
class MoveParticleOnArc : public Component {
 public:
  Ref<ParticleSystem> particleSystem;
  Ref<Object> player;
  Ref<Object> targetObject;
  Ref<Camera> mainCamera;
  std::vector<Particle> particles;
  float proximityThreshold = 1;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Sequence Fly(std::size_t slot, Particle particle, Vec3 corner);
  Sequence FlyLeg(std::size_t slot, Particle particle, Vec3 end, float height);
  void WriteBack(std::size_t slot, Particle particle, const Vec3& position);
};

}  // namespace tide::brimwell
