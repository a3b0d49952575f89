/*
 * Turns matching lists of keys and values into typed parameters and logs them as one analytics
 * event. CreateParameter tries each text as a number and falls back to the text. The SDK's
 * instance is created by a sequence that starts on the first frame and waits for the dependency
 * check.
 */
#include "game/services/firebase_analytics_code.h"

#include <cctype>

#include "engine/core/decimal.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// Works on its own copy. The loop's end is found anew after each erasure, as the text gets
// shorter: "1,234.5" becomes "1234.5", while a comma after the point stays.
std::optional<double> ParseNumber(std::string text) {
  // Thousands separators stand after a digit of the whole part.
  for (std::size_t i = 1; i < std::min(text.find_first_of(".eE"), text.size()); ++i) {
    if (text[i] == ',' && std::isdigit(static_cast<unsigned char>(text[i - 1]))) text.erase(i, 1);
  }
  const std::optional<double> number = ParseDecimal<double>(text);
  // An infinite value or NaN counts as no number, so the text is sent as it was.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace

void FirebaseAnalyticsCode::SendEvent(const std::string& name, const std::vector<std::string>& keys,
                                      const std::vector<Value>& values) {
  std::vector<AnalyticsParameter> parameters;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // With fewer values than keys, at() throws before anything is logged; surplus values are
    // ignored.
    parameters.push_back(CreateParameter(keys[i], values.at(i)));
  }
  GetWorld().Service<AppAnalyticsSdk>().LogEvent(name, parameters);
}

AnalyticsParameter FirebaseAnalyticsCode::CreateParameter(const std::string& key,
                                                          const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (const std::optional<double> number = ParseNumber(*text)) return {key, *number};
  }
  return {key, value};
}

void FirebaseAnalyticsCode::OnFirstFrame() { Start(CheckDependencies()); }

Sequence FirebaseAnalyticsCode::CheckDependencies() {
  AppAnalyticsSdk& sdk = GetWorld().Service<AppAnalyticsSdk>();
  const int status = co_await sdk.CheckAndFixDependencies();
  if (status == AppAnalyticsSdk::kAvailable) {
    sdk.CreateDefaultInstance();
  } else {
    LogWarning("### app analytics error: dependency status {}", status);
  }
}

}  // namespace tide
