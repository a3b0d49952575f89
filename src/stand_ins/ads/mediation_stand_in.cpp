#include "stand_ins/ads/mediation_stand_in.h"

#include "content/ui/theme.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/cmp_native_prefs.h"
#include "platform/preferences.h"
#include "stand_ins/ads/full_screen_ad.h"
#include "stand_ins/ads/test_ads.h"
#include "stand_ins/sdks/attribution_stand_in.h"

namespace tide {
namespace {

using Format = AdMediationSdk::Format;
using ZK::CMP::CmpNativePrefs;

// A banner or rectangle that found no ad asks again by itself.
constexpr float kViewRetrySeconds = 10;
constexpr float kBottomMargin = 12;

struct Offer {
  const char* name;
  double revenue;
  FullScreenAd::Terms terms;
};

const Offer& OfferOf(Format format) {
  static constexpr Offer kOffers[] = {{"BANNER", 0.0004},
                                      {"MREC", 0.0011},
                                      {"INTER", 0.009, {.closable_after = 2}},
                                      {"REWARDED", 0.018, {.reward_after = 5}}};
  return kOffers[static_cast<int>(format)];
}

bool IsView(Format format) { return format == Format::kBanner || format == Format::kMrec; }

void Place(UiRect& rect, AdMediationSdk::Position position) {
  const bool centered = position == AdMediationSdk::Position::kCentered;
  rect.anchor_min = rect.anchor_max = centered ? Anchor::kCenter : Anchor::kBottom;
  rect.SetY(centered ? 0 : rect.size.y / 2 + kBottomMargin);
}

}  // namespace

void MediationStandIn::Start() {
  const auto report = [this] {
    started_ = true;
    started.emit();
  };
  if (settings_.consent_platform_covers_user && !CmpNativePrefs::HasTCString(GetWorld())) {
    ShowConsentFlowAgain(report);
  } else {
    Delay(0, report);
  }
}

void MediationStandIn::ShowConsentFlowAgain(std::function<void()> done) {
  ShowConsentFlow(GetWorld(), [&store = GetWorld().Service<Preferences>(), done](bool agreed) {
    store.SetString(CmpNativePrefs::kTCStringKey, agreed ? "TEST-CONSENT" : "TEST-REFUSAL");
    store.SetString(AttributionStandIn::kPurposeConsentsKey, std::string(10, agreed ? '1' : '0'));
    done();
  });
}

void MediationStandIn::ShowDebugger() {
  for (const auto& [id, unit] : units_) {
    LogInfo("mediation: {} {} is {}", OfferOf(unit.format).name, id,
            unit.loaded ? "loaded" : "empty");
  }
}

void MediationStandIn::CreateView(Format format, const std::string& unit, Position position) {
  units_[unit].position = position;
  Load(format, unit);
}

void MediationStandIn::SetViewPosition(const std::string& unit, Position position) {
  units_[unit].position = position;
  RefreshView(unit);
}

void MediationStandIn::SetViewBackground(const std::string& unit, const Color& color) {
  units_[unit].background = color;
  RefreshView(unit);
}

void MediationStandIn::SetViewShown(const std::string& unit, bool shown) {
  if (std::exchange(units_[unit].shown, shown) != shown) RefreshView(unit);
}

void MediationStandIn::Load(Format format, const std::string& unit) {
  units_[unit].format = format;
  EventLog::Event request{kName, "request"};
  request.parameters = {{"format", OfferOf(format).name},
                        {"npa", has_user_consent_ && !do_not_sell_ ? "0" : "1"}};
  for (const auto& [key, value] : units_[unit].extras) request.parameters.emplace_back(key, value);
  log_.Record(request);
  Delay(0, [this, unit] { TakeLoadResult(unit); });
}

bool MediationStandIn::IsReady(const std::string& unit) const {
  return units_.contains(unit) && units_.at(unit).loaded;
}

void MediationStandIn::Show(const std::string& id) {
  Unit& unit = units_[id];
  Events& events = EventsOf(unit.format);
  if (!std::exchange(unit.loaded, false) || faults_.display) {
    return Delay(0, events.display_failed.make_slot());
  }
  FullScreenAd& ad = FullScreenAd::Show(GetWorld(), impressions_, OfferOf(unit.format).terms);
  ad.clicked.connect(events.clicked.make_slot());
  ad.rewarded.connect(events.reward_received.make_slot());
  ad.closed.connect(events.hidden.make_slot());
  events.displayed.emit();
  Pay(id);
}

void MediationStandIn::TakeLoadResult(const std::string& id) {
  Unit& unit = units_[id];
  unit.loaded = !faults_.load;
  (unit.loaded ? EventsOf(unit.format).loaded : EventsOf(unit.format).load_failed).emit();
  if (!IsView(unit.format)) return;
  RefreshView(id);
  if (!unit.loaded) Delay(kViewRetrySeconds, [this, id] { Load(units_[id].format, id); });
}

void MediationStandIn::RefreshView(const std::string& id) {
  Unit& unit = units_[id];
  if (!unit.loaded || !unit.shown) {
    if (unit.view) std::exchange(unit.view, nullptr)->Destroy();
    return;
  }
  if (!unit.view) {
    unit.view =
        (unit.format == Format::kBanner ? ShowBannerAd : ShowRectangleAd)(GetWorld(), impressions_);
    unit.view->Get<Button>("ad").clicked.connect(EventsOf(unit.format).clicked.make_slot());
    Pay(id);
  }
  unit.view->Get<Image>("ad").color = unit.background;
  Place(unit.view->Get<UiRect>("ad"), unit.position);
}

void MediationStandIn::Pay(const std::string& id) {
  ++impressions_;
  const Format format = units_[id].format;
  const Offer& offer = OfferOf(format);
  log_.Record({kName, "impression", {{"format", offer.name}}});
  EventsOf(format).revenue_paid.emit(id, {.revenue = offer.revenue,
                                          .network_name = "Test Network",
                                          .ad_unit_identifier = id,
                                          .network_placement = "test",
                                          .ad_format = offer.name});
  impression_paid.emit();
}

}  // namespace tide
