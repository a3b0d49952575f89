/*
 * Gives the plate the main camera's rotation in each late frame, looking the camera up again when
 * it is gone or not running.
 */
#include "game/Design_Brimwell/Script/operation_name.h"

#include "engine/scene/world.h"

namespace tide::brimwell {

void OperationName::OnFirstFrame() {
  if (nameText) namePlate = nameText->Parent();
}

void OperationName::OnLateFrame() {
  if (!namePlate) return;
  if (!camera_ || !camera_->Running()) camera_ = Camera::Main(GetWorld());
  if (camera_) namePlate->SetRotation(camera_->Owner().Rotation());
}

}  // namespace tide::brimwell
