#include "stand_ins/hosts/region_service.h"

#include <nlohmann/json.hpp>

#include "content/ui/texts.h"
#include "stand_ins/hosts/local_server.h"

namespace tide {

void AddRegionService(LocalServer& server, const StandInSettings& settings,
                      const std::string& language) {
  const nlohmann::ordered_json region{
      {"country_code", settings.country},
      {"state_name", ""},
      {"city_name", ""},
      {"postal_code", ""},
      {"message", settings.region_asks_consent ? Translate("consent.message", language) : ""}};
  server.Get("/apps/tracking/", [body = region.dump()](const LocalServer::Request&) {
    return LocalServer::Reply{body};
  });
}

}  // namespace tide
