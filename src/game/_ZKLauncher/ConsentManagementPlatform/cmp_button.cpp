/*
 * Shows the button's contents only where the preferences hold a consent string, and sends a click
 * on to the service.
 */
#include "game/_ZKLauncher/ConsentManagementPlatform/cmp_button.h"

#include "engine/core/log.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/cmp_native_prefs.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/cmp_service.h"

namespace tide::ZK::CMP {

void CmpButton::OnCheckDisplay() {
  _contentsObject->SetActive(CmpNativePrefs::HasTCString(GetWorld()));
}

void CmpButton::OnClick() {
  ICmpService* service = CmpService::Controller(GetWorld());
  if (!service) return LogError("CmpService is null");
  service->ShowForExistingUser();
}

void CmpButton::OnFirstFrame() {
  // Connected once: a second connection would open the flow twice for one click.
  _btn->clicked.connect(sigc::mem_fun(*this, &CmpButton::OnClick));
  OnCheckDisplay();
}

}  // namespace tide::ZK::CMP
