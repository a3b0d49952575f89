/*
 * Shows a toggle for the stored tracking approval and lets the user flip it. Drawing reads the
 * stored preference; a click writes its opposite and then has the consent controller switch the
 * SDKs. The controller's events redraw the toggle when the consent changes elsewhere.
 */
#include "game/_ZKLauncher/Basic/approve_tracking_button.h"

#include "engine/core/log.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/cmp_native_prefs.h"

namespace tide::ZK::ZKL {

using Prefs = PTT::PrivacyTrackingConsentPrefs;

void ApproveTrackingButton::OnCheckDisplay() {
  const bool shown =
      !CMP::CmpNativePrefs::HasTCString(GetWorld()) && Prefs::ConsentDialogShown(GetWorld());
  _toggleObject->SetActive(shown);
  if (shown) DrawToggle();
}

void ApproveTrackingButton::DrawToggle() {
  const bool approved = Prefs::TrackingApproved(GetWorld());
  _btnOnObject->SetActive(approved);
  _btnOffObject->SetActive(!approved);
}

void ApproveTrackingButton::OnClick() {
  IPrivacyTrackingConsent* consent = PrivacyTrackingConsent::Controller(GetWorld());
  // Checked before anything is stored, so without a controller a click leaves the approval as it
  // was.
  if (!consent) return LogError("PrivacyTrackingConsent is null");
  const bool approve = !Prefs::TrackingApproved(GetWorld());
  // Stored before the switch, because OptIn and OptOut raise events whose handler, DrawToggle,
  // reads the stored value.
  Prefs::SetTrackingApproved(GetWorld(), approve);
  approve ? consent->OptIn() : consent->OptOut();
  DrawToggle();
}

void ApproveTrackingButton::OnFirstFrame() {
  if (IPrivacyTrackingConsent* consent = PrivacyTrackingConsent::Controller(GetWorld())) {
    consent->OnOptInEvent.connect(sigc::mem_fun(*this, &ApproveTrackingButton::DrawToggle));
    consent->OnOptOutEvent.connect(sigc::mem_fun(*this, &ApproveTrackingButton::DrawToggle));
  }
  OnCheckDisplay();
}

}  // namespace tide::ZK::ZKL
