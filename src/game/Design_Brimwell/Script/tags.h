/*
 * Holds the tags that the scripts compare with, and a test for the player by the tag of a
 * collider's object.
 */
#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace tide::brimwell {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kWallTag = "Wall";

inline bool IsPlayer(const Collider& collider) { return collider.Owner().Tag() == kPlayerTag; }

}  // namespace tide::brimwell
