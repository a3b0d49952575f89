#pragma once

#include "engine/scene/component.h"
#include "platform/header_bidding_sdk.h"
#include "stand_ins/ads/ad_faults.h"
#include "stand_ins/event_log.h"

namespace tide {

// Records each bid request with its targets, and answers it in the next frame.
class HeaderBiddingStandIn : public Component, public HeaderBiddingSdk {
 public:
  static constexpr const char* kName = "header_bidding";

  HeaderBiddingStandIn(EventLog& log, const AdFaults& faults) : log_(log), faults_(faults) {}

  void Start(const std::string& /*app_id*/) override { started_ = true; }
  void SetAdNetwork(const std::string& /*name*/) override {}

  void Bid(const BidRequest& request, Callback on_success, Callback on_error) override {
    EventLog::Event event{kName, request.slot};
    for (const auto& [key, value] : request.custom_targets)
      event.parameters.emplace_back(key, value);
    log_.Record(event);
    Delay(0,
          [=, this] { started_ && !faults_.load ? on_success("test bid") : on_error("no bid"); });
  }

 private:
  EventLog& log_;
  const AdFaults& faults_;
  bool started_ = false;
};

}  // namespace tide
