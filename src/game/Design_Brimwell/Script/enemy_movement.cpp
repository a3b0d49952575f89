/*
 * While the player is nearer than retreatDistance, each frame turns the object away, then moves it
 * along its new heading with a wobble on top. Without a player, or at a distance, it stays as it
 * is.
 */
#include "game/Design_Brimwell/Script/enemy_movement.h"

#include "engine/scene/world.h"
#include "game/Design_Brimwell/Script/tags.h"

namespace tide::brimwell {
namespace {

constexpr double kWobblePace = 10;  // radians a second
constexpr float kWobble = 0.1f;     // units a frame

}  // namespace

void EnemyMovement::OnFirstFrame() { player = GetWorld().FindWithTag(kPlayerTag); }

void EnemyMovement::OnFrame() {
  if (!player) return;
  Object& self = Owner();
  const Vec3 away = self.Position() - player->Position();
  if (glm::length(away) >= retreatDistance) return;

  self.SetRotation(Slerp(self.Rotation(), LookRotation(Flat(away)), turnSpeed * DeltaTime()));
  const auto phase = static_cast<float>(GetWorld().Time() * kWobblePace);
  // Sine to the right and cosine upwards trace a circle across the heading. The offset is not
  // scaled by DeltaTime, so more frames a second mean more wobble.
  const Vec3 wobble = (self.Right() * std::sin(phase) + self.Up() * std::cos(phase)) * kWobble;
  self.SetPosition(self.Position() + self.Forward() * (moveSpeed * DeltaTime()) + wobble);
}

}  // namespace tide::brimwell
