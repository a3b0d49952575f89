/*
 * Load records a request and answers it with an ad or an error; showing that ad puts up a
 * full-screen one and passes its clicks and closing to the ad's handlers. Answers and events alike
 * go through CallBack, which defers them and then runs them on the worker thread.
 */
#include "stand_ins/ads/app_open_stand_in.h"

#include "engine/scene/world.h"
#include "platform/preferences.h"
#include "stand_ins/ads/full_screen_ad.h"

namespace tide {
namespace {

constexpr std::int64_t kRevenueMicros = 6000;

}  // namespace

class AppOpenStandIn::Ad : public AppOpenAd {
 public:
  explicit Ad(AppOpenStandIn& sdk) : sdk_(sdk) {}

  void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
  bool CanShow() const override { return !spent_; }
  void Destroy() override { spent_ = true; }
  std::string ResponseInfo() const override { return "Test Network"; }

  void Show() override {
    // The exchange runs first, so a failed display uses the ad up too, and a second Show fails
    // even once the fault is lifted.
    if (std::exchange(spent_, true) || sdk_.faults_.display) {
      sdk_.CallBack(std::bind_front(handlers_.failed_to_open, "the ad cannot be displayed"));
    } else {
      sdk_.Display(handlers_);
    }
  }

 private:
  AppOpenStandIn& sdk_;
  Handlers handlers_;
  bool spent_ = false;
};

void AppOpenStandIn::Load(const std::string& /*unit*/, const AdRequest& request,
                          LoadCallback done) {
  EventLog::Event event{kName, "request"};
  for (const auto& [key, value] : request.extras) event.parameters.emplace_back(key, value);
  if (GetWorld().Service<Preferences>().GetInt(kRestrictedDataKey) == 1)
    event.parameters.emplace_back("rdp", "1");
  log_.Record(event);
  if (faults_.load) {
    CallBack([done] { done(nullptr, "no fill"); });
  } else {
    // Shared ownership, as the std::function that carries this lambda must be copyable.
    CallBack([done, ad = std::make_shared<Ad>(*this)] { done(ad, std::nullopt); });
  }
}

void AppOpenStandIn::CallBack(std::function<void()> call) {
  // Late in a frame, when what the callback posts can only be run by the next one.
  Delay(0, [this, call = std::move(call)] { thread_.Run(call); });
}

void AppOpenStandIn::Display(const AppOpenAd::Handlers& on) {
  FullScreenAd& ad = FullScreenAd::Show(GetWorld(), impressions_++, {});
  // Each lambda keeps its own copy of the handlers, so they outlast the ad that they came from.
  ad.clicked.connect([this, on] { CallBack(on.clicked); });
  ad.closed.connect([this, on] { CallBack(on.closed); });
  log_.Record({kName, "impression"});
  CallBack([on] {
    on.opened();
    on.impression_recorded();
    on.paid(kRevenueMicros, "USD");
  });
}

}  // namespace tide
