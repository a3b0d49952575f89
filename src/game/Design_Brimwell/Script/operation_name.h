#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace tide::brimwell {

// Keeps the plate that carries `nameText` facing the main camera.
class OperationName : public Component {
 public:
  Ref<Object> namePlate;
  Ref<Object> nameText;

  // Does nothing: the scene writes the name.
  void SetName(const std::string& /*name*/) {}

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  Ref<Camera> camera_;
};

}  // namespace tide::brimwell
