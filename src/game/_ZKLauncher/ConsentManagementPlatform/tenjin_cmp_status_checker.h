/*
 * Turns the stored consent string into a status: without one the user is out of scope, and with
 * one the attribution SDK's verdict decides between consent and rejection.
 */
#pragma once

#include "game/_ZKLauncher/ConsentManagementPlatform/cmp_native_prefs.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/i_cmp_status_checker.h"
#include "game/_ZKLauncher/TrackingTools/shared_sdks.h"

namespace tide::ZK::CMP {

// Leaves the reading of the stored consent string to the attribution SDK.
class TenjinCmpStatusChecker : public ICmpStatusChecker {
 public:
  explicit TenjinCmpStatusChecker(const World& world) : world_(world) {}

  CmpStatus GetStatus() override {
    // A blank string counts as none, and the SDK is then not asked at all.
    if (!CmpNativePrefs::HasTCString(world_)) return CmpStatus::OutOfScope;
    return Attribution(world_).OptInOutUsingConsentPlatform() ? CmpStatus::Consent
                                                              : CmpStatus::Rejection;
  }

 private:
  const World& world_;
};

}  // namespace tide::ZK::CMP
