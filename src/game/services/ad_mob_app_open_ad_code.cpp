/*
 * Keeps one app open ad ready to show and replaces it after it has been closed. LoadAd drops the
 * old ad and asks the SDK for another; the answer is posted to the world, where Keep stores the ad
 * with its expiry time and attaches the handlers. The closed handler posts LoadAd again, which
 * completes the circle. Members are touched only in posted work or in direct calls, not in the
 * SDK's callbacks.
 */
#include "game/services/ad_mob_app_open_ad_code.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/_ZKLauncher/TrackingTools/ad_mob_ad_request_factory.h"
#include "platform/app_config.h"
#include "platform/clock.h"

// The SDK calls back on its own thread, where nothing may be done but to log and to post.

namespace tide {
namespace {

// Its name in the settings.
constexpr const char* _adUnitId = "app_open_unit_id";

}  // namespace

void AdMobAppOpenAdCode::LoadAd() {
  // From here until Keep has run there is no ad, so CheckAd answers false.
  DestroyAd();
  LogInfo("Loading app open ad.");
  World& world = GetWorld();
  // The world is fetched beforehand so that the callback can post without going through the
  // component. The component itself is tested only inside the posted work, since it may be gone by
  // then.
  const auto loaded = [&world, self = Ref(this)](const std::shared_ptr<AppOpenAd>& ad,
                                                 const std::optional<std::string>& error) {
    if (error) return LogWarning("App open ad failed to load an ad with error : {}", *error);
    if (!ad) {
      return LogWarning(
          "Unexpected error: App open ad load event fired with  null ad and null error.");
    }
    LogInfo("App open ad loaded with response : {}", ad->ResponseInfo());
    world.Post([self, ad] {
      if (self) self->Keep(ad);
    });
  };
  world.Service<AppOpenAdSdk>().Load(world.Service<AppConfig>().Key(_adUnitId),
                                     ZK::PTT::AdMobAdRequestFactory::CreateAdRequest(world),
                                     loaded);
}

// The null test must stand first, as the others use the ad. An ad kept at second 1000 expires at
// 1000 + 14400 = 15400: it passes at 15399 and no longer at 15400.
bool AdMobAppOpenAdCode::CheckAd() const {
  return _appOpenAd && _appOpenAd->CanShow() &&
         GetWorld().Service<Clock>().LocalSeconds() < _expireTime;
}

void AdMobAppOpenAdCode::ShowAd() {
  if (!CheckAd()) return LogError("App open ad is not ready yet.");
  LogInfo("Showing app open ad.");
  _appOpenAd->Show();
}

void AdMobAppOpenAdCode::DestroyAd() {
  if (!_appOpenAd) return;
  LogInfo("Destroying app open ad.");
  // The member is emptied before Destroy runs, so nothing called from there can find the ad that
  // is going away.
  std::exchange(_appOpenAd, nullptr)->Destroy();
}

void AdMobAppOpenAdCode::LogResponseInfo() const {
  if (_appOpenAd) Log(LogLevel::kInfo, _appOpenAd->ResponseInfo());
}

// The ad must not be null, because it is dereferenced below; LoadAd's callback has sorted that
// case out.
void AdMobAppOpenAdCode::Keep(std::shared_ptr<AppOpenAd> ad) {
  _appOpenAd = std::move(ad);
  _expireTime = GetWorld().Service<Clock>().LocalSeconds() + TIMEOUT.count();
  RegisterEventHandlers(*_appOpenAd);
}

void AdMobAppOpenAdCode::RegisterEventHandlers(AppOpenAd& ad) {
  AppOpenAd::Handlers on;
  on.paid = [](std::int64_t value, const std::string& currency) {
    LogInfo("App open ad paid {0} {1}.", value, currency);
  };
  on.impression_recorded = [] { LogInfo("App open ad recorded an impression."); };
  on.clicked = [] { LogInfo("App open ad was clicked."); };
  on.opened = [] { LogInfo("App open ad full screen content opened."); };
  on.closed = [&world = GetWorld(), self = Ref(this)] {
    LogInfo("App open ad full screen content closed.");
    world.Post([self] {
      if (self) self->LoadAd();
    });
  };
  on.failed_to_open = [](const std::string& error) {
    LogWarning("App open ad failed to open full screen content with error : {}", error);
  };
  ad.SetHandlers(std::move(on));
}

}  // namespace tide
