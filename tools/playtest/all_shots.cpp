#include <filesystem>

#include "game/play/game_code.h"
#include "game/shop_floor/agents/car_agent_code.h"
#include "game/shop_floor/agents/customer_agent_code.h"
#include "game/shop_floor/player/myself_code.h"
#include "playtest/busy_shop.h"
#include "playtest/commands.h"
#include "playtest/expected_warnings.h"
#include "playtest/far_views.h"
#include "playtest/shots.h"

namespace tide {
namespace {

using namespace std::chrono_literals;

// How long a special customer or car may keep the camera waiting.
constexpr auto kLongestVipWait = 10min;
// Near enough to the camera's place over what it follows to show it.
constexpr float kInView = 1;

// Lets the stage's banner go, and steers a little, which hides how to steer.
void DismissHints(GameDriver& driver) {
  driver.RunFor(3s);
  const Vec2 middle = driver.GetWorld().screen.size / 2.0f;
  driver.Drag(middle, middle + Vec2(0, 20), 100ms);
  driver.RunFor(1s);
}

GameCode& Play(GameDriver& driver) { return driver.Get<GameCode>("GameCode"); }

// Until the camera looks down on a special customer or car, as it does when the first comes.
template <class Agents>
void AwaitVipInView(GameDriver& driver, const Agents& agents, const std::string& who) {
  const Object& camera = *Play(driver).myselfCode->objectMainCamera;
  const auto in_view = [&] {
    return std::ranges::any_of(agents, [&](const auto& agent) {
      return agent && agent->type == BuyerAgent::kTypeVip &&
             Distance(camera.Position(), agent->Owner().Position() + MyselfCode::kCameraOffset) <
                 kInView;
    });
  };
  if (!driver.RunUntil(in_view, kLongestVipWait)) {
    throw std::runtime_error("the camera never showed the first special " + who);
  }
}

// The busy shop from each of its far corners, and from where special customers and cars appear,
// as the camera shows the first of each.
int TakeFarShots(GameDriver& driver, const std::string& folder, int stage) {
  int shots = 0;
  const auto shoot = [&] {
    driver.Screenshot(fmt::format("{}/stage{}_far{}.png", folder, stage, shots++));
    driver.Quit();
  };
  // A token lying in a corner would open its window over the view.
  PreparedSave tokens_taken = BusyShop(stage).With("data_purchase_noads", 1);
  for (int token = 0; token < MainCode::kMapTokens; ++token) {
    tokens_taken = tokens_taken.With(fmt::format("data_map_on_token[{}][{}]", stage, token), 1);
  }
  // The places come from his walk in this very shop, turned as the hints leave him.
  const TempFolder walked_save;
  driver.options.data_dir = walked_save.Path();
  StartStanding(driver, tokens_taken, ByTheCounter(stage));
  DismissHints(driver);
  const FarViews far(driver);
  driver.Quit();
  for (const Vec3& view : far.Corners()) {
    const TempFolder new_save;
    driver.options.data_dir = new_save.Path();
    StartStanding(driver, StandingAt(tokens_taken, stage, view), view);
    DismissHints(driver);
    far.ExpectClear(*Play(driver).myselfCode);
    shoot();
  }
  for (const bool car : {false, true}) {
    const TempFolder new_save;
    driver.options.data_dir = new_save.Path();
    driver.Start(
        BusyShop(stage)
            .With("data_purchase_noads", 1)
            .With(fmt::format("data_focus_vip_{}[{}]", car ? "car" : "customer", stage), 0));
    DismissHints(driver);
    if (car) {
      AwaitVipInView(driver, Play(driver).objectCarAgent, "car");
    } else {
      AwaitVipInView(driver, Play(driver).objectCustomerAgent, "customer");
    }
    shoot();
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
      if (busy) {
        StartStanding(driver, BusyShop(stage).With("data_purchase_noads", 1), ByTheCounter(stage));
      } else {
        driver.Start(EmptyShop(stage).With("data_purchase_noads", 1));
      }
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
  // A picture taken after a warning may not show what it is named for: a refused save, a missing
  // asset.
  const int warned_before = UnexpectedWarnings();
  int shots = 0;
  for (const std::string& language : languages) {
    driver.device.language = language;
    shots += TakeSceneShots(driver, folder);
    shots += TakeWindowShots(driver, folder);
    shots += ShootStages(driver, folder, language == languages.front());
  }
  const int warnings = UnexpectedWarnings() - warned_before;
  return {{"ok", driver.Errors() == 0 && warnings == 0}, {"shots", shots}, {"warnings", warnings}};
}

}  // namespace tide
