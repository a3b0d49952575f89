/*
 * Keeps the app-open ad SDK's restricted-data flag in the preferences in line with the consent,
 * and starts the SDK.
 */
#pragma once

#include "game/_ZKLauncher/Basic/waiting.h"
#include "game/_ZKLauncher/TrackingTools/sdk_privacy_tracking_tool.h"
#include "platform/app_open_ad_sdk.h"
#include "platform/preferences.h"

namespace tide::ZK::PTT {

// The app-open ad SDK.
class AdMobPrivacyTrackingTool : public SdkPrivacyTrackingTool {
 public:
  explicit AdMobPrivacyTrackingTool(const World& world)
      : SdkPrivacyTrackingTool(world, "#ZKL : AdMobOptIn", "#ZKL : AdMobOptOut") {}

  Task<> Init(bool isOptIn) override {
    // The flag is stored before the start, so that this start already has the new choice in place.
    Apply(isOptIn);
    const WaitFlag started;
    world_.Service<AppOpenAdSdk>().Start(started.Setter());
    co_await started.Wait();
  }

 private:
  void Switch(bool opt_in) override {
    Preferences& store = world_.Service<Preferences>();
    if (opt_in) {
      // Consent removes the key instead of storing 0; only a refusal leaves a value, 1.
      store.DeleteKey(AppOpenAdSdk::kRestrictedDataKey);
    } else {
      store.SetInt(AppOpenAdSdk::kRestrictedDataKey, 1);
    }
  }
};

}  // namespace tide::ZK::PTT
