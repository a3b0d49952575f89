#pragma once

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/math.h"

namespace tide {

class Component;
class Object;

// A handle to a sequence of moves, which starts by itself and ends with its owner:
//
//   Tween(*this).Jump(item, end, 3, 0.35f).Join().Rotate(item, facing, 0.35f).OnComplete(...);
//
// Each step follows the ones before it, and starts from wherever its object then is. Handles may
// be copied and dropped; every call on an empty handle or a finished tween does nothing.
class Tween {
 public:
  static constexpr Ease kDefaultEase = Ease::kOutQuad;

  Tween() = default;
  explicit Tween(Component& owner);

  Tween& Move(Object& object, const Vec3& end, float seconds, Ease ease = kDefaultEase);
  Tween& Rotate(Object& object, const Quat& end, float seconds, Ease ease = kDefaultEase);
  Tween& RotateLocal(Object& object, const Quat& end, float seconds, Ease ease = kDefaultEase);
  // One hop that rises `height` above the straight way; the easing is that of the way.
  Tween& Jump(Object& object, const Vec3& end, float height, float seconds,
              Ease ease = kDefaultEase);
  Tween& JumpLocal(Object& object, const Vec3& end, float height, float seconds,
                   Ease ease = kDefaultEase);
  Tween& Wait(float seconds);
  // The next step starts together with the last one instead of after it.
  Tween& Join();

  // Moves towards `end`, in the world, at `speed` units a second, and stays with it until the
  // tween is killed. SetEnd, typically called from OnStep, moves the end.
  Tween& Chase(Object& object, const Vec3& end, float speed);
  void SetEnd(const Vec3& end);

  // After every frame's moves.
  Tween& OnStep(std::function<void()> call);
  // Once the last step has ended; never for a killed tween.
  Tween& OnComplete(std::function<void()> call);

  // Stops where it is.
  void Kill();
  bool Active() const;

 private:
  class Stepper;
  struct Step;
  struct Timeline;

  Tween& Append(float seconds, Step step);

  std::weak_ptr<Timeline> timeline_;
};

}  // namespace tide
