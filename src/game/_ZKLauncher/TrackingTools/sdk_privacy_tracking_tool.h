#pragma once

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/_ZKLauncher/TrackingTools/i_privacy_tracking_tool.h"

namespace tide::ZK::PTT {

// What the adapters share: each logs a change of consent, and then switches its SDK.
class SdkPrivacyTrackingTool : public IPrivacyTrackingTool {
 public:
  Task<> Init(bool isOptIn) override { co_return Apply(isOptIn); }
  void OptIn() final { Apply(true); }
  void OptOut() final { Apply(false); }

 protected:
  SdkPrivacyTrackingTool(const World& world, const char* opt_in_line, const char* opt_out_line)
      : world_(world), opt_in_line_(opt_in_line), opt_out_line_(opt_out_line) {}

  void Apply(bool opt_in) {
    Log(LogLevel::kInfo, opt_in ? opt_in_line_ : opt_out_line_);
    Switch(opt_in);
  }

  const World& world_;

 private:
  virtual void Switch(bool opt_in) = 0;

  const char* opt_in_line_;
  const char* opt_out_line_;
};

}  // namespace tide::ZK::PTT
