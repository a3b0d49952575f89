#pragma once

#include <map>

#include "platform/app_analytics_sdk.h"
#include "stand_ins/event_log.h"

namespace tide {

// Records events, each followed by the user's properties.
class AppAnalyticsStandIn : public AppAnalyticsSdk {
 public:
  static constexpr const char* kName = "app_analytics";

  explicit AppAnalyticsStandIn(EventLog& log) : log_(log) {}

  Task<int> CheckAndFixDependencies() override;
  void CreateDefaultInstance() override {}
  void SetCollectionEnabled(bool on) override { collecting_ = on; }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    user_properties_[name] = value;
  }
  void ResetAnalyticsData() override { user_properties_.clear(); }
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;

 private:
  EventLog& log_;
  std::map<std::string, std::string> user_properties_;
  bool collecting_ = true;
};

}  // namespace tide
