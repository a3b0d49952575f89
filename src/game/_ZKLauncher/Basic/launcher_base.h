#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "game/_ZKLauncher/AppTrackingTransparency/i_att.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_developer_info.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/i_cmp.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/i_cmp_status_checker.h"
#include "game/_ZKLauncher/TrackingTools/i_privacy_tracking_tool.h"

namespace tide::ZK::ZKL {

// The component of a first scene. A game's subclass names its SDKs and says what comes next.
class LauncherBase : public Component {
 public:
  PTT::PrivacyTrackingDeveloperInfo _developerInfo;
  Template _consentDialogTemplate;

 protected:
  // Puts the kit together on an object that lasts the whole run, and starts it.
  void Initialize();

 private:
  virtual std::unique_ptr<ATT::IAtt> GetAtt() = 0;
  virtual std::unique_ptr<CMP::ICmp> GetCmp() = 0;
  virtual std::unique_ptr<CMP::ICmpStatusChecker> GetCmpStatusChecker() = 0;
  virtual PTT::PrivacyTrackingTools GetPrivacyTrackingTools() = 0;
  virtual PTT::PrivacyTrackingTools GetLazyPrivacyTrackingTools() { return {}; }
  virtual void OnInitialized() = 0;
};

}  // namespace tide::ZK::ZKL
