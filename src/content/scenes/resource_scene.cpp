#include "content/scenes/scenes.h"
#include "engine/scene/world.h"
#include "game/boot_data/resource_code.h"

namespace tide {

void BuildResourceScene(World& world) {
  ResourceCode& code = world.CreateObject("ResourceCode").Add<ResourceCode>();
  code.objectUIConnectNow = world.CreateObject("ConnectNow");
  code.objectUIConnectError = world.CreateObject("ConnectError");
}

}  // namespace tide
