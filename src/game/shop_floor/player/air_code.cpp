/*
 * Plays short flights of items from a fixed set of AIR_MAX objects made on the first frame. The
 * SetAir methods differ only in the parent and the end point that they hand to Launch, which
 * claims a slot, dresses its object for the type and starts the tween. A slot stays claimed
 * through its 1 in air_on until the tween completes and hides the object again.
 */
#include "game/shop_floor/player/air_code.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/scene/world.h"
#include "game/boot_data/utility_code.h"

namespace tide {
namespace {

constexpr float kJumpHeight = 3;

struct Look {
  int type;
  std::string_view child;  // followed by the have type, except for money
  const char* clip = nullptr;
};

// Two types may share a child: AIR_TYPE_BOX_IN_STOCK shows the same one as AIR_TYPE_STOCK and
// differs by its clip.
constexpr Look kLooks[] = {
    {AirCode::AIR_TYPE_BUSH, "prefabBush"},
    {AirCode::AIR_TYPE_STOCK, "prefabStock"},
    {AirCode::AIR_TYPE_DUST, "prefabDust"},
    {AirCode::AIR_TYPE_LOT, "prefabLot"},
    {AirCode::AIR_TYPE_MONEY, "prefabMoney", "anim_air_money_zoom_out"},
    {AirCode::AIR_TYPE_BOX_IN_STOCK, "prefabStock", "anim_air_box_in_stock"},
};

}  // namespace

void AirCode::OnFirstFrame() {
  for (Object*& flyer : objectAir) {
    flyer = &GetWorld().Instantiate(prefabAir.at(HaveType()));
    flyer->SetActive(false);
  }
}

void AirCode::SetAirWorld(int _type, const Object& _start_transform, const Object& _end_transform) {
  Launch(_type, _start_transform, nullptr, _end_transform.Position(), _end_transform.Rotation());
}

void AirCode::SetAirLocal(int _type, const Object& _start_transform, const Object& _end_transform) {
  Launch(_type, _start_transform, objectMyselfInner, _end_transform.LocalPosition(),
         _end_transform.Rotation());
}

void AirCode::SetAirLocal2(int _type, const Object& _start_transform,
                           const Object& _end_transform) {
  Launch(_type, _start_transform, objectMyselfInner,
         objectMyselfInner->ToLocal(_end_transform.Position()), _end_transform.Rotation());
}

void AirCode::Launch(int type, const Object& start, Object* parent, const Vec3& end,
                     const Quat& facing) {
  // With every slot taken, the search ends at AIR_MAX, and the return comes before that value can
  // index an array.
  const auto slot = std::ranges::find(air_on, 0) - air_on.begin();
  if (slot == AIR_MAX) return;
  air_on[slot] = 1;
  air_type[slot] = type;

  Object& flyer = *objectAir[slot];
  flyer.SetActive(true);
  // JumpLocal takes `end` in the parent's space, so the parent has to be set before the tween is
  // built.
  flyer.SetParent(parent);
  flyer.PlaceAt(start);
  Dress(flyer, type);
  Tween(*this)
      .JumpLocal(flyer, end, kJumpHeight, AIR_SPEED)
      .Join()
      .RotateLocal(flyer, facing, AIR_SPEED)
      .OnComplete([this, slot] {
        objectAir[slot]->SetActive(false);
        air_on[slot] = 0;
        air_type[slot] = AIR_TYPE_NULL;
      });
}

void AirCode::Dress(Object& flyer, int type) const {
  // A slot serves any type in turn, so the clip and the scale of its last flight are cleared
  // first.
  flyer.Get<ClipPlayer>().Stop();
  flyer.SetLocalScale(Vec3(1));
  const Look* look = std::ranges::find(kLooks, type, &Look::type);
  if (look == std::end(kLooks)) return;
  for (const auto& child : flyer.Children()) {
    child->SetActive(child->Name().starts_with(look->child));
  }
  if (look->clip) UtilityCode::SetAnimation(flyer, look->clip);
}

}  // namespace tide
