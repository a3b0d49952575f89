#pragma once

// People, about 2.5 tall, facing +z. Each function gives `model` an Animator, which starts in
// STATE_IDLE and holds:
//   STATE_NULL, STATE_IDLE, STATE_IDLE_HAVE, STATE_RUN, STATE_RUN_HAVE, the last four with "_SB",
//   STATE_CLAPPING, STATE_SIT, STATE_SIT_EAT, STATE_WORK, STATE_TYPING, STATE_SKIN0,
//   STATE_SKIN_GET.
// A figure sits, eats and types on a chair that stands at its own origin.

#include "engine/scene/object.h"

namespace tide {

enum class Role { kWorker, kStaff, kSeller, kPacker, kOfficer0, kOfficer1, kDelivery, kRichMan };

inline constexpr int kCustomerLooks = 9;  // the last is the VIP
// Where the bottom of a pile rests on a figure's hands.
inline const Vec3 kCarryPoint{0, 1, 1};

void BuildFigure(Object& model, Role role);
void BuildCustomerFigure(Object& model, int look);

// Idles and runs with its hands on the cart. Its children are the skins by name, of which only the
// first is shown.
void BuildShopkeeperFigure(Object& model);
// Gear that moves with the shopkeeper's limbs in any skin. Each adds a child and returns it.
Object& AddSpeedBoots(Object& shopkeeper_model);
Object& AddPowerGlove(Object& shopkeeper_model);

}  // namespace tide
