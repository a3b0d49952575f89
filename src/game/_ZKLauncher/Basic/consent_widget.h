#pragma once

#include "engine/scene/object.h"

namespace tide::ZK {

// A control that shows only to the users whom it concerns.
class ConsentWidget : public Component {
 public:
  virtual void OnCheckDisplay() = 0;

 private:
  // A launch URL may have changed the consent while the widget was hidden.
  void OnEnable() override { OnCheckDisplay(); }
  void OnSuspend() override { OnCheckDisplay(); }
  void OnResume() override { OnCheckDisplay(); }
};

}  // namespace tide::ZK
