#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "driver/game_driver.h"

// Each runs a game that has not been started, and reports with at least the member "ok".
namespace tide {

using Report = nlohmann::ordered_json;

// With a trace path, it writes there how far play has gone; see PlayTrace.
Report RunCampaign(GameDriver& driver, int stages, const std::string& trace_path = "");
Report RunMonkey(GameDriver& driver, int minutes);
// In each of `languages`, with its code in the names of the files.
Report RunShots(GameDriver& driver, const std::string& folder,
                const std::vector<std::string>& languages);
Report RunBench(GameDriver& driver);

}  // namespace tide
