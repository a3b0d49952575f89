#pragma once

#include "engine/scene/task.h"

namespace tide::ZK::CMP {

// A consent-management platform's own flow.
class ICmp {
 public:
  virtual ~ICmp() = default;

  virtual Task<> ShowCmp() = 0;
  virtual Task<> ShowForExistingUser() = 0;
};

}  // namespace tide::ZK::CMP
