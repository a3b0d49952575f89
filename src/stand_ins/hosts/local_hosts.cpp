#include "stand_ins/hosts/local_hosts.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "stand_ins/hosts/data_host.h"
#include "stand_ins/hosts/region_service.h"

namespace tide {
namespace {

LocalServer::Handler Page(const std::string& asset) {
  return [asset](const LocalServer::Request&) {
    return LocalServer::Reply{.body = ReadFile(AssetPath(asset)),
                              .content_type = "text/html; charset=utf-8"};
  };
}

}  // namespace

LocalHosts::LocalHosts(const StandInSettings& settings, const std::string& language,
                       BackEnd back_end)
    : back_end_(std::move(back_end)) {
  AddDataHost(services_, AssetPath("balance"));
  AddRegionService(services_, settings, language);
  back_end_.ServeOn(services_);
  services_.Start();

  site_.Get("/privacy/", Page("site/privacy.html"));
  site_.Get("/rule/", Page("site/terms.html"));
  site_.Get("/promo/[0-2]", Page("site/promo.html"));
  site_.Start();
}

void LocalHosts::StandInFor(AppConfig& config) const {
  LogInfo("local hosts on {}, their pages on {}", services_.Authority(), site_.Authority());
  AppConfig::Hosts& hosts = config.hosts;
  if (hosts.data.empty()) hosts.data = services_.Authority();
  if (hosts.region.empty()) hosts.region = services_.Authority();
  if (hosts.backend.empty()) {
    hosts.backend = "https://" + services_.Authority();
    back_end_.Admit(config);
  }
  if (hosts.site.empty()) hosts.site = "http://" + site_.Authority();
}

}  // namespace tide
