#pragma once

#include "game/_ZKLauncher/TrackingTools/ad_personalization.h"
#include "platform/app_open_ad_sdk.h"

namespace tide::ZK::PTT {

// Requests for the app-open ad SDK, with the consent as it is stored at that moment.
class AdMobAdRequestFactory {
 public:
  static AdRequest CreateAdRequest(const World& world) {
    AdRequest request;
    if (!MayPersonalizeAds(world)) request.extras.emplace("npa", "1");  // non-personalised ads
    return request;
  }
};

}  // namespace tide::ZK::PTT
