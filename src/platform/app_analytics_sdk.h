#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/task.h"

namespace tide {

struct AnalyticsParameter {
  using Value = std::variant<double, std::string>;

  std::string name;
  Value value;
};

// Events with typed parameters. They are dropped while collection is off.
class AppAnalyticsSdk {
 public:
  // The names that the SDK itself gives a meaning to.
  static constexpr const char* kAdImpressionEvent = "ad_impression";
  static constexpr const char* kValueParameter = "value";
  static constexpr const char* kCurrencyParameter = "currency";
  static constexpr const char* kAdPersonalizationProperty = "allow_personalized_ads";

  static constexpr int kAvailable = 0;

  virtual ~AppAnalyticsSdk() = default;

  // Gives kAvailable, or the status that says what is missing.
  virtual Task<int> CheckAndFixDependencies() = 0;
  virtual void CreateDefaultInstance() = 0;

  virtual void SetCollectionEnabled(bool on) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void ResetAnalyticsData() = 0;

  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace tide
