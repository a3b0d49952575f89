/*
 * Each frame copies the live particles into a buffer and starts a flight for those near the
 * player. A flight runs over many frames on its own copy of the particle, writing it into its slot
 * and handing the buffer to the emitter each time.
 */
#include "game/Design_Brimwell/Script/move_particle_on_arc.h"

#include <algorithm>

namespace tide::brimwell {
namespace {

constexpr float kArcHeight = 1;
constexpr float kLegSeconds = 0.2f;
constexpr float kRestSeconds = 0.5f;
const Particle kEmptySlot{.lifetime = 0};

}  // namespace

void MoveParticleOnArc::OnFirstFrame() {
  if (particleSystem) particles.assign(particleSystem->max_particles, kEmptySlot);
}

void MoveParticleOnArc::OnFrame() {
  if (!particleSystem || !player || !targetObject || !mainCamera) return;
  const Vec3 corner =
      mainCamera->ScreenToWorld({mainCamera->ViewportSize(), mainCamera->near_clip});
  const std::span<const Particle> live = particleSystem->Particles();
  // The buffer got its size in the first frame, so the smaller count keeps the copy within both
  // ranges.
  const std::size_t count = std::min(live.size(), particles.size());
  // The whole buffer is handed back, so what has died must not linger in it.
  std::fill(std::copy_n(live.begin(), count, particles.begin()), particles.end(), kEmptySlot);

  for (std::size_t slot = 0; slot < count; ++slot) {
    if (Distance(particles[slot].position, player->Position()) <= proximityThreshold) {
      Start(Fly(slot, particles[slot], corner));
    }
  }
}

// The particle is taken by value, because OnFrame refills the buffer while the flight is still
// under way.
Sequence MoveParticleOnArc::Fly(std::size_t slot, Particle particle, Vec3 corner) {
  const Vec3 target = targetObject->Position();
  co_await FlyLeg(slot, particle, target, kArcHeight);
  co_await Seconds(kRestSeconds);
  // FlyLeg moved only its own copy, so the second leg has to be given its starting point here.
  particle.position = target;
  co_await FlyLeg(slot, particle, corner, 0);
}

Sequence MoveParticleOnArc::FlyLeg(std::size_t slot, Particle particle, Vec3 end, float height) {
  for (float time = 0; time < kLegSeconds; time += DeltaTime()) {
    const float way = time / kLegSeconds;
    // Half a sine wave: at 0.1 s of the 0.2 s leg, `way` is 0.5 and the rise is the full height. A
    // height of 0 gives a straight line.
    const Vec3 rise = kUp * (std::sin(way * kPi) * height);
    WriteBack(slot, particle, Lerp(particle.position, end, way) + rise);
    co_await NextFrame();
  }
  // The loop ends before `way` reaches 1, so this puts the particle exactly on the end.
  WriteBack(slot, particle, end);
}

void MoveParticleOnArc::WriteBack(std::size_t slot, Particle particle, const Vec3& position) {
  particle.position = position;
  particles[slot] = particle;
  if (particleSystem) particleSystem->SetParticles(particles);
}

}  // namespace tide::brimwell
