#include <filesystem>

#include "playtest/busy_shop.h"
#include "playtest/commands.h"
#include "playtest/shots.h"

namespace tide {

Report RunShots(GameDriver& driver, const std::string& folder) {
  using namespace std::chrono_literals;
  std::filesystem::create_directories(folder);
  int shots = TakeWindowShots(driver, folder);
  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) {
    for (const bool busy : {false, true}) {
      const TempFolder new_save;
      driver.options.data_dir = new_save.Path();
      // With the perk, the first touch opens no shop.
      driver.Start((busy ? BusyShop(stage) : EmptyShop(stage)).With("data_purchase_noads", 1));
      driver.RunFor(3s);
      const Vec2 middle = driver.GetWorld().screen.size / 2.0f;
      driver.Drag(middle, middle + Vec2(0, 20), 100ms);
      driver.RunFor(busy ? 40s : 1s);
      driver.Screenshot(fmt::format("{}/stage{}_{}.png", folder, stage, busy ? "busy" : "empty"));
      driver.Quit();
      ++shots;
    }
  }
  return {{"ok", driver.Errors() == 0}, {"shots", shots}};
}

}  // namespace tide
