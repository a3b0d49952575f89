/*
 * Applies the consent once the SDK's dependencies are found to be in order, and keeps collection
 * and ad personalisation in step with it.
 */
#pragma once

#include "game/_ZKLauncher/TrackingTools/sdk_privacy_tracking_tool.h"
#include "platform/app_analytics_sdk.h"

namespace tide::ZK::PTT {

// The app-analytics SDK.
class FirebaseAnalyticsPrivacyTrackingTool : public SdkPrivacyTrackingTool {
 public:
  explicit FirebaseAnalyticsPrivacyTrackingTool(const World& world)
      : SdkPrivacyTrackingTool(world, "#ZKL : FirebaseAnalyticsOptIn",
                               "#ZKL : FirebaseAnalyticsOptOut") {}

  Task<> Init(bool isOptIn) override {
    const int status = co_await world_.Service<AppAnalyticsSdk>().CheckAndFixDependencies();
    // With any other status the task ends normally, with nothing logged or switched.
    if (status == AppAnalyticsSdk::kAvailable) Apply(isOptIn);
  }

 private:
  void Switch(bool opt_in) override {
    AppAnalyticsSdk& sdk = world_.Service<AppAnalyticsSdk>();
    sdk.SetCollectionEnabled(opt_in);
    sdk.SetUserProperty(AppAnalyticsSdk::kAdPersonalizationProperty, opt_in ? "YES" : "NO");
    // Only an opt-out discards the data gathered so far; opting in keeps it.
    if (!opt_in) sdk.ResetAnalyticsData();
  }
};

}  // namespace tide::ZK::PTT
