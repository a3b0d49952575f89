/*
 * Switches the engine's analytics by replacing its whole settings object in one assignment.
 */
#pragma once

#include "game/_ZKLauncher/TrackingTools/sdk_privacy_tracking_tool.h"
#include "platform/engine_analytics.h"

namespace tide::ZK::PTT {

// The engine's own analytics service.
class EngineAnalyticsPrivacyTrackingTool : public SdkPrivacyTrackingTool {
 public:
  explicit EngineAnalyticsPrivacyTrackingTool(const World& world)
      : SdkPrivacyTrackingTool(world, "#ZKL : EngineAnalyticsOptIn",
                               "#ZKL : EngineAnalyticsOptOut") {}

 private:
  void Switch(bool opt_in) override {
    // The tracking limit runs opposite to the other three: an opt-out sets it to true and them to
    // false. A setting not named here would fall back to its default on each switch.
    world_.Service<EngineAnalytics>() = {.enabled = opt_in,
                                         .device_statistics = opt_in,
                                         .limit_user_tracking = !opt_in,
                                         .initialize_on_startup = opt_in};
  }
};

}  // namespace tide::ZK::PTT
