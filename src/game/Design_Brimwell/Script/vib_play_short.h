#pragma once

#include "engine/scene/component.h"

namespace tide::brimwell {

// A marker with no behaviour.
class VibPlayShort : public Component {};

}  // namespace tide::brimwell
