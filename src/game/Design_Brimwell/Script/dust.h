#pragma once

#include "engine/scene/object.h"

namespace tide::brimwell {

// Something that is drawn into a target, ever faster, and then destroyed.
class Vacuumable : public Component {
 public:
  bool _vacuumed = false;
  Ref<Object> _target;
  float _vacuumTime = 0;
  Vec3 _startPosition{0};
  float _progress = 0;

  // Only the first call counts. With a `time` of 0 it arrives at once.
  void Vacuumed(Object& target, float time);

 protected:
  // It is gone this long after it began to move, whether it has arrived or not.
  explicit Vacuumable(float lifetime) : lifetime_(lifetime) {}

 private:
  void OnFrame() override;
  virtual void OnDrawnIn() {}

  float lifetime_;
  bool doomed_ = false;
};

// What a VacuumCenter draws in.
class Dust : public Vacuumable {
 public:
  Dust() : Vacuumable(0.3f) {}
};

// Shrinks on its way. A VacuumCenter leaves it alone.
class Dust2 : public Vacuumable {
 public:
  Dust2() : Vacuumable(0.2f) {}

  // The scale that it loses each second.
  Vec3 speed{2};

 private:
  void OnDrawnIn() override;
};

}  // namespace tide::brimwell
