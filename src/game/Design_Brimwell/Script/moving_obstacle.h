#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace tide::brimwell {

// Patrols, and dodges the object named "Player". Once it has dodged, only a trigger tagged "Wall"
// sends it back on patrol.
class MovingObstacle : public Component {
 public:
  float moveDistance = 5;
  float waitTime = 1;
  float moveSpeed = 5;
  float playerDetectionDistance = 3;
  bool isMoving = false;
  bool isCooldown = false;
  bool isPlayerInRange = false;
  Vec3 startPosition{0};
  Vec3 endPosition{0};
  Ref<Object> player;
  Ref<Animator> animator;

  // Comes `waitTime` after a cool-down began, and ends it.
  void StartCooldown();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void WatchPlayer();
  void Advance();
  void SetOff(const Vec3& end);
  void CoolDown();
  void ShowMoving(bool moving);
  Vec3 PatrolEnd() const;
  Vec3 FaceAwayFromPlayer();
};

}  // namespace tide::brimwell
