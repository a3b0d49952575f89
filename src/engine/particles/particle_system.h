#pragma once

#include <span>

#include "engine/core/random.h"
#include "engine/particles/emitter.h"
#include "engine/render/mesh_renderer.h"

namespace tide {

struct Particle {
  // In the world, or in the object's space when its emitter follows the object.
  Vec3 position{0};
  Vec3 velocity{0};
  Vec3 spin_axis = kUp;
  float spin = 0;
  float size = 1;
  float age = 0;
  float lifetime = 1;
  Color color;
  int emitter = 0;
};

// An effect made of little meshes. It costs nothing while it is not playing. Switching its object
// off ends it and removes its particles.
class ParticleSystem : public MeshSource {
 public:
  explicit ParticleSystem(std::vector<Emitter> emitters) : emitters_(std::move(emitters)) {}

  // Plays from the start whenever its object is switched on.
  bool play_on_enable = false;
  int max_particles = 256;

  // Starts emitting, unless it is hidden. An effect that loops is left to go on as it is.
  void Play();
  // Stops emitting; the particles live out their time.
  void Stop() { emitting_ = false; }
  // Removes the particles.
  void Clear() { particles_.clear(); }
  // While it emits or any particle lives.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  // The live particles, oldest first.
  std::span<const Particle> Particles() const { return particles_; }
  // Replaces them; those past their lifetime and beyond `max_particles` are dropped.
  void SetParticles(std::span<const Particle> particles);

  void Emit(std::vector<MeshInstance>& instances) const override;

 private:
  friend class ParticleScene;

  void OnEnable() override;
  void OnDisable() override;

  void Wake();
  void Sleep();
  void Advance(float seconds);
  void EmitOver(float seconds);
  void Spawn(int emitter_index, int count);
  float Draw(const Spread& spread) { return random_.Float(spread.low, spread.high); }

  std::vector<Emitter> emitters_;
  std::vector<Particle> particles_;
  Random random_{0};
  double time_ = 0;
  bool emitting_ = false;
  RosterSlot step_slot_;
  RosterSlot draw_slot_;
};

}  // namespace tide
