/*
 * Sets up the first scene: a title screen and the launcher, which gets the team's details and the
 * dialog with which to ask for consent.
 */
#include "content/scenes/scenes.h"
#include "content/ui/consent.h"
#include "content/ui/title_screen.h"
#include "engine/scene/world.h"
#include "game/_ZKLauncher/app_launcher.h"
#include "platform/app_config.h"

namespace tide {

void BuildLauncherScene(World& world) {
  AddTitleScreen(world);
  const AppConfig::Hosts& hosts = world.Service<AppConfig>().hosts;
  auto& launcher = world.CreateObject("AppLauncher").Add<ZKL::Sample::AppLauncher>();
  launcher._developerInfo = {.Name = "Tide Mart Team",
                             .Domain = hosts.region,
                             .PrivacyPolicyUrl = hosts.site + "/privacy/",
                             .TermsOfServiceUrl = hosts.site + "/rule/"};
  launcher._consentDialogTemplate = BuildConsentDialog;
}

}  // namespace tide
