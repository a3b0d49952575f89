#include <filesystem>

#include "playtest/busy_shop.h"
#include "playtest/commands.h"

namespace tide {

Report RunShots(GameDriver& driver, const std::string& folder) {
  using namespace std::chrono_literals;
  std::filesystem::create_directories(folder);
  int shots = 0;
  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) {
    for (const bool busy : {false, true}) {
      driver.Start(busy ? BusyShop(stage) : EmptyShop(stage));
      driver.RunFor(busy ? 45s : 3s);
      driver.Screenshot(fmt::format("{}/stage{}_{}.png", folder, stage, busy ? "busy" : "empty"));
      driver.Quit();
      ++shots;
    }
  }
  return {{"ok", driver.Errors() == 0}, {"shots", shots}};
}

}  // namespace tide
