#pragma once

#include "engine/scene/world.h"
#include "game/_ZKLauncher/TrackingTools/aps_available_checker.h"
#include "platform/ad_mediation_sdk.h"
#include "platform/app_config.h"
#include "platform/header_bidding_sdk.h"

namespace tide {

// Holds the header-bidding account, and can start that SDK apart from the mediation.
class AmazonCode : public Component {
 public:
  std::string AmazonId;

  void Init() {
    HeaderBiddingSdk& sdk = GetWorld().Service<HeaderBiddingSdk>();
    sdk.Start(AmazonId);
    sdk.SetAdNetwork(AdMediationSdk::kAdNetwork);
  }

  bool Available() const { return ZK::PTT::ApsAvailableChecker::Available(GetWorld()); }

 private:
  void OnCreate() override { AmazonId = GetWorld().Service<AppConfig>().Key("bidding_account_id"); }
};

}  // namespace tide
