#pragma once

#include <sigc++/trackable.h>

#include <exception>
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/roster.h"
#include "engine/scene/task.h"

namespace tide {

class Collider;
class Object;
class Random;
class World;

// A behaviour on an Object, made by Object::Add. The constructor only stores its arguments; the
// owner and the world are there from OnCreate on. Slots made with sigc::mem_fun or
// sigc::track_obj are disconnected when the component is destroyed.
class Component : public Referable, public sigc::trackable {
 public:
  virtual ~Component() = default;

  Object& Owner() const { return *owner_; }
  World& GetWorld() const { return *world_; }

  // A component runs while it is enabled and its object is active in the tree.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  bool Running() const { return running_; }

  // Sequences and delayed calls go on while the object is hidden, and end with the component.
  void Start(Sequence sequence);
  void Delay(float seconds, std::function<void()> call);
  void StopSequences();

  // Runs `step`. What it throws is caught here, and logged once with the object's path.
  template <class Step>
  void Guard(Step&& step) {
    try {
      step();
    } catch (const std::exception& failure) {
      ReportFailure(failure);
    }
  }

  // Sent by the physics to the running components of both objects that touch.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerLeave(Collider& /*other*/) {}
  virtual void OnContactBegin(Collider& /*other*/) {}
  virtual void OnContactEnd(Collider& /*other*/) {}

 protected:
  float DeltaTime() const;
  Random& Rng() const;

 private:
  friend class Object;
  friend class World;

  // Once the whole template or scene is built and wired, whether the object is active or not.
  virtual void OnCreate() {}
  // Whenever Running() turns true or false; OnDisable also comes before OnDestroy.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // At the start of the first frame in which the component runs.
  virtual void OnFirstFrame() {}
  // Every frame after that. A component that overrides neither is never visited again.
  virtual void OnFrame() { wants_frame_ = false; }
  virtual void OnLateFrame() { wants_late_frame_ = false; }
  virtual void OnDestroy() {}
  virtual void OnSuspend() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

  void UpdateRunning();
  void End();
  void ReportFailure(const std::exception& failure);

  Object* owner_ = nullptr;
  World* world_ = nullptr;
  RosterSlot first_frame_slot_;
  RosterSlot frame_slot_;
  RosterSlot late_frame_slot_;
  std::size_t last_failure_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool had_first_frame_ = false;
  bool wants_frame_ = true;
  bool wants_late_frame_ = true;
};

}  // namespace tide
