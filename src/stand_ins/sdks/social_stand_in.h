#pragma once

#include "platform/social_sdk.h"
#include "stand_ins/event_log.h"

namespace tide {

// Records each activation of the game, while it may log events by itself.
class SocialStandIn : public SocialSdk {
 public:
  static constexpr const char* kName = "social";

  explicit SocialStandIn(EventLog& log) : log_(log) {}

  bool Initialized() const override { return initialized_; }
  void Initialize(std::function<void()> done) override {
    initialized_ = true;
    done();
  }
  void SetAutoLogAppEvents(bool on) override { logging_ = on; }
  void ActivateApp() override {
    if (logging_) log_.Record({kName, "activate_app"});
  }

  // Set through the native bridge.
  std::vector<std::string> data_processing_options;

 private:
  EventLog& log_;
  bool initialized_ = false;
  bool logging_ = true;
};

}  // namespace tide
