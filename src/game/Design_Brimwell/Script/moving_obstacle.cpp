/*
 * Three flags steer the obstacle. isMoving marks a leg under way, isPlayerInRange is set by a
 * dodge and kept until a wall is met, and isCooldown holds back the next dodge. While at rest,
 * WatchPlayer picks the next leg, and Advance carries it out.
 */
#include "game/Design_Brimwell/Script/moving_obstacle.h"

#include "engine/scene/world.h"
#include "game/Design_Brimwell/Script/tags.h"

namespace tide::brimwell {
namespace {

constexpr float kArriveDistance = 1e-5f;

}  // namespace

void MovingObstacle::StartCooldown() {
  isCooldown = false;
  ShowMoving(false);
}

void MovingObstacle::OnFirstFrame() {
  startPosition = Owner().Position();
  endPosition = PatrolEnd();
  player = GetWorld().Find("Player");
  animator = Owner().Find<Animator>();
  isMoving = false;
}

void MovingObstacle::OnFrame() {
  if (player) WatchPlayer();
  if (isMoving) {
    Advance();
  } else if (isPlayerInRange) {
    if (player) FaceAwayFromPlayer();
  } else if (!isCooldown) {
    Owner().LookAt(endPosition);
  }
}

void MovingObstacle::OnTriggerEnter(Collider& other) {
  if (other.Owner().Tag() != kWallTag) return;
  SetOff(PatrolEnd());
  Owner().LookAt(endPosition - Owner().Forward());
  isPlayerInRange = false;
}

void MovingObstacle::WatchPlayer() {
  // A leg under way is not reconsidered when the player comes near; only a wall replaces it.
  if (isMoving) return;
  const bool near = Distance(player->Position(), Owner().Position()) <= playerDetectionDistance;
  if (near && !isCooldown) {
    SetOff(Owner().Position() + FaceAwayFromPlayer() * moveDistance);
    // Stays true after the player has gone, which keeps the patrol branch below from being taken.
    isPlayerInRange = true;
  } else if (!near && !isPlayerInRange) {
    SetOff(PatrolEnd());
    CoolDown();
  }
}

void MovingObstacle::Advance() {
  Owner().SetPosition(MoveTowards(Owner().Position(), endPosition, moveSpeed * DeltaTime()));
  if (Distance(Owner().Position(), endPosition) >= kArriveDistance) {
    return Owner().LookAt(endPosition);
  }
  isMoving = false;
  // A dodge cools down from its end, whereas a patrol leg began its cool-down as it set off.
  if (isPlayerInRange) CoolDown();
  ShowMoving(false);
}

void MovingObstacle::SetOff(const Vec3& end) {
  endPosition = end;
  isMoving = true;
  ShowMoving(true);
}

void MovingObstacle::CoolDown() {
  isCooldown = true;
  Delay(waitTime, [this] { StartCooldown(); });
}

void MovingObstacle::ShowMoving(bool moving) {
  if (animator) animator->SetBool("isMoving", moving);
}

// Measured from the first position but along the present heading, so turning the object also moves
// the end of its patrol.
Vec3 MovingObstacle::PatrolEnd() const { return startPosition + Owner().Forward() * moveDistance; }

Vec3 MovingObstacle::FaceAwayFromPlayer() {
  const Vec3 away = Flat(Normalized(Owner().Position() - player->Position()));
  Owner().LookAt(Owner().Position() + away);
  return away;
}

}  // namespace tide::brimwell
