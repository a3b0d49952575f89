#pragma once

#include "engine/scene/component.h"
#include "platform/ad_mediation_sdk.h"
#include "platform/header_bidding_sdk.h"

namespace tide {

class FirebaseAnalyticsCode;

// The mediated ads: banner, rectangle, interstitial and rewarded. It loads the scene "resource"
// once the SDK has started.
class MaxCode : public Component {
 public:
  // How a full-screen ad went. The loop that takes a result clears its dismissed flag.
  bool rewarded_dismissed = false;  // the reward was earned
  bool rewarded_playing = false;
  bool interstitial_dismissed = false;  // it was closed, or failed to display
  bool interstitial_playing = false;

  void showBanner();
  void hideBanner();
  void showMrec();
  void hideMrec();
  void changeMrecBottom();
  void changeMrecCenter();

  // Showing an ad that is not ready does nothing.
  bool checkInterstitial() const;
  void showInterstitial();
  bool checkRewarded() const;
  void showRewarded();

  void showDebugger();
  bool CanUseAps() const;

  void setInterStitialDismissed(bool flag) { interstitial_dismissed = flag; }
  bool checkInterStitialDismissed() const { return interstitial_dismissed; }
  void setInterStitialPlaying(bool flag) { interstitial_playing = flag; }
  bool checkInterStitialPlaying() const { return interstitial_playing; }
  void setRewardedDismissed(bool flag) { rewarded_dismissed = flag; }
  bool checkRewardedDismissed() const { return rewarded_dismissed; }
  void setRewardedPlaying(bool flag) { rewarded_playing = flag; }
  bool checkRewardedPlaying() const { return rewarded_playing; }

 private:
  using Initializer = void (MaxCode::*)(const std::string& paramKey, const std::string& paramValue);

  void OnCreate() override;
  void OnFirstFrame() override;

  AdMediationSdk& Sdk() const;
  void OnSdkInitializedEvent();
  // True when the header-bidding SDK failed to start.
  bool SetupAsp();
  void initSdk();
  void BidThen(const BidRequest& request, Initializer initialize);

  void InitializeBannerAds(const std::string& paramKey, const std::string& paramValue);
  void InitializeMRecAds(const std::string& paramKey, const std::string& paramValue);
  void InitializeInterstitialAds(const std::string& paramKey, const std::string& paramValue);
  void InitializeRewardedAds(const std::string& paramKey, const std::string& paramValue);
  void PassOnBid(const std::string& unit, const std::string& key, const std::string& value);

  void LoadInterstitial();
  void OnInterstitialFailedEvent();
  void InterstitialFailedToDisplayEvent();
  void OnInterstitialHiddenEvent();
  void EndInterstitial();

  void LoadRewardedAd();
  void OnRewardedAdFailedEvent();
  void OnRewardedAdFailedToDisplayEvent() { EndRewardedAd(); }
  void OnRewardedAdHiddenEvent();
  void OnRewardedAdReceivedRewardEvent();
  void EndRewardedAd();

  void OnAdRevenuePaidEvent(const std::string& unit, const AdMediationSdk::AdInfo& info);

  std::string bannerAdUnitId, mrecAdUnitId, interstitialAdUnitId, rewardedAdUnitId;
  // An empty id leaves header bidding out.
  std::string amazonAppId;
  std::string amazonBannerSlotId, amazonRectangleSlotId, amazonInterstitialSlotId,
      amazonRewardedSlotId;
  bool aps_error = false;
  Ref<FirebaseAnalyticsCode> firebaseAnalyticsCode;
  sigc::connection sdk_started_;
};

}  // namespace tide
