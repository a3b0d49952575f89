/*
 * Lets the consent decide whether the game-analytics SDK submits events, and starts the SDK.
 */
#pragma once

#include "game/_ZKLauncher/TrackingTools/sdk_privacy_tracking_tool.h"
#include "platform/game_analytics_sdk.h"

namespace tide::ZK::PTT {

// The game-analytics SDK.
class GameAnalyticsPrivacyTrackingTool : public SdkPrivacyTrackingTool {
 public:
  explicit GameAnalyticsPrivacyTrackingTool(const World& world)
      : SdkPrivacyTrackingTool(world, "#ZKL : GameAnalyticeOptIn", "#ZKL : GameAnalyticsOptOut") {}

  Task<> Init(bool isOptIn) override {
    // Submission is set before the start, so the choice is already in place. A refusal still
    // starts the SDK, with submission off.
    Apply(isOptIn);
    co_return world_.Service<GameAnalyticsSdk>().Start();
  }

 private:
  void Switch(bool opt_in) override {
    world_.Service<GameAnalyticsSdk>().SetEventSubmission(opt_in);
  }
};

}  // namespace tide::ZK::PTT
