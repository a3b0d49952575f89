#pragma once

#include "game/_ZKLauncher/TrackingTools/sdk_privacy_tracking_tool.h"

namespace tide::ZK::PTT {

// The header-bidding SDK. It has no switch: the consent travels in each bid request.
class ApsPrivacyTrackingTool : public SdkPrivacyTrackingTool {
 public:
  explicit ApsPrivacyTrackingTool(const World& world)
      : SdkPrivacyTrackingTool(world, "#ZKL : ApsOptIn", "#ZKL : ApsOptOut") {}

 private:
  void Switch(bool /*opt_in*/) override {}
};

}  // namespace tide::ZK::PTT
