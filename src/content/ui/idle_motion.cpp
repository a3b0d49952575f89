/*
 * Turns the world's clock into a shift, turn and scale of the drawn frame, with no state of its
 * own.
 */
#include "content/ui/idle_motion.h"

#include "engine/scene/world.h"

namespace tide {

void IdleMotion::AffectLook(UiFrame& frame) const {
  // Whole cycles are dropped before the narrowing to float, so the motion stays smooth at large
  // times. The period must not be 0.
  const auto phase = static_cast<float>(std::fmod(GetWorld().Time() / motion_.period, 1) * 2 * kPi);
  const float wave = std::sin(phase);
  const float angle = motion_.spins ? -phase : Radians(motion_.sway) * wave;
  const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (1 + motion_.pulse * wave);
  const Vec2 offset = motion_.bob * wave + motion_.loop * Vec2(wave, std::sin(2 * phase));
  // The three columns are worked out from the old frame before it is overwritten.
  frame.to_screen = {frame.to_screen * Vec3(right, 0), frame.to_screen * Vec3(-right.y, right.x, 0),
                     frame.ToScreen(offset)};
}

}  // namespace tide
