#include "content/scenes/scenes.h"
#include "content/ui/title_screen.h"
#include "engine/scene/world.h"
#include "platform/app_config.h"
#include "platform/attribution_sdk.h"
#include "platform/game_analytics_sdk.h"

namespace tide {

// No consent is asked for yet: it starts the SDKs and moves on.
void BuildLauncherScene(World& world) {
  AddTitleScreen(world);
  const std::string& api_key = world.Service<AppConfig>().Key("attribution_api_key");
  world.Service<GameAnalyticsSdk>().Start();
  world.Service<AttributionSdk>().GetInstance(api_key).Connect();
  world.LoadScene("main");
}

}  // namespace tide
