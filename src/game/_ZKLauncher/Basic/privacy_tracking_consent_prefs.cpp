#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"

#include "engine/scene/world.h"
#include "platform/preferences.h"

namespace tide::ZK::PTT {
namespace {

void Store(const World& world, const char* key, int value) {
  Preferences& store = world.Service<Preferences>();
  store.SetInt(key, value);
  store.Save();
}

}  // namespace

bool PrivacyTrackingConsentPrefs::TrackingApproved(const World& world) {
  return world.Service<Preferences>().GetInt(TrackingApprovedPrefsKey, 1) == 1;
}

void PrivacyTrackingConsentPrefs::ApproveTracking(const World& world) {
  Store(world, TrackingApprovedPrefsKey, 1);
}

void PrivacyTrackingConsentPrefs::DisapproveTracking(const World& world) {
  Store(world, TrackingApprovedPrefsKey, 0);
}

void PrivacyTrackingConsentPrefs::SetTrackingApproved(const World& world, bool approved) {
  approved ? ApproveTracking(world) : DisapproveTracking(world);
}

bool PrivacyTrackingConsentPrefs::ConsentDialogShown(const World& world) {
  return world.Service<Preferences>().GetInt(ConsentDialogShownPrefsKey) == 1;
}

void PrivacyTrackingConsentPrefs::ActivateConsentDialogShown(const World& world) {
  Store(world, ConsentDialogShownPrefsKey, 1);
}

}  // namespace tide::ZK::PTT
