#pragma once

#include "platform/game_analytics_sdk.h"
#include "stand_ins/event_log.h"

namespace tide {

// Records design events, and answers the remote configuration from the settings once started.
class GameAnalyticsStandIn : public GameAnalyticsSdk {
 public:
  static constexpr const char* kName = "game_analytics";

  GameAnalyticsStandIn(EventLog& log, std::string config_name)
      : log_(log), config_name_(std::move(config_name)) {}

  void SetEventSubmission(bool on) override { submitting_ = on; }
  void Start() override;
  void SendDesignEvent(const std::string& text, std::optional<float> value) override;
  void SetCustomDimension01(const std::string& value) override { dimension_ = value; }
  bool RemoteConfigsReady() const override { return started_; }
  std::string RemoteConfig(const std::string& key, const std::string& fallback) const override;

 private:
  EventLog& log_;
  std::string config_name_;
  std::string dimension_;
  bool started_ = false;
  bool submitting_ = true;
};

}  // namespace tide
