#pragma once

#include <sigc++/signal.h>

#include <array>
#include <functional>
#include <string>

#include "engine/core/color.h"

namespace tide {

// Ads from many networks, each format under a unit id. All events come on the main thread.
class AdMediationSdk {
 public:
  // The name by which a header-bidding SDK knows it.
  static constexpr const char* kAdNetwork = "mediation";

  enum class Format { kBanner, kMrec, kInterstitial, kRewarded };
  enum class Position { kBottomCenter, kCentered };

  struct AdInfo {
    double revenue = 0;  // in US dollars
    std::string network_name;
    std::string ad_unit_identifier;
    std::string placement;
    std::string network_placement;
    std::string ad_format;
  };

  struct Events {
    sigc::signal<void()> loaded, load_failed, displayed, display_failed, clicked, hidden;
    sigc::signal<void()> reward_received;
    sigc::signal<void(const std::string& unit, const AdInfo&)> revenue_paid;
  };

  virtual ~AdMediationSdk() = default;

  Events& EventsOf(Format format) { return events_[static_cast<int>(format)]; }

  // --- Start and privacy

  virtual void SetKey(const std::string& key) = 0;
  // Runs the consent flow if the user is due one. Every call is answered by `started`.
  virtual void Start() = 0;
  sigc::signal<void()> started;
  virtual bool Started() const = 0;
  virtual std::string CountryCode() const = 0;

  virtual void SetDoNotSell(bool on) = 0;
  virtual void SetHasUserConsent(bool on) = 0;
  virtual void ShowConsentFlowAgain(std::function<void()> done) = 0;
  virtual void ShowDebugger() = 0;

  // Goes with the unit's next requests.
  virtual void SetLocalExtraParameter(const std::string& unit, const std::string& key,
                                      const std::string& value) = 0;

  // --- Banners and rectangles, which are hidden at first and load by themselves

  virtual void CreateView(Format format, const std::string& unit, Position position) = 0;
  virtual void SetViewPosition(const std::string& unit, Position position) = 0;
  virtual void SetViewBackground(const std::string& unit, const Color& color) = 0;
  virtual void SetViewShown(const std::string& unit, bool shown) = 0;

  // --- Full-screen ads, each of which shows once

  virtual void Load(Format format, const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit) = 0;

 private:
  std::array<Events, 4> events_;
};

}  // namespace tide
