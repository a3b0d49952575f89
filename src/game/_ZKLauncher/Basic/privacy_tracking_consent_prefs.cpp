/*
 * Keeps the consent as two integers in the preferences: the approval, and whether an answer to it
 * is recorded. They are separate because the approval reads as true by default, so on its own it
 * does not tell whether the user was asked.
 */
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/preferences.h"

namespace tide::ZK::PTT {
namespace {

void Store(const World& world, const char* key, int value) {
  Preferences& store = world.Service<Preferences>();
  // SetInt and Save go together here, so two calls of Store are two saves, and a crash between
  // them keeps just the first.
  store.SetInt(key, value);
  store.Save();
}

}  // namespace

bool PrivacyTrackingConsentPrefs::TrackingApproved(const World& world) {
  // Only 1 is approval; a stored 0 or 2 reads as a refusal.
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

void PrivacyTrackingConsentPrefs::ForgetAnswerThatIsNoNumber(const World& world) {
  Preferences& store = world.Service<Preferences>();
  const auto no_number = [&store](const char* key) {
    return store.HasKey(key) && !store.HoldsNumber(key);
  };
  // One unreadable key discards both. If just the approval were removed, the recorded answer would
  // stay, and the default of 1 would pass for an approval without the question being asked.
  if (!no_number(TrackingApprovedPrefsKey) && !no_number(ConsentDialogShownPrefsKey)) return;
  LogWarning("#ZKL: the stored consent is no number; it counts as not answered");
  store.DeleteKey(TrackingApprovedPrefsKey);
  store.DeleteKey(ConsentDialogShownPrefsKey);
  store.Save();
}

}  // namespace tide::ZK::PTT
