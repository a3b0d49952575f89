#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/app_analytics_sdk.h"

namespace tide {

// Sends events with typed parameters to the app analytics.
class FirebaseAnalyticsCode : public Component {
 public:
  using Value = AnalyticsParameter::Value;

  // Each key takes the value at its own index.
  void SendEvent(const std::string& name, const std::vector<std::string>& keys,
                 const std::vector<Value>& values);
  // A text that reads as a number is sent as that number.
  static AnalyticsParameter CreateParameter(const std::string& key, const Value& value);

 private:
  void OnFirstFrame() override;
  Sequence CheckDependencies();
};

}  // namespace tide
