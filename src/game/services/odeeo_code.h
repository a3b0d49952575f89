#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "platform/audio_ad_sdk.h"

namespace tide {

// The audio icon ad in the top right corner. The currency bars make way while it plays.
class OdeeoCode : public Component {
 public:
  // May be called again while the SDK is starting.
  void Initialize();
  void CreateIconAd();
  // These two do nothing when there is nothing to show or to remove.
  void ShowIconAd();
  void RemoveIconAd();

  void SubscribePlacement(const std::string& placementId);
  void UnsubscribePlacement(const std::string& placementId);
  // Passes the stored consent on to the SDK.
  void OdeeoOptInOrOut();

 private:
  void OnFirstFrame() override { Initialize(); }
  void OnSuspend() override { Sdk().SetPaused(true); }
  void OnResume() override { Sdk().SetPaused(false); }

  AudioAdSdk& Sdk() const;
  const std::string& IconPlacement() const;
  void OnInitializationFinished();
  void OnInitializationFailed(int errorParam, const std::string& error);
  void AdOnAvailabilityChanged(bool flag);
  void AdOnShow();
  void AdOnShowFailed(const std::string& description);
  void AdOnReward(float amount);
  void MoveBars(int layout);

  std::vector<sigc::connection> start_up_slots_;
  std::map<std::string, std::vector<sigc::connection>> placement_slots_;
};

}  // namespace tide
