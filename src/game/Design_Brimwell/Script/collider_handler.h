#pragma once

#include "engine/scene/component.h"

namespace tide::brimwell {

// Lets the player through the object's solid collider while the player is in its trigger. Anything
// else is stopped once, and passes through after it has let go.
class ColliderHandler : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;
  void OnContactBegin(Collider& other) override;
  void OnContactEnd(Collider& other) override;

  void SetContacts(Collider& other, bool on);
};

}  // namespace tide::brimwell
