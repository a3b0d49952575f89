#pragma once

#include "game/_ZKLauncher/ConsentManagementPlatform/i_cmp.h"
#include "game/_ZKLauncher/TrackingTools/shared_sdks.h"

namespace tide::ZK::CMP {

// The consent flow of the ads mediation, which runs it as part of its start.
class MaxCmp : public ICmp {
 public:
  explicit MaxCmp(const World& world) : world_(world) {}

  Task<> ShowCmp() override {
    if (world_.Service<AdMediationSdk>().Started()) co_return;
    co_await StartMediation(world_).Wait();
  }

  Task<> ShowForExistingUser() override {
    const WaitFlag ended;
    world_.Service<AdMediationSdk>().ShowConsentFlowAgain(ended.Setter());
    co_await ended.Wait();
  }

 private:
  const World& world_;
};

}  // namespace tide::ZK::CMP
