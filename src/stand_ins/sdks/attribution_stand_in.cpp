#include "stand_ins/sdks/attribution_stand_in.h"

#include "platform/preferences.h"

namespace tide {

bool AttributionStandIn::OptInOutUsingConsentPlatform() {
  // The first purpose is storing and reading information on the device.
  opted_in_ = preferences_.GetString(kPurposeConsentsKey).starts_with('1');
  return opted_in_;
}

void AttributionStandIn::SendEvent(const std::string& name) {
  if (connected_ && opted_in_) log_.Record({kName, name});
}

void AttributionStandIn::OnAdImpression() {
  if (hears_impressions_) SendEvent("ad_impression");
}

}  // namespace tide
