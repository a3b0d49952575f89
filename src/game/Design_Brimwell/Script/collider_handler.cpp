/*
 * Switches contacts between whatever touches the object and the object's own colliders. For the
 * player they go off on entering the trigger and come back on leaving it; for others they go on at
 * a touch and off when it ends.
 */
#include "game/Design_Brimwell/Script/collider_handler.h"

#include "game/Design_Brimwell/Script/tags.h"

namespace tide::brimwell {

void ColliderHandler::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) SetContacts(other, false);
}

void ColliderHandler::OnTriggerLeave(Collider& other) {
  if (IsPlayer(other)) SetContacts(other, true);
}

void ColliderHandler::OnContactBegin(Collider& other) {
  if (!IsPlayer(other)) SetContacts(other, true);
}

void ColliderHandler::OnContactEnd(Collider& other) {
  if (!IsPlayer(other)) SetContacts(other, false);
}

// Covers every collider of the owner, because it may have several.
void ColliderHandler::SetContacts(Collider& other, bool on) {
  for (const auto& component : Owner().Components()) {
    if (auto* own = dynamic_cast<Collider*>(component.get())) own->SetContactsWith(other, on);
  }
}

}  // namespace tide::brimwell
