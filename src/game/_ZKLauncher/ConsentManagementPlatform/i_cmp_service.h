#pragma once

#include <sigc++/signal.h>

#include "engine/scene/task.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/i_cmp_status_checker.h"

namespace tide::ZK::CMP {

using CmpServiceEvent = sigc::signal<void(CmpStatus)>;

class ICmpService {
 public:
  CmpServiceEvent OnShowedForExistingUserEvent;

  // Runs the platform's flow if the user is due one.
  virtual Task<CmpStatus> Initialize() = 0;
  // Returns at once; the event tells how the flow ended.
  virtual void ShowForExistingUser() = 0;

 protected:
  ~ICmpService() = default;
};

}  // namespace tide::ZK::CMP
