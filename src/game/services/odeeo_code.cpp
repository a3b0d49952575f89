/*
 * Runs one audio icon ad and moves the play scene's bars when it is shown and when it pays its
 * reward. Initialize starts the SDK on the first frame, and the finish signal then passes on the
 * player's consent. CreateIconAd makes the ad and connects its signals; ShowIconAd and
 * RemoveIconAd look it up again by its placement id, so they act only after that.
 */
#include "game/services/odeeo_code.h"

#include "engine/core/log.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"
#include "game/boot_data/play_scene.h"
#include "platform/app_config.h"

namespace tide {
namespace {

// Their names in the settings.
constexpr const char* APP_KEY = "audio_app_key";
constexpr const char* ICON_PLACEMENT_ID = "audio_icon_placement_id";

constexpr int kIconSize = 50;
constexpr int kBarsAside = 1;
constexpr int kBarsBack = 0;

// Clearing the list alone would not do: a sigc::connection that is destroyed leaves its slot
// connected.
void Disconnect(std::vector<sigc::connection>& slots) {
  for (sigc::connection& slot : slots) slot.disconnect();
  slots.clear();
}

}  // namespace

void OdeeoCode::Initialize() {
  if (!Sdk().Started()) {
    // Connected before Start, so that a result reported during that call is not missed.
    start_up_slots_.push_back(
        Sdk().start_finished.connect(sigc::mem_fun(*this, &OdeeoCode::OnInitializationFinished)));
    start_up_slots_.push_back(
        Sdk().start_failed.connect(sigc::mem_fun(*this, &OdeeoCode::OnInitializationFailed)));
  }
  Sdk().SetLogLevel(AudioAdSdk::LogLevel::kDebug);
  Sdk().Start(GetWorld().Service<AppConfig>().Key(APP_KEY));
}

void OdeeoCode::CreateIconAd() {
  // Drops the slots of the placement's earlier ad, so that they do not pile up beside the new
  // ones. On the first call the list is empty and nothing happens.
  UnsubscribePlacement(IconPlacement());
  AudioAdSdk::IconAd& ad = Sdk().CreateIconAd(IconPlacement());
  ad.SetPosition(AudioAdSdk::Corner::kTopRight, Vec2(0));
  ad.SetSize(kIconSize);
  SubscribePlacement(IconPlacement());
}

void OdeeoCode::ShowIconAd() {
  AudioAdSdk::IconAd* ad = Sdk().FindIconAd(IconPlacement());
  if (ad && ad->Available()) ad->Show();
}

void OdeeoCode::RemoveIconAd() {
  AudioAdSdk::IconAd* ad = Sdk().FindIconAd(IconPlacement());
  if (ad && ad->Playing()) ad->Remove();
}

void OdeeoCode::SubscribePlacement(const std::string& placementId) {
  AudioAdSdk::IconAd* ad = Sdk().FindIconAd(placementId);
  if (!ad) return;
  // Slots are appended, so subscribing twice without UnsubscribePlacement between would run each
  // handler twice.
  std::vector<sigc::connection>& slots = placement_slots_[placementId];
  slots.push_back(
      ad->availability_changed.connect(sigc::mem_fun(*this, &OdeeoCode::AdOnAvailabilityChanged)));
  slots.push_back(ad->shown.connect(sigc::mem_fun(*this, &OdeeoCode::AdOnShow)));
  slots.push_back(ad->show_failed.connect(sigc::mem_fun(*this, &OdeeoCode::AdOnShowFailed)));
  slots.push_back(ad->rewarded.connect(sigc::mem_fun(*this, &OdeeoCode::AdOnReward)));
}

void OdeeoCode::UnsubscribePlacement(const std::string& placementId) {
  Disconnect(placement_slots_[placementId]);
}

void OdeeoCode::OdeeoOptInOrOut() {
  const bool approved = ZK::PTT::PrivacyTrackingConsentPrefs::TrackingApproved(GetWorld());
  Sdk().SetConsent(approved);
  // The two flags are opposites: an approval gives consent true and do-not-sell false.
  Sdk().SetDoNotSell(!approved);
}

AudioAdSdk& OdeeoCode::Sdk() const { return GetWorld().Service<AudioAdSdk>(); }

const std::string& OdeeoCode::IconPlacement() const {
  return GetWorld().Service<AppConfig>().Key(ICON_PLACEMENT_ID);
}

void OdeeoCode::OnInitializationFinished() {
  LogInfo("### audio ads have started");
  // Each Initialize before the start adds a pair of slots. Dropping them all in the first call
  // keeps a second one from connecting the consent signals again.
  Disconnect(start_up_slots_);
  OdeeoOptInOrOut();
  if (auto* consent = ZK::ZKL::PrivacyTrackingConsent::Controller(GetWorld())) {
    // Both signals lead to the same method because it reads the stored choice anew, which must
    // therefore be saved before either fires.
    consent->OnOptInEvent.connect(sigc::mem_fun(*this, &OdeeoCode::OdeeoOptInOrOut));
    consent->OnOptOutEvent.connect(sigc::mem_fun(*this, &OdeeoCode::OdeeoOptInOrOut));
  }
}

void OdeeoCode::OnInitializationFailed(int errorParam, const std::string& error) {
  LogWarning("### audio ads failed to start: {} ({})", error, errorParam);
}

// An ad that comes and goes needs no answer: the bars move only for one that plays.
void OdeeoCode::AdOnAvailabilityChanged(bool /*flag*/) {}

void OdeeoCode::AdOnShowFailed(const std::string& description) {
  LogWarning("### audio icon ad failed to show: {}", description);
}

void OdeeoCode::AdOnShow() { MoveBars(kBarsAside); }

void OdeeoCode::AdOnReward(float /*amount*/) { MoveBars(kBarsBack); }

// What throws there is a fault of the play scene's, logged like one in a step; the ad plays on.
void OdeeoCode::MoveBars(int layout) {
  Guard([&] {
    if (PlayScene* play = PlayScene::Find(GetWorld())) play->ResetSomeUI(layout);
  });
}

}  // namespace tide
