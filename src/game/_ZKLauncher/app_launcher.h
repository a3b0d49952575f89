#pragma once

#include "game/_ZKLauncher/Basic/launcher_base.h"

namespace tide::ZKL::Sample {

// This game's launcher: its eight SDKs, and then the scene "main".
class AppLauncher : public ZK::ZKL::LauncherBase {
 private:
  void OnCreate() override { Initialize(); }

  std::unique_ptr<ZK::ATT::IAtt> GetAtt() override;
  std::unique_ptr<ZK::CMP::ICmp> GetCmp() override;
  std::unique_ptr<ZK::CMP::ICmpStatusChecker> GetCmpStatusChecker() override;
  ZK::PTT::PrivacyTrackingTools GetPrivacyTrackingTools() override;
  void OnInitialized() override;
};

}  // namespace tide::ZKL::Sample
