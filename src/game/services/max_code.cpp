/*
 * Runs the banner, MREC, interstitial and rewarded ads through the mediation SDK, from start-up to
 * the report of their revenue. The first frame reads the ids and starts the SDK, whose started
 * signal leads to header bidding, the set-up of the four units and the loading of the next scene.
 * Where bidding applies, a unit is set up only when its bid has been answered. The two full-screen
 * ads then circle through load, show and load again, and their playing and dismissed flags tell
 * how far a showing has come.
 */
#include "game/services/max_code.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/_ZKLauncher/TrackingTools/aps_ad_request_factory.h"
#include "game/_ZKLauncher/TrackingTools/aps_available_checker.h"
#include "game/_ZKLauncher/TrackingTools/shared_sdks.h"
#include "game/services/firebase_analytics_code.h"

namespace tide {
namespace {

using Format = AdMediationSdk::Format;
using Position = AdMediationSdk::Position;

// The ids by their names in the settings.
constexpr const char* ANDROID_BANNER_ADUNIT_ID = "banner_unit_id";
constexpr const char* ANDROID_MREC_ADUNIT_ID = "mrec_unit_id";
constexpr const char* ANDROID_INTERSTITIAL_ADUNIT_ID = "interstitial_unit_id";
constexpr const char* ANDROID_REWARDED_ADUNIT_ID = "rewarded_unit_id";
constexpr const char* ANDROID_AMAZON_APP_ID = "bidding_app_id";
constexpr const char* ANDROID_AMAZON_BANNER_SLOT_ID = "bidding_banner_slot_id";
constexpr const char* ANDROID_AMAZON_RECTANGLE_SLOT_ID = "bidding_rectangle_slot_id";
constexpr const char* ANDROID_AMAZON_INTERSTITIAL_SLOT_ID = "bidding_interstitial_slot_id";
constexpr const char* ANDROID_AMAZON_REWARDED_SLOT_ID = "bidding_rewarded_slot_id";

// These sizes go only into the bid requests; the views themselves are created by format.
constexpr int kBannerWidth = 320, kBannerHeight = 50;
constexpr int kRectangleWidth = 300, kRectangleHeight = 250;
// The pause before a failed load is tried again. The number of tries has no limit.
constexpr float kRetrySeconds = 3;

// "US" gives "ad_impression_revenue_us"; "de" or an empty country gives the "ww" name. The lambda
// takes an unsigned char because tolower is undefined for negative values.
std::string RevenueEventName(std::string country) {
  std::ranges::transform(country, country.begin(), [](unsigned char c) { return std::tolower(c); });
  return country == "jp" || country == "us" ? "ad_impression_revenue_" + country
                                            : "ad_impression_revenue_ww";
}

}  // namespace

void MaxCode::showBanner() { Sdk().SetViewShown(bannerAdUnitId, true); }

void MaxCode::hideBanner() { Sdk().SetViewShown(bannerAdUnitId, false); }

void MaxCode::showMrec() {
  LogInfo("###:Max:showMrec");
  Sdk().SetViewShown(mrecAdUnitId, true);
}

void MaxCode::hideMrec() {
  LogInfo("###:Max:hideMrec");
  Sdk().SetViewShown(mrecAdUnitId, false);
}

void MaxCode::changeMrecBottom() {
  LogInfo("###:Max:changeMrecBottom");
  Sdk().SetViewPosition(mrecAdUnitId, Position::kBottomCenter);
}

void MaxCode::changeMrecCenter() {
  LogInfo("###:Max:changeMrecCenter");
  Sdk().SetViewPosition(mrecAdUnitId, Position::kCentered);
}

bool MaxCode::checkInterstitial() const { return Sdk().IsReady(interstitialAdUnitId); }

// Does nothing when no ad is ready, and then leaves the flags as they were, so a caller that waits
// on them should ask checkInterstitial first.
void MaxCode::showInterstitial() {
  LogInfo("###:Max:showInterstitial");
  if (!Sdk().IsReady(interstitialAdUnitId)) return;
  // The flags are set before Show, so that an event raised during that call has the last word. Set
  // afterwards, they could mark an ad as playing that has already failed.
  interstitial_dismissed = false;
  interstitial_playing = true;
  Sdk().Show(interstitialAdUnitId);
}

bool MaxCode::checkRewarded() const {
  LogInfo("###:Max:checkRewarded");
  return Sdk().IsReady(rewardedAdUnitId);
}

// Here rewarded_dismissed becomes true only when the reward is received. An ad closed early
// therefore ends with both flags false, which is how it differs from one that has earned its
// reward.
void MaxCode::showRewarded() {
  LogInfo("###:Max:reward_show");
  if (!Sdk().IsReady(rewardedAdUnitId)) return;
  rewarded_dismissed = false;
  rewarded_playing = true;
  Sdk().Show(rewardedAdUnitId);
}

void MaxCode::showDebugger() { Sdk().ShowDebugger(); }

bool MaxCode::CanUseAps() const { return ZK::PTT::ApsAvailableChecker::Available(GetWorld()); }

// --- Start-up

void MaxCode::OnCreate() {
  firebaseAnalyticsCode = GetWorld().Find<FirebaseAnalyticsCode>("FirebaseAnalyticsCode");
}

// All ids must be in place before Start, because the handler of the started signal sets up the
// units with them.
void MaxCode::OnFirstFrame() {
  const AppConfig& config = GetWorld().Service<AppConfig>();
  bannerAdUnitId = config.Key(ANDROID_BANNER_ADUNIT_ID);
  mrecAdUnitId = config.Key(ANDROID_MREC_ADUNIT_ID);
  interstitialAdUnitId = config.Key(ANDROID_INTERSTITIAL_ADUNIT_ID);
  rewardedAdUnitId = config.Key(ANDROID_REWARDED_ADUNIT_ID);
  amazonAppId = config.Key(ANDROID_AMAZON_APP_ID);
  amazonBannerSlotId = config.Key(ANDROID_AMAZON_BANNER_SLOT_ID);
  amazonRectangleSlotId = config.Key(ANDROID_AMAZON_RECTANGLE_SLOT_ID);
  amazonInterstitialSlotId = config.Key(ANDROID_AMAZON_INTERSTITIAL_SLOT_ID);
  amazonRewardedSlotId = config.Key(ANDROID_AMAZON_REWARDED_SLOT_ID);

  // Connected before Start, so the signal is not missed even if it comes at once.
  sdk_started_ = Sdk().started.connect(sigc::mem_fun(*this, &MaxCode::OnSdkInitializedEvent));
  Sdk().SetKey(config.Key(ZK::SdkKey));
  Sdk().Start();
}

AdMediationSdk& MaxCode::Sdk() const { return GetWorld().Service<AdMediationSdk>(); }

void MaxCode::OnSdkInitializedEvent() {
  // The set-up must run only once: a second run would connect every handler again, and one closed
  // ad would then cause two loads.
  sdk_started_.disconnect();
  LogInfo("###:Max:SdkInitializedEvent");
  // The result is true for a failure. BidThen reads it and goes on without bids, so this must come
  // before initSdk.
  if (CanUseAps()) aps_error = SetupAsp();
  initSdk();
  // The scene is asked for as soon as the units have been started on their way; nothing here waits
  // for the bids to be answered.
  GetWorld().LoadScene("resource");
}

// Returns true only when the start threw an exception. An empty id means that there is nothing to
// start and is no error.
bool MaxCode::SetupAsp() {
  if (amazonAppId.empty()) return false;
  try {
    HeaderBiddingSdk& bidding = GetWorld().Service<HeaderBiddingSdk>();
    bidding.Start(amazonAppId);
    bidding.SetAdNetwork(AdMediationSdk::kAdNetwork);
    return false;
  } catch (const std::exception& failure) {
    LogWarning("###:Max:header bidding failed to start: {}", failure.what());
    return true;
  }
}

void MaxCode::initSdk() {
  LogInfo("###:Max:initSdk");
  // Connected for all four formats before any unit is set up, so that the first impression is
  // counted too.
  for (const Format format :
       {Format::kInterstitial, Format::kRewarded, Format::kBanner, Format::kMrec}) {
    Sdk().EventsOf(format).revenue_paid.connect(
        sigc::mem_fun(*this, &MaxCode::OnAdRevenuePaidEvent));
  }
  using Bids = ZK::PTT::ApsAdRequestFactory;
  const World& world = GetWorld();
  BidThen(Bids::CreateBannerAdRequest(world, amazonBannerSlotId, kBannerWidth, kBannerHeight),
          &MaxCode::InitializeBannerAds);
  BidThen(Bids::CreateRectangleAdRequest(world, amazonRectangleSlotId, kRectangleWidth,
                                         kRectangleHeight),
          &MaxCode::InitializeMRecAds);
  BidThen(Bids::CreateInterstitialAdRequest(world, amazonInterstitialSlotId),
          &MaxCode::InitializeInterstitialAds);
  BidThen(Bids::CreateRewardedAdRequest(world, amazonRewardedSlotId),
          &MaxCode::InitializeRewardedAds);
}

// Sets a unit up with or without a bid. Without bidding the initializer runs at once with an empty
// key. Otherwise it runs from the answer, and a failed bid runs it as well, under the error key,
// so the unit still gets its ads. A response "abc" arrives as the pair "amazon_ad_response" and
// "abc".
void MaxCode::BidThen(const BidRequest& request, Initializer initialize) {
  if (aps_error || !CanUseAps() || request.slot.empty()) return (this->*initialize)("", "");
  // Only the pointer to the key is captured, so the key must outlive the answer, as a string
  // literal does.
  const auto under = [this, initialize](const char* key) {
    return [this, initialize, key](const std::string& value) { (this->*initialize)(key, value); };
  };
  GetWorld().Service<HeaderBiddingSdk>().Bid(request, under("amazon_ad_response"),
                                             under("amazon_ad_error"));
}

void MaxCode::InitializeBannerAds(const std::string& paramKey, const std::string& paramValue) {
  LogInfo("###:Max:InitializeBannerAds");
  // The bid is handed to the unit before its view is created, so that it is there from the first
  // request on.
  PassOnBid(bannerAdUnitId, paramKey, paramValue);
  Sdk().CreateView(Format::kBanner, bannerAdUnitId, Position::kBottomCenter);
  Sdk().SetViewBackground(bannerAdUnitId, kClear);
}

void MaxCode::InitializeMRecAds(const std::string& paramKey, const std::string& paramValue) {
  LogInfo("###:Max:InitializeMRecAds");
  PassOnBid(mrecAdUnitId, paramKey, paramValue);
  Sdk().CreateView(Format::kMrec, mrecAdUnitId, Position::kCentered);
}

void MaxCode::InitializeInterstitialAds(const std::string& paramKey,
                                        const std::string& paramValue) {
  LogInfo("###:Max:InitializeInterstitialAds");
  AdMediationSdk::Events& events = Sdk().EventsOf(Format::kInterstitial);
  // The handlers are connected before the first load, or a failure of that load would not be
  // retried.
  events.load_failed.connect(sigc::mem_fun(*this, &MaxCode::OnInterstitialFailedEvent));
  events.display_failed.connect(sigc::mem_fun(*this, &MaxCode::InterstitialFailedToDisplayEvent));
  events.hidden.connect(sigc::mem_fun(*this, &MaxCode::OnInterstitialHiddenEvent));
  PassOnBid(interstitialAdUnitId, paramKey, paramValue);
  LoadInterstitial();
}

void MaxCode::InitializeRewardedAds(const std::string& paramKey, const std::string& paramValue) {
  AdMediationSdk::Events& events = Sdk().EventsOf(Format::kRewarded);
  events.load_failed.connect(sigc::mem_fun(*this, &MaxCode::OnRewardedAdFailedEvent));
  events.display_failed.connect(sigc::mem_fun(*this, &MaxCode::OnRewardedAdFailedToDisplayEvent));
  events.hidden.connect(sigc::mem_fun(*this, &MaxCode::OnRewardedAdHiddenEvent));
  events.reward_received.connect(sigc::mem_fun(*this, &MaxCode::OnRewardedAdReceivedRewardEvent));
  // As with the interstitial, the bid must be set before the load that is to use it.
  PassOnBid(rewardedAdUnitId, paramKey, paramValue);
  LoadRewardedAd();
}

void MaxCode::PassOnBid(const std::string& unit, const std::string& key, const std::string& value) {
  // An empty key is BidThen's sign that there was no bid.
  if (!key.empty()) Sdk().SetLocalExtraParameter(unit, key, value);
}

// --- The interstitial's cycle

void MaxCode::LoadInterstitial() { Sdk().Load(Format::kInterstitial, interstitialAdUnitId); }

// If the repeated load fails too, its event leads back here, so the tries go on until one
// succeeds.
void MaxCode::OnInterstitialFailedEvent() {
  Delay(kRetrySeconds, [this] { LoadInterstitial(); });
}

// An ad that could not be displayed ends just like one that was closed, so code waiting on the
// flags moves on and the next ad is loaded.
void MaxCode::InterstitialFailedToDisplayEvent() {
  LogInfo("###:Max:InterstitialFailedToDisplayEvent");
  EndInterstitial();
}

void MaxCode::OnInterstitialHiddenEvent() {
  LogInfo("###:Max:OnInterstitialHiddenEvent");
  EndInterstitial();
}

void MaxCode::EndInterstitial() {
  interstitial_dismissed = true;
  interstitial_playing = false;
  LoadInterstitial();
}

// --- The rewarded ad's cycle

void MaxCode::LoadRewardedAd() { Sdk().Load(Format::kRewarded, rewardedAdUnitId); }

void MaxCode::OnRewardedAdFailedEvent() {
  Delay(kRetrySeconds, [this] { LoadRewardedAd(); });
}

void MaxCode::OnRewardedAdHiddenEvent() {
  LogInfo("###:Max:OnRewardedAdHiddenEvent");
  EndRewardedAd();
}

void MaxCode::OnRewardedAdReceivedRewardEvent() {
  LogInfo("###:Max:OnRewardedAdReceivedRewardEvent");
  // The ad may still be open at this point, so rewarded_playing is left to EndRewardedAd.
  rewarded_dismissed = true;
}

// Leaves rewarded_dismissed alone, since closing the ad does not say whether the reward was
// earned. As each event writes its own flag, the two may come in either order.
void MaxCode::EndRewardedAd() {
  rewarded_playing = false;
  LoadRewardedAd();
}

// --- Revenue

void MaxCode::OnAdRevenuePaidEvent(const std::string& /*unit*/,
                                   const AdMediationSdk::AdInfo& info) {
  const std::string country = Sdk().CountryCode();
  // Keys and values are matched by index, so both lists must change together: a key without a
  // value makes SendEvent throw. Texts that read as numbers are sent as numbers, for example a
  // placement named "12".
  const std::vector<std::string> keys{AppAnalyticsSdk::kValueParameter,
                                      AppAnalyticsSdk::kCurrencyParameter,
                                      "countory_code",
                                      "network_name",
                                      "ad_unit_identifier",
                                      "placement",
                                      "network_placement",
                                      "adformat"};
  const std::vector<FirebaseAnalyticsCode::Value> values{info.revenue,
                                                         "USD",
                                                         country,
                                                         info.network_name,
                                                         info.ad_unit_identifier,
                                                         info.placement,
                                                         info.network_placement,
                                                         info.ad_format};
  // Each payment is logged twice with the same parameters, once under the name for the country and
  // once under the SDK's own impression event. Adding the two up would count the revenue double.
  firebaseAnalyticsCode->SendEvent(RevenueEventName(country), keys, values);
  firebaseAnalyticsCode->SendEvent(AppAnalyticsSdk::kAdImpressionEvent, keys, values);
}

}  // namespace tide
