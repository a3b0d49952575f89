#include "stand_ins/sdks/app_analytics_stand_in.h"

namespace tide {

Task<int> AppAnalyticsStandIn::CheckAndFixDependencies() {
  co_await NextFrame();
  co_return kAvailable;
}

void AppAnalyticsStandIn::LogEvent(const std::string& name,
                                   const std::vector<AnalyticsParameter>& parameters) {
  if (!collecting_) return;
  EventLog::Event event{kName, name};
  for (const auto& [key, value] : parameters) event.parameters.emplace_back(key, value);
  for (const auto& [key, value] : user_properties_) event.parameters.emplace_back(key, value);
  log_.Record(event);
}

}  // namespace tide
