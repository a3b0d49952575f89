#pragma once

#include "engine/scene/component.h"
#include "platform/app_open_ad_sdk.h"
#include "stand_ins/ads/ad_faults.h"
#include "stand_ins/ads/worker_thread.h"
#include "stand_ins/event_log.h"

namespace tide {

// Shows a test ad that can be closed at once, and makes every callback from its own thread. It
// records each request with its extras, and each impression.
class AppOpenStandIn : public Component, public AppOpenAdSdk {
 public:
  static constexpr const char* kName = "app_open";

  AppOpenStandIn(EventLog& log, const AdFaults& faults) : log_(log), faults_(faults) {}

  void Start(std::function<void()> done) override { CallBack(std::move(done)); }
  void Load(const std::string& unit, const AdRequest& request, LoadCallback done) override;

  // Waits for the callbacks under way, so that real time has no say in which frame they land.
  void FinishCallbacks() { thread_.WaitUntilIdle(); }

 private:
  class Ad;

  // Every object still stands when this is called, the callers of this SDK included.
  void OnDestroy() override { FinishCallbacks(); }

  void CallBack(std::function<void()> call);
  void Display(const AppOpenAd::Handlers& on);

  EventLog& log_;
  const AdFaults& faults_;
  int impressions_ = 0;
  WorkerThread thread_;
};

}  // namespace tide
