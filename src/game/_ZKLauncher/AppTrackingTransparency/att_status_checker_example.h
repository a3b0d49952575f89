#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "game/_ZKLauncher/AppTrackingTransparency/att_status_checker.h"

namespace tide::ZK::ATT::Example {

// Logs whether the app-tracking permission is granted.
class AttStatusCheckerExample : public Component {
 private:
  void OnFirstFrame() override {
    Log(LogLevel::kInfo,
        AttStatusChecker::AttApproved() ? "#ZKL ATT許諾してるよ" : "#ZKL ATT許諾してないよ");
  }
};

}  // namespace tide::ZK::ATT::Example
