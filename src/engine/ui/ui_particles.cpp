/*
 * Enabling draws a new random set of particles and notes the time. Draw then works out each place
 * from the age alone, so no state advances between frames and a skipped frame does no harm. A run
 * lasts at most 0.3 + 0.35 + 0.5 = 1.15 seconds.
 */
#include "engine/ui/ui_particles.h"

#include "engine/scene/world.h"
#include "engine/ui/painter.h"

namespace tide {
namespace {

constexpr float kBurstTime = 0.3f;
constexpr float kLongestDelay = 0.35f;
constexpr float kFlightTime = 0.5f;
constexpr float kArrivalScale = 0.6f;
constexpr float kLargestTilt = 0.6f;  // radians

}  // namespace

bool UiParticles::Playing() const {
  return Running() && GetWorld().Time() - start_time_ < kBurstTime + kLongestDelay + kFlightTime;
}

void UiParticles::Draw(Painter& painter, const UiFrame& frame) {
  if (!Playing() || !target) return;
  const auto age = static_cast<float>(GetWorld().Time() - start_time_);
  // Fast at first, then slowing: halfway through the burst this is 1 - 0.125 = 0.875.
  const float burst = 1 - std::pow(1 - Clamp01(age / kBurstTime), 3.0f);
  // Worked out in every draw, so the icons follow a target that moves.
  const Vec2 goal = frame.ToLocal(target->ScreenCenter());
  const Picture picture(sprite);
  for (const Particle& particle : particles_) {
    // With a delay of 0.2 the flight starts at 0.5 seconds and ends at 1.0, after which the icon
    // is skipped.
    const float flight = Clamp01((age - kBurstTime - particle.delay) / kFlightTime);
    if (flight >= 1) continue;
    const float tilt = particle.spin * (1 - flight);
    // The length of this vector is the icon's scale, so icons grow from nothing during the burst.
    const Vec2 right = Vec2(std::cos(tilt), std::sin(tilt)) * Lerp(burst, kArrivalScale, flight);
    UiFrame own = frame;
    own.to_screen = {frame.to_screen * Vec3(right, 0), frame.to_screen * Vec3(-right.y, right.x, 0),
                     frame.ToScreen(Lerp(particle.burst * burst, goal, flight * flight))};
    painter.BeginOnCanvas(own);
    painter.DrawPicture(picture, {Vec2(-size / 2), Vec2(size / 2)}, kWhite);
  }
}

void UiParticles::OnEnable() {
  start_time_ = GetWorld().Time();
  particles_.clear();
  for (int i = 0; i < count; ++i) {
    // Each icon gets a random angle within its own slice, 30 degrees wide for 12 icons, so they
    // cannot all bunch on one side.
    const float angle = 2 * kPi * (i + random_.Float(0, 1)) / count;
    particles_.push_back({Vec2(std::cos(angle), std::sin(angle)) * spread * random_.Float(0.3f, 1),
                          random_.Float(0, kLongestDelay),
                          random_.Float(-kLargestTilt, kLargestTilt)});
  }
}

}  // namespace tide
