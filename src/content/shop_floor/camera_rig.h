#pragma once

#include "engine/scene/component.h"

namespace tide {

class GameCode;

// Keeps the main camera over the shopkeeper, except while a focus has borrowed it.
class CameraRig : public Component {
 public:
  // Adds the main camera, and the "Billboard Camera" that signs turn to.
  static Object& AddTo(GameCode& game);

  explicit CameraRig(const GameCode& game) : game_(game) {}

 private:
  void OnLateFrame() override;

  const GameCode& game_;
  float zoom_ = 1;
};

}  // namespace tide
