#pragma once

#include <functional>

namespace tide {

// Tells a social network how the game is used.
class SocialSdk {
 public:
  // Its data-processing options are set through the native bridge.
  static constexpr const char* kAdSettingsClass = "social.ads.AdSettings";

  virtual ~SocialSdk() = default;

  virtual bool Initialized() const = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void SetAutoLogAppEvents(bool on) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace tide
