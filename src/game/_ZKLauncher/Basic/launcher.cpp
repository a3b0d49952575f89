/*
 * Runs the consent start-up as a chain of coroutines, from the launch URL over the consent
 * platform to the SDKs. The steps pass their result on through the stored preferences: once one of
 * them records an answer there, the consent controller asks nothing and starts the SDKs with it.
 * Later platform answers arrive as events, which are stored first and then switch the SDKs.
 */
#include "game/_ZKLauncher/Basic/launcher.h"

#include "engine/core/log.h"
#include "game/_ZKLauncher/AppTrackingTransparency/att_required_checker.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"
#include "game/_ZKLauncher/Basic/url_parameter_handler.h"

namespace tide::ZK::ZKL {
namespace {

using CMP::CmpStatus;
using Prefs = PTT::PrivacyTrackingConsentPrefs;

Task<> Attempt(const char* name, Task<> step) {
  try {
    co_await step;
  } catch (const std::exception& failure) {
    LogWarning("#ZKL: {} failed: {}", name, failure.what());
  }
}

}  // namespace

Sequence Launcher::Run(std::function<void()> onCompleted) {
  Prefs::ForgetAnswerThatIsNoNumber(GetWorld());
  co_await Attempt("reading the launch URL", CheckLaunchUrl());
  co_await Attempt("the start-up", Initialize());
  // Reached even when a step threw a std::exception, since Attempt logs it and returns.
  onCompleted();
}

Task<> Launcher::Initialize() {
  bool hasConsentDefaultValue = false;
  co_await Attempt("the consent platform", AskPlatforms(&hasConsentDefaultValue));
  _cmpService.OnShowedForExistingUserEvent.connect(
      sigc::mem_fun(*this, &Launcher::OnCmpShowedForExistingUser));
  co_await _privacyTrackingConsent.Initialize(hasConsentDefaultValue, true);
}

Task<> Launcher::CheckLaunchUrl() {
  GetWorld()
      .CreateObject("UrlParameterHandler")
      .Add<PTT::UrlParameterHandler>()
      .CheckUrlParameter();
  co_return;
}

Task<> Launcher::AskPlatforms(bool* decided) {
  if (ATT::AttRequiredChecker::AttRequired()) {
    co_await _att->ShowAtt();
    *decided = true;
  }
  const CmpStatus status = co_await _cmpService.Initialize();
  // Out of scope leaves `decided` false and the preferences untouched, so the region check may
  // still bring up the own dialog.
  if (status == CmpStatus::OutOfScope) co_return;
  *decided = true;
  // Any status but Consent that gets this far is stored as a refusal.
  Prefs::SetTrackingApproved(GetWorld(), status == CmpStatus::Consent);
  Prefs::ActivateConsentDialogShown(GetWorld());
}

void Launcher::OnCmpShowedForExistingUser(CmpStatus status) {
  if (status == CmpStatus::Rejection) {
    Prefs::DisapproveTracking(GetWorld());
    _privacyTrackingConsent.OptOut();
  } else if (status == CmpStatus::Consent) {
    Prefs::ApproveTracking(GetWorld());
    _privacyTrackingConsent.OptIn();
  }
}

}  // namespace tide::ZK::ZKL
