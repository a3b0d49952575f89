#pragma once

#include "platform/attribution_sdk.h"
#include "stand_ins/event_log.h"

namespace tide {

class Preferences;

// Records events. It is its own one instance, whatever the key.
class AttributionStandIn : public AttributionSdk, public AttributionSdk::Instance {
 public:
  static constexpr const char* kName = "attribution";
  // Where a consent platform leaves a digit for each purpose.
  static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";

  AttributionStandIn(EventLog& log, const Preferences& preferences)
      : log_(log), preferences_(preferences) {}

  AttributionSdk::Instance& GetInstance(const std::string& /*api_key*/) override { return *this; }

  void OptIn() override { opted_in_ = true; }
  void OptOut() override { opted_in_ = false; }
  bool OptInOutUsingConsentPlatform() override;
  void SetAppStore(AppStore /*store*/) override {}
  void Connect() override { connected_ = true; }
  void SubscribeToAdImpressions() override { hears_impressions_ = true; }
  void SendEvent(const std::string& name) override;

  // For the ads mediation, which tells its subscribers of each paid impression.
  void OnAdImpression();

 private:
  EventLog& log_;
  const Preferences& preferences_;
  bool opted_in_ = true;
  bool connected_ = false;
  bool hears_impressions_ = false;
};

}  // namespace tide
