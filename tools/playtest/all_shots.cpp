#include <filesystem>

#include "playtest/busy_shop.h"
#include "playtest/commands.h"
#include "playtest/shots.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

// Each stage new and in full swing.
int ShootStages(GameDriver& driver, const std::string& folder) {
  int shots = 0;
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
      driver.Screenshot(fmt::format("{}/stage{}_{}_{}.png", folder, stage, busy ? "busy" : "empty",
                                    driver.device.language));
      driver.Quit();
      ++shots;
    }
  }
  return shots;
}

}  // namespace

Report RunShots(GameDriver& driver, const std::string& folder,
                const std::vector<std::string>& languages) {
  std::filesystem::create_directories(folder);
  int shots = 0;
  for (const std::string& language : languages) {
    driver.device.language = language;
    shots += TakeSceneShots(driver, folder);
    shots += TakeWindowShots(driver, folder);
    shots += ShootStages(driver, folder);
  }
  return {{"ok", driver.Errors() == 0}, {"shots", shots}};
}

}  // namespace tide
