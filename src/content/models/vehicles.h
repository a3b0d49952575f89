#pragma once

#include "engine/scene/object.h"

namespace tide {

inline constexpr int kCartLevels = 6;
// Where the bottom of a pile rests on any cart.
inline const Vec3 kCartBed{0, 0.75f, 1.5f};

// `cart` stands where the shopkeeper does; the cart is in front of him.
void BuildCart(Object& cart, int level);

inline constexpr int kCarLooks = 4;  // the last is the VIP's
// Where the bottom of a pile rests on any car.
inline const Vec3 kCarBed{0, 1.25f, -1.35f};

// About 2.4 by 4.2, with its driver, facing +z.
void BuildCar(Object& car, int look);

}  // namespace tide
