#pragma once

#include <optional>
#include <string>

#include "engine/scene/task.h"

namespace tide {

// The store's in-app review. Whether the player sees a prompt is the store's decision.
class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;

  // The information that launches one review; nothing on an error.
  virtual Task<std::optional<std::string>> RequestFlow() = 0;
  virtual Task<> LaunchFlow(std::string information) = 0;
};

}  // namespace tide
