#pragma once

// How the kit waits: by looking ten times a second, never by blocking.

#include <atomic>
#include <functional>
#include <memory>

#include "engine/scene/task.h"

namespace tide::ZK {

inline Task<> PollUntil(std::function<bool()> done) {
  constexpr float kPollSeconds = 0.1f;
  while (!done()) co_await Seconds(kPollSeconds);
}

// A flag for an SDK's callback to set, from any thread and even after the wait has ended.
class WaitFlag {
 public:
  std::function<void()> Setter() const {
    return [set = set_] { *set = true; };
  }
  Task<> Wait() const {
    return PollUntil([set = set_] { return set->load(); });
  }

 private:
  std::shared_ptr<std::atomic<bool>> set_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace tide::ZK
