#pragma once

#include "engine/scene/world.h"

namespace tide {

// Keeps its object across scene loads.
class DontDestroyCode : public Component {
 private:
  void OnCreate() override { GetWorld().KeepAcrossScenes(Owner()); }
};

}  // namespace tide
