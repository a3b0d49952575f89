/*
 * Builds bid requests that each carry the user's privacy string as a target. The string is worked
 * out anew for each request, so one made before a change of consent keeps the older string.
 */
#pragma once

#include "game/_ZKLauncher/TrackingTools/ad_personalization.h"
#include "platform/header_bidding_sdk.h"

namespace tide::ZK::PTT {

// Bid requests, with the consent as it is stored at that moment.
class ApsAdRequestFactory {
 public:
  static constexpr const char* PrivacyKey = "aps_privacy";

  static BidRequest CreateBannerAdRequest(const World& world, const std::string& slotUuid,
                                          int width, int height) {
    return {BidRequest::Kind::kBanner, width, height, slotUuid, Targets(world)};
  }
  // Goes out as a banner; only the size passed in, such as 300 by 250, sets it apart.
  static BidRequest CreateRectangleAdRequest(const World& world, const std::string& slotUuid,
                                             int width, int height) {
    return CreateBannerAdRequest(world, slotUuid, width, height);
  }
  static BidRequest CreateInterstitialAdRequest(const World& world, const std::string& slotUuid) {
    return {BidRequest::Kind::kVideo, kVideoWidth, kVideoHeight, slotUuid, Targets(world)};
  }
  static BidRequest CreateRewardedAdRequest(const World& world, const std::string& slotUuid) {
    return CreateInterstitialAdRequest(world, slotUuid);
  }

  // A version, whether the user was asked, and whether they opted out.
  static std::string GetPrivacyString(const World& world) {
    // Until the dialog has been shown, dashes stand for both answers, whatever the consent is.
    if (!PrivacyTrackingConsentPrefs::ConsentDialogShown(world)) return "1--";
    // The last letter tells of an opt-out, so it runs against the approval: approved gives 1YN,
    // refused 1YY.
    return Approve(world) ? "1YN" : "1YY";
  }
  static bool Approve(const World& world) { return MayPersonalizeAds(world); }

 private:
  static constexpr int kVideoWidth = 320;
  static constexpr int kVideoHeight = 480;

  static std::map<std::string, std::string> Targets(const World& world) {
    return {{PrivacyKey, GetPrivacyString(world)}};
  }
};

}  // namespace tide::ZK::PTT
