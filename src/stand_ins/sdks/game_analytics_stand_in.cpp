#include "stand_ins/sdks/game_analytics_stand_in.h"

namespace tide {

void GameAnalyticsStandIn::Start() {
  if (started_) return;
  started_ = true;
  remote_configs_updated.emit();
}

void GameAnalyticsStandIn::SendDesignEvent(const std::string& text, std::optional<float> value) {
  if (!started_ || !submitting_) return;
  EventLog::Event event{kName, text};
  if (value) event.parameters.emplace_back("value", double{*value});
  if (!dimension_.empty()) event.parameters.emplace_back("custom_01", dimension_);
  log_.Record(event);
}

std::string GameAnalyticsStandIn::RemoteConfig(const std::string& key,
                                               const std::string& fallback) const {
  return key == "config_name" && !config_name_.empty() ? config_name_ : fallback;
}

}  // namespace tide
