/*
 * Hands the consent to the mediation, starting it first if nothing else, such as the consent flow,
 * has done so.
 */
#pragma once

#include "game/_ZKLauncher/TrackingTools/sdk_privacy_tracking_tool.h"
#include "game/_ZKLauncher/TrackingTools/shared_sdks.h"

namespace tide::ZK::PTT {

// The ads mediation SDK.
class MaxPrivacyTrackingTool : public SdkPrivacyTrackingTool {
 public:
  explicit MaxPrivacyTrackingTool(const World& world)
      : SdkPrivacyTrackingTool(world, "#ZKL : MaxOptIn", "#ZKL : MaxOptOut") {}

  Task<> Init(bool isOptIn) override {
    AdMediationSdk& sdk = world_.Service<AdMediationSdk>();
    if (sdk.Started()) co_return Apply(isOptIn);
    // Connected before the start, so that the report of it cannot be missed.
    sdk.started.connect([this, isOptIn] { Apply(isOptIn); });
    co_await StartMediation(world_).Wait();
  }

 private:
  void Switch(bool opt_in) override {
    AdMediationSdk& sdk = world_.Service<AdMediationSdk>();
    // The two flags are opposites: an opt-in sets do-not-sell to false and user consent to true.
    sdk.SetDoNotSell(!opt_in);
    sdk.SetHasUserConsent(opt_in);
  }
};

}  // namespace tide::ZK::PTT
