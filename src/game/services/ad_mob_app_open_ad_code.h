#pragma once

#include <chrono>

#include "engine/scene/component.h"
#include "platform/app_open_ad_sdk.h"

namespace tide {

// The ad that is shown on entering a stage. It holds one at a time, and loads the next when that
// one has been closed. A failure ends the cycle until Init is called again.
class AdMobAppOpenAdCode : public Component {
 public:
  // How long a loaded ad may be shown.
  static constexpr std::chrono::seconds TIMEOUT = std::chrono::hours(4);

  void Init() { LoadAd(); }
  bool Check() const { return CheckAd(); }
  void Show() { ShowAd(); }

  void LoadAd();
  bool CheckAd() const;
  void ShowAd();
  void DestroyAd();
  void LogResponseInfo() const;

 private:
  void Keep(std::shared_ptr<AppOpenAd> ad);
  void RegisterEventHandlers(AppOpenAd& ad);

  std::int64_t _expireTime = 0;  // as Clock::LocalSeconds counts
  std::shared_ptr<AppOpenAd> _appOpenAd;
};

}  // namespace tide
