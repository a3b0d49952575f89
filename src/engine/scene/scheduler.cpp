/*
 * Runs coroutines for components, noting where each one paused and waking it once its time and a
 * later frame have come. Entries that lose their owner are skipped and stay listed until Sweep, so
 * a sequence can stop itself while it is executing.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/world.h"

namespace tide {

void Scheduler::Start(Component& owner, Sequence sequence) {
  Running& running = running_.emplace_back(Running{owner, std::move(sequence)});
  // Each awaited task copies this pointer from its caller, so the innermost wait of a chain is the
  // one recorded here.
  running.sequence.handle_.promise().pause = &running.pause;
  running.pause.resume = running.sequence.handle_;
  Resume(running);
}

void Scheduler::StopAllOf(const Component& owner) {
  for (Running& running : running_) {
    if (running.owner == &owner) running.owner = nullptr;
  }
}

void Scheduler::Step() {
  // Frame times are rounded, so 18 frames at 60 a second must still count as 0.3 s.
  constexpr double kSlack = 1e-5;
  for (Running& running : running_) {
    const bool due =
        running.paused_frame < world_.Frame() && running.wake_time <= world_.Time() + kSlack;
    if (due && running.owner) Resume(running);
  }
}

void Scheduler::Sweep() {
  running_.remove_if([](const Running& running) { return !running.owner; });
}

void Scheduler::Resume(Running& running) {
  Component* owner = running.owner.Get();
  if (!owner) return;
  running.pause.resume.resume();
  running.wake_time = world_.Time() + running.pause.seconds;
  running.paused_frame = world_.Frame();
  if (!running.sequence.handle_.done()) return;
  running.owner = nullptr;
  // Rethrows what the sequence threw, if anything, so that Guard can log it.
  owner->Guard([&] { running.sequence.await_resume(); });
}

}  // namespace tide
