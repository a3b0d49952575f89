#pragma once

#include "engine/scene/component.h"

namespace tide {

// The mediated ads. No ad network is connected yet, so no ad is ever ready.
class MaxCode : public Component {
 public:
  // How a full-screen ad went. The loop that takes a result clears its dismissed flag.
  bool rewarded_dismissed = false;  // the reward was earned
  bool rewarded_playing = false;
  bool interstitial_dismissed = false;
  bool interstitial_playing = false;

  void showBanner() {}
  void hideBanner() {}
  void showMrec() {}
  void hideMrec() {}
  void changeMrecBottom() {}
  void changeMrecCenter() {}

  bool checkInterstitial() const { return false; }
  void showInterstitial() {}
  bool checkRewarded() const { return false; }
  void showRewarded() {}

 private:
  void OnFirstFrame() override;
};

}  // namespace tide
