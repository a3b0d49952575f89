/*
 * Builds the consent controller, the platform service and the launcher from what the subclass
 * supplies, and starts the launcher.
 */
#include "game/_ZKLauncher/Basic/launcher_base.h"

#include "game/_ZKLauncher/Basic/launcher.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/cmp_service.h"

namespace tide::ZK::ZKL {

void LauncherBase::Initialize() {
  Object& kit = GetWorld().CreateObject("ConsentKit");
  GetWorld().KeepAcrossScenes(kit);
  // The launcher keeps references to this and to the service, so both are added before it and live
  // on the same object.
  auto& consent =
      kit.Add<PrivacyTrackingConsent>(GetPrivacyTrackingTools(), GetLazyPrivacyTrackingTools(),
                                      _developerInfo, _consentDialogTemplate);
  auto& service = kit.Add<CMP::CmpService>(GetCmp(), GetCmpStatusChecker());
  kit.Add<Launcher>(GetAtt(), consent, service)
      .Initialize(sigc::slot<void()>(sigc::mem_fun(*this, &LauncherBase::OnInitialized)));
}

}  // namespace tide::ZK::ZKL
