#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "driver/game_driver.h"

// Each runs a game that has not been started, and reports with at least the member "ok".
namespace tide {

using Report = nlohmann::ordered_json;

Report RunCampaign(GameDriver& driver, int stages);
Report RunMonkey(GameDriver& driver, int minutes);
Report RunShots(GameDriver& driver, const std::string& folder);
Report RunBench(GameDriver& driver);

}  // namespace tide
