/*
 * Vacuumed records the target and the starting point, and OnFrame then does the pulling until the
 * object arrives or its lifetime runs out.
 */
#include "game/Design_Brimwell/Script/dust.h"

#include <utility>

namespace tide::brimwell {
namespace {

constexpr float kArriveDistance = 0.1f;

}  // namespace

void Vacuumable::Vacuumed(Object& target, float time) {
  if (std::exchange(_vacuumed, true)) return;
  _target = target;
  _startPosition = Owner().Position();
  _vacuumTime = time;
}

void Vacuumable::OnFrame() {
  if (!_vacuumed || !_target) return;
  const Vec3 center = _target->Position();
  if (Distance(Owner().Position(), center) < kArriveDistance) return Owner().Destroy();

  OnDrawnIn();
  if (!std::exchange(doomed_, true)) Delay(lifetime_, [this] { Owner().Destroy(); });
  // A time of 0 skips the division and counts as complete.
  _progress = _vacuumTime > 0 ? _progress + DeltaTime() / _vacuumTime : 1;
  // The cube makes the start slow: at half the time, 0.125 of the way is done. The target's
  // position is read anew each frame, so a moving target is still met.
  Owner().SetPosition(Lerp(_startPosition, center, Clamp01(_progress * _progress * _progress)));
}

void Dust2::OnDrawnIn() { Owner().SetLocalScale(Owner().LocalScale() - speed * DeltaTime()); }

}  // namespace tide::brimwell
