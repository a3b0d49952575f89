#pragma once

#include "engine/scene/task.h"

namespace tide::ZK::ATT {

// The operating system's own question whether the user may be tracked.
class IAtt {
 public:
  virtual ~IAtt() = default;

  // True when the permission was granted.
  virtual Task<bool> ShowAtt() = 0;
};

}  // namespace tide::ZK::ATT
