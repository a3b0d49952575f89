#pragma once

#include <functional>
#include <memory>

#include "game/_ZKLauncher/AppTrackingTransparency/i_att.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/i_cmp_service.h"

namespace tide::ZK::ZKL {

// The start-up sequence: launch URL, consent platform, own dialog, SDKs. A step that fails is
// logged and the next one runs, so that a stored refusal still reaches the SDKs.
class Launcher : public Component {
 public:
  Launcher(std::unique_ptr<ATT::IAtt> att, PrivacyTrackingConsent& consent,
           CMP::ICmpService& cmp_service)
      : _att(std::move(att)), _privacyTrackingConsent(consent), _cmpService(cmp_service) {}

  // Returns at once.
  void Initialize(std::function<void()> onCompleted) { Start(Run(std::move(onCompleted))); }
  Task<> Initialize();

 private:
  Sequence Run(std::function<void()> onCompleted);
  Task<> CheckLaunchUrl();
  Task<> AskPlatforms(bool* decided);
  void OnCmpShowedForExistingUser(CMP::CmpStatus status);

  std::unique_ptr<ATT::IAtt> _att;
  PrivacyTrackingConsent& _privacyTrackingConsent;
  CMP::ICmpService& _cmpService;
};

}  // namespace tide::ZK::ZKL
