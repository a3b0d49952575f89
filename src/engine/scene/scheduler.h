#pragma once

#include <cstdint>
#include <list>

#include "engine/core/ref.h"
#include "engine/scene/task.h"

namespace tide {

class Component;
class World;

// Runs the world's timed sequences, oldest first. Components reach it through Start and Delay.
class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}

  // Runs `sequence` up to its first wait, and on from there for as long as `owner` lives.
  void Start(Component& owner, Sequence sequence);
  void StopAllOf(const Component& owner);
  void Step();
  // Frees the sequences that have ended or lost their owner.
  void Sweep();

 private:
  struct Running {
    Ref<Component> owner;
    Sequence sequence;
    Pause pause;
    double wake_time = 0;
    std::int64_t paused_frame = 0;
  };

  void Resume(Running& running);

  World& world_;
  std::list<Running> running_;
};

}  // namespace tide
