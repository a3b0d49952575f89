#include <filesystem>

#include "content/stages/terrain.h"
#include "playtest/busy_shop.h"
#include "playtest/commands.h"
#include "playtest/shots.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

// Far enough inside the walls for the shopkeeper to stand.
constexpr float kCornerInset = 0.8f;

// Lets the stage's banner go, and steers a little, which hides how to steer.
void DismissHints(GameDriver& driver) {
  driver.RunFor(3s);
  const Vec2 middle = driver.GetWorld().screen.size / 2.0f;
  driver.Drag(middle, middle + Vec2(0, 20), 100ms);
  driver.RunFor(1s);
}

// The farthest that the camera goes: over each corner of the walls, which the shopkeeper can come
// near, and to where special customers and cars appear.
std::vector<Vec3> FarViews(int stage) {
  const toml::table document = LoadStageFile(stage);
  const StageTable file(document);
  const Rect shop = Terrain(file).Shop();
  const Vec2 low = shop.min + kCornerInset;
  const Vec2 high = shop.max - kCornerInset;
  return {AtHeight(low),
          AtHeight({high.x, low.y}),
          AtHeight({low.x, high.y}),
          AtHeight(high),
          file.Table("markers").Points("street").front(),
          file.Table("drive_thru").Points("lane").back()};
}

// The busy shop with the camera at each of its far views.
int TakeFarShots(GameDriver& driver, const std::string& folder, int stage) {
  int shots = 0;
  for (const Vec3& view : FarViews(stage)) {
    const TempFolder new_save;
    driver.options.data_dir = new_save.Path();
    driver.Start(BusyShop(stage)
                     .With("data_purchase_noads", 1)
                     .With(fmt::format("data_position_x[{}]", stage), view.x)
                     .With(fmt::format("data_position_z[{}]", stage), view.z));
    DismissHints(driver);
    driver.Screenshot(fmt::format("{}/stage{}_far{}.png", folder, stage, shots++));
    driver.Quit();
  }
  return shots;
}

// Each stage new and in full swing; and, since they show no more words, its far views once.
int ShootStages(GameDriver& driver, const std::string& folder, bool far_views) {
  int shots = 0;
  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) {
    for (const bool busy : {false, true}) {
      const TempFolder new_save;
      driver.options.data_dir = new_save.Path();
      // With the perk, the first touch opens no shop.
      driver.Start((busy ? BusyShop(stage) : EmptyShop(stage)).With("data_purchase_noads", 1));
      DismissHints(driver);
      driver.RunFor(busy ? 39s : 0s);
      driver.Screenshot(fmt::format("{}/stage{}_{}_{}.png", folder, stage, busy ? "busy" : "empty",
                                    driver.device.language));
      driver.Quit();
      ++shots;
    }
    if (far_views) shots += TakeFarShots(driver, folder, stage);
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
    shots += ShootStages(driver, folder, language == languages.front());
  }
  return {{"ok", driver.Errors() == 0}, {"shots", shots}};
}

}  // namespace tide
