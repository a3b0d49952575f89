/*
 * Runs effects made of mesh particles. Play seeds the random numbers and spawns the bursts, and
 * Wake puts the system on two rosters, one for stepping and one for drawing. Advance then moves
 * and ages the particles, removes the dead, spawns what has fallen due, and calls Sleep once
 * nothing is left to do. Emit turns the live particles into mesh instances.
 */
#include "engine/particles/particle_system.h"

#include "engine/scene/world.h"

namespace tide {

// Steps the effects that are playing, once everything else has moved.
class ParticleScene : public System {
 public:
  explicit ParticleScene(World& world) : world_(world) {}

  void Step(Phase phase) override {
    if (phase != Phase::kAfterLateFrame) return;
    // Advance can take its own system off this roster through Sleep, so ForEach has to bear
    // removal during the walk.
    playing.ForEach([this](ParticleSystem& system) { system.Advance(world_.DeltaTime()); });
  }

  Roster<ParticleSystem> playing;
  Random seeds{1};

 private:
  World& world_;
};

namespace {

bool Dead(const Particle& particle) { return particle.age >= particle.lifetime; }

}  // namespace

void ParticleSystem::Play() {
  // An effect without loops may be played again while it runs: its clock restarts, and the earlier
  // particles live on beside the new burst.
  if (!Running() || (emitting_ && std::ranges::any_of(emitters_, &Emitter::looping))) return;
  random_ = Random(GetWorld().Use<ParticleScene>().seeds.Next());
  emitting_ = true;
  time_ = 0;
  for (int i = 0; i < std::ssize(emitters_); ++i) Spawn(i, emitters_[i].burst);
  Wake();
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  if (!Running()) return;
  std::vector<Particle> kept;
  for (const Particle& particle : particles) {
    // Emit and Advance index emitters_ without a check, so an unknown index must not get in.
    const bool known = particle.emitter >= 0 && particle.emitter < std::ssize(emitters_);
    if (known && !Dead(particle) && std::ssize(kept) < max_particles) kept.push_back(particle);
  }
  particles_ = std::move(kept);
  Wake();
}

void ParticleSystem::Emit(std::vector<MeshInstance>& instances) const {
  for (const Particle& particle : particles_) {
    const Emitter& emitter = emitters_[particle.emitter];
    if (!emitter.mesh) continue;
    const float life = particle.age / particle.lifetime;
    // With a peak of 0.2, a life of 0.1 is half grown, eased to 0.75 of the way from birth to 1; a
    // life of 0.6 is half waned, eased to 0.25 of the way to death. A peak of 0 starts at full
    // size, without a division by zero.
    const float grown = emitter.peak > 0 ? Clamp01(life / emitter.peak) : 1;
    const float waned = life > emitter.peak ? (life - emitter.peak) / (1 - emitter.peak) : 0;
    const Vec3 scale =
        Lerp(Lerp(emitter.birth, Vec3(1), grown * (2 - grown)), emitter.death, waned * waned);

    Color tint = particle.color * color;
    if (emitter.fades) tint.a *= 1 - waned;
    const Vec3 position = emitter.follows ? Owner().ToWorld(particle.position) : particle.position;
    // A spinning particle is born at an angle of its own, as if it had spun for a second.
    const Quat rotation = AngleAxis(particle.spin * (particle.age + 1), particle.spin_axis);
    instances.push_back({.mesh = *emitter.mesh,
                         .matrix = Compose(position, rotation, scale * particle.size),
                         .tint = tint,
                         .casts_shadow = false});
  }
}

void ParticleSystem::OnEnable() {
  if (play_on_enable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
  Sleep();
}

void ParticleSystem::Wake() {
  GetWorld().Use<ParticleScene>().playing.Add(*this, step_slot_);
  GetWorld().Use<MeshScene>().sources.Add(*this, draw_slot_);
}

void ParticleSystem::Sleep() {
  // One slot answers for both, because Wake and Sleep change them together.
  if (!step_slot_.Listed()) return;
  GetWorld().Use<ParticleScene>().playing.Remove(step_slot_);
  GetWorld().Use<MeshScene>().sources.Remove(draw_slot_);
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : particles_) {
    const Emitter& emitter = emitters_[particle.emitter];
    particle.velocity.y -= emitter.gravity * seconds;
    // Dividing keeps the direction however long the frame: a drag of 4 over 0.5 seconds leaves a
    // third of the speed, where subtracting the share would turn the particle round.
    particle.velocity /= 1 + emitter.drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  // Comes before EmitOver, so that the dead make room under max_particles. The rest stay in order,
  // oldest first.
  std::erase_if(particles_, Dead);
  if (emitting_) EmitOver(seconds);
  if (!IsPlaying()) Sleep();
}

void ParticleSystem::EmitOver(float seconds) {
  emitting_ = false;
  for (int i = 0; i < std::ssize(emitters_); ++i) {
    const Emitter& emitter = emitters_[i];
    // Counts the particles due since the start, so that fractions carry over between steps. At a
    // rate of 10 and steps of 0.03 the totals are 1, 1, 1, 2: one particle comes in the first step
    // and the next in the fourth.
    const auto due_by = [&](double time) {
      return std::ceil(emitter.rate *
                       (emitter.looping ? time : std::min<double>(time, emitter.duration)));
    };
    Spawn(i, static_cast<int>(due_by(time_ + seconds) - due_by(time_)));
    emitting_ |= emitter.looping || time_ + seconds < emitter.duration;
  }
  time_ += seconds;
}

void ParticleSystem::Spawn(int emitter_index, int count) {
  const Emitter& emitter = emitters_[emitter_index];
  for (; count > 0 && std::ssize(particles_) < max_particles; --count) {
    const Vec3 out = Yaw(random_.Float(0, 360)) * kForward;
    const float tilt = Radians(Draw(emitter.angle));
    const Vec3 heading = out * std::sin(tilt) + kUp * std::cos(tilt);
    Particle particle{
        .position = emitter.offset + out * Draw(emitter.radius),
        .velocity = emitter.velocity + heading * Draw(emitter.speed),
        .spin_axis = FromEuler({random_.Float(0, 360), random_.Float(0, 360), 0}) * kForward,
        .spin = Draw(emitter.spin),
        .size = Draw(emitter.size) * Owner().Scale().y,
        .lifetime = Draw(emitter.lifetime),
        .color = emitter.colors[random_.Int(0, emitter.colors.size())],
        .emitter = emitter_index};
    if (!emitter.follows) {
      particle.position = Owner().ToWorld(particle.position);
      // A w of 0 applies the object's rotation and scale to the velocity, but not its position.
      particle.velocity = Owner().Matrix() * Vec4(particle.velocity, 0);
    }
    particles_.push_back(particle);
  }
}

}  // namespace tide
