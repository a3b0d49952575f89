#pragma once

#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"

namespace tide::ZK::PTT {

class ApsAvailableChecker {
 public:
  // Header bidding is only for users who have never had to answer.
  static bool Available(const World& world) {
    return !PrivacyTrackingConsentPrefs::ConsentDialogShown(world);
  }
};

}  // namespace tide::ZK::PTT
