/*
 * Keeps a flag and its two optional child looks in step; Click sets both before it emits, so
 * listeners find the new state.
 */
#include "engine/ui/toggle.h"

namespace tide {

void Toggle::SetOn(bool on) {
  on_ = on;
  if (Object* look = Owner().FindChild("On")) look->SetActive(on);
  if (Object* look = Owner().FindChild("Off")) look->SetActive(!on);
}

void Toggle::Click() {
  SetOn(!on_);
  changed.emit(*this);
}

}  // namespace tide
