/*
 * Passes the consent to the attribution SDK, then connects it and subscribes to ad impressions.
 */
#pragma once

#include "game/_ZKLauncher/TrackingTools/sdk_privacy_tracking_tool.h"
#include "game/_ZKLauncher/TrackingTools/shared_sdks.h"

namespace tide::ZK::PTT {

// The attribution SDK.
class TenjinPrivacyTrackingTool : public SdkPrivacyTrackingTool {
 public:
  explicit TenjinPrivacyTrackingTool(const World& world)
      : SdkPrivacyTrackingTool(world, "#ZKL : TenjinOptIn", "#ZKL : TenjinOptOut") {}

  Task<> Init(bool isOptIn) override {
    // The choice reaches the instance before it connects, so the connection is already made under
    // it.
    Apply(isOptIn);
    co_return Connect();
  }

  // This platform has no registry of ad networks.
  void RegisterAppForAdNetworkAttribution() {}

 private:
  void Connect() {
    AttributionSdk::Instance& instance = Attribution(world_);
    // Set before Connect, so that the store is known by the time the connection is made.
    instance.SetAppStore(AttributionSdk::AppStore::kGooglePlay);
    instance.Connect();
    instance.SubscribeToAdImpressions();
  }

  void Switch(bool opt_in) override {
    opt_in ? Attribution(world_).OptIn() : Attribution(world_).OptOut();
  }
};

}  // namespace tide::ZK::PTT
