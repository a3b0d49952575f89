#pragma once

#include "engine/scene/world.h"

namespace tide {

// Keeps its object turned like the "Billboard Camera", so that flat things face the player.
class BillboardCode : public Component {
 private:
  void OnCreate() override { objectBillBoardCamera = GetWorld().Find("Billboard Camera"); }

  // Late, so that it undoes whatever turned its parent in this frame.
  void OnLateFrame() override {
    if (objectBillBoardCamera) Owner().SetRotation(objectBillBoardCamera->Rotation());
  }

  Ref<Object> objectBillBoardCamera;
};

}  // namespace tide
