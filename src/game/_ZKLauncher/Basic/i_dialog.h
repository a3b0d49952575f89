#pragma once

#include <string>

#include "engine/scene/task.h"

namespace tide::ZK::ZKL {

// What the root of a consent dialog's template must carry.
class IDialog {
 public:
  virtual void SetText(const std::string& messageText, const std::string& developerText) = 0;
  // True when the user agreed.
  virtual Task<bool> WaitConsent() = 0;

 protected:
  ~IDialog() = default;
};

}  // namespace tide::ZK::ZKL
