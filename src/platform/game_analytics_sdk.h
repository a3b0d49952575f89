#pragma once

#include <sigc++/signal.h>

#include <optional>
#include <string>

namespace tide {

// Design events and the remote configuration. Events are dropped until the SDK is started, and
// while their submission is off.
class GameAnalyticsSdk {
 public:
  virtual ~GameAnalyticsSdk() = default;

  virtual void SetEventSubmission(bool on) = 0;
  virtual void Start() = 0;

  virtual void SendDesignEvent(const std::string& text, std::optional<float> value) = 0;
  virtual void SetCustomDimension01(const std::string& value) = 0;

  virtual bool RemoteConfigsReady() const = 0;
  virtual std::string RemoteConfig(const std::string& key, const std::string& fallback) const = 0;
  sigc::signal<void()> remote_configs_updated;
};

}  // namespace tide
