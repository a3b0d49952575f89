#pragma once

#include <map>

#include "engine/scene/object.h"
#include "platform/ad_mediation_sdk.h"
#include "stand_ins/ads/ad_faults.h"
#include "stand_ins/event_log.h"
#include "stand_ins/stand_in_settings.h"

namespace tide {

// Shows test ads and, to a user whom it covers, its own consent flow. It records each request
// with the privacy switches that went with it, and each impression.
class MediationStandIn : public Component, public AdMediationSdk {
 public:
  static constexpr const char* kName = "mediation";

  MediationStandIn(EventLog& log, const StandInSettings& settings, const AdFaults& faults)
      : log_(log), settings_(settings), faults_(faults) {}

  // For the SDKs that subscribe to its revenue.
  sigc::signal<void()> impression_paid;

  void SetKey(const std::string& /*key*/) override {}
  void Start() override;
  bool Started() const override { return started_; }
  std::string CountryCode() const override { return settings_.country; }
  void SetDoNotSell(bool on) override { do_not_sell_ = on; }
  void SetHasUserConsent(bool on) override { has_user_consent_ = on; }
  void ShowConsentFlowAgain(std::function<void()> done) override;
  void ShowDebugger() override;
  void SetLocalExtraParameter(const std::string& unit, const std::string& key,
                              const std::string& value) override {
    units_[unit].extras[key] = value;
  }

  void CreateView(Format format, const std::string& unit, Position position) override;
  void SetViewPosition(const std::string& unit, Position position) override;
  void SetViewBackground(const std::string& unit, const Color& color) override;
  void SetViewShown(const std::string& unit, bool shown) override;

  void Load(Format format, const std::string& unit) override;
  bool IsReady(const std::string& unit) const override;
  void Show(const std::string& unit) override;

 private:
  struct Unit {
    Format format = Format::kBanner;
    std::map<std::string, std::string> extras;
    bool loaded = false;
    // Of a banner or a rectangle.
    Position position = Position::kCentered;
    Color background = kClear;
    bool shown = false;
    Ref<Object> view;
  };

  void TakeLoadResult(const std::string& id);
  void RefreshView(const std::string& id);
  void Pay(const std::string& id);

  EventLog& log_;
  StandInSettings settings_;
  const AdFaults& faults_;
  std::map<std::string, Unit> units_;
  int impressions_ = 0;
  bool started_ = false;
  bool do_not_sell_ = false;
  bool has_user_consent_ = false;
};

}  // namespace tide
