#pragma once

#include "game/_ZKLauncher/ConsentManagementPlatform/i_cmp.h"

namespace tide::ZK::CMP {

// For a launcher that has no consent platform.
class EmptyCmp : public ICmp {
 public:
  Task<> ShowCmp() override { co_return; }
  Task<> ShowForExistingUser() override { co_return; }
};

}  // namespace tide::ZK::CMP
