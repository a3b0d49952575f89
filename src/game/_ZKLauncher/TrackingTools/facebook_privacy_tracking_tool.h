/*
 * Applies the consent to the social SDK and then reports the app as active, at once if the SDK is
 * already up, or else from its initialisation callback.
 */
#pragma once

#include "game/_ZKLauncher/TrackingTools/ad_settings.h"
#include "game/_ZKLauncher/TrackingTools/sdk_privacy_tracking_tool.h"

namespace tide::ZK::PTT {

// The social SDK. The start-up does not wait for it.
class FacebookPrivacyTrackingTool : public SdkPrivacyTrackingTool {
 public:
  explicit FacebookPrivacyTrackingTool(const World& world)
      : SdkPrivacyTrackingTool(world, "#ZKL : FacebookOptIn", "#ZKL : FacebookOptOut") {}

  Task<> Init(bool isOptIn) override {
    SocialSdk& sdk = world_.Service<SocialSdk>();
    if (sdk.Initialized()) co_return Opt(isOptIn);
    // The task ends here without waiting. The callback uses this tool later, so the tool must
    // still exist then.
    sdk.Initialize([this, isOptIn] { Opt(isOptIn); });
  }

 private:
  void Opt(bool isOptIn) {
    Apply(isOptIn);
    world_.Service<SocialSdk>().ActivateApp();
  }

  void Switch(bool opt_in) override {
    world_.Service<SocialSdk>().SetAutoLogAppEvents(opt_in);
    if (opt_in) {
      // An empty list lifts the limit that an opt-out sets.
      AdSettings::SetDataProcessingOptions(world_, {});
    } else {
      AdSettings::SetDataProcessingOptions(world_, {"LDU"}, 0, 0);  // limited data use
    }
  }
};

}  // namespace tide::ZK::PTT
