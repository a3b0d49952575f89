#pragma once

#include "game/_ZKLauncher/AppTrackingTransparency/i_att.h"
#include "game/_ZKLauncher/TrackingTools/shared_sdks.h"

namespace tide::ZK::ATT {

// The ads mediation asks for the permission as it starts, and does not tell the answer.
class MaxAtt : public IAtt {
 public:
  explicit MaxAtt(const World& world) : world_(world) {}

  Task<bool> ShowAtt() override {
    co_await StartMediation(world_).Wait();
    co_return false;
  }

 private:
  const World& world_;
};

}  // namespace tide::ZK::ATT
