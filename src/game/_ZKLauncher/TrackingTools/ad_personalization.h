#pragma once

#include "game/_ZKLauncher/AppTrackingTransparency/att_required_checker.h"
#include "game/_ZKLauncher/AppTrackingTransparency/att_status_checker.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"

namespace tide::ZK::PTT {

// Where the operating system asks about tracking, its answer holds over the stored one.
inline bool MayPersonalizeAds(const World& world) {
  return ATT::AttRequiredChecker::AttRequired()
             ? ATT::AttStatusChecker::AttApproved()
             : PrivacyTrackingConsentPrefs::TrackingApproved(world);
}

}  // namespace tide::ZK::PTT
