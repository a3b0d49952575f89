#pragma once

#include <string>

namespace tide {

// How the outside world behaves; [stand_ins] in the settings.
struct StandInSettings {
  // What the remote configuration answers; empty for no value.
  std::string config_name;
  std::string country;
  bool region_asks_consent = true;
  bool consent_platform_covers_user = false;
  bool ads_fill = true;
};

}  // namespace tide
