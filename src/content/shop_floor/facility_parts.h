#pragma once

#include <initializer_list>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "game/shop_floor/facilities/all_facilities.h"

// The pieces that the facilities' objects have in common. Places are in the facility's own space,
// whose front is at -z.
namespace tide {

inline const Vec2 kPadSize{2.8f, 3.2f};
inline const Vec2 kWidePadSize{5.6f, 3.2f};
// A pad that the shopkeeper stands on is drawn this much larger.
inline constexpr float kPressedScale = 1.12f;
// Turns about the vertical, in the facility's space, that face its front, its back and its left.
inline constexpr float kFacingFront = 180;
inline constexpr float kFacingBack = 0;
inline constexpr float kFacingLeft = -90;

// Gives `object` a trigger box that stands on it, and the component that reports to `target`.
template <class Trigger, class Target>
void AddArea(Object& parent, std::string name, const Vec3& at, const Vec2& size, Target& target) {
  Object& area = parent.AddChild(std::move(name), at);
  area.Add<BoxCollider>(Vec3(size.x, 2, size.y), kUp).AsTrigger();
  area.Add<Trigger>(target);
}

// What nobody can walk through.
void AddBlock(Object& object, const Vec2& size, const Vec3& at = Vec3(0));
// A place for agents to walk to, as "group/name".
void AddTarget(Object& facility, const std::string& group, std::string name, const Vec3& at);
// The arrows in their order, and the hidden labels for debugging.
void AddSigns(FacilityCode& facility, std::initializer_list<Vec3> arrows,
              std::initializer_list<const char*> labels);

struct UnlockLook {
  const char* body;       // the name of the body
  const char* open_clip;  // in which its child "model" pops up
  const char* icon;
  Vec3 warp;
  Vec3 pad{0};
  const char* pad_name = "prefabDeploy";
  Vec2 pad_size = kPadSize;
  // The way that he faces after the warp, which must leave his cart in the clear too.
  float warp_facing = kFacingFront;
};
// The hidden body with its empty "model", which it returns, and all that it takes to buy it.
Object& AddUnlocking(UnlockableFacility& facility, const UnlockLook& look);
void AddLevelPad(LevelledFacility& facility, const Vec3& at);
void AddMoneyPile(UnlockableFacility& facility, const Vec3& at);
// A faint outline where something can be built later.
Object& AddPlot(Object& facility, const Vec2& size, bool locked);

}  // namespace tide
