/*
 * Assembles the shared pieces of facilities: payment pads, colliders, agent targets, tutorial
 * arrows, money piles and plots. Each helper adds children to the facility's object and stores
 * pointers to the important ones in its component, which is how the game code reaches them.
 * AddUnlocking has to come before AddLevelPad, because it creates the body that the level pad
 * hangs from.
 */
#include "content/shop_floor/facility_parts.h"

#include "content/models/effects.h"
#include "content/palette.h"
#include "content/shop_floor/signs.h"
#include "engine/animation/clip_player.h"
#include "game/shop_floor/facilities/money_pile.h"

namespace tide {
namespace {

constexpr float kPadRim = 0.16f;
const Vec2 kMoneySpacing{0.56f, 1};

// The plate, the rising fill and the price. It answers as soon as the shopkeeper's feet are on it.
template <class Trigger, class Facility>
Object& AddPad(Facility& facility, PayPad& pad, Object& parent, std::string name, const Vec3& at,
               const Vec2& size) {
  Object& sign = AddFloorSign(parent, std::move(name), at);
  AddPlate(sign, size, Palette::kInk.WithAlpha(0.5f), kWhite);
  const Vec2 inner = size - 2 * kPadRim;
  Object& fill = sign.AddChild("Fill", {0, -inner.y / 2, 0});
  // The height is that of a full pad. Together with the pivot on the lower edge, set below, this
  // makes the fill rise from the front of the plate instead of growing from its middle.
  fill.SetLocalScale({inner.x / pad.fill_width, inner.y, 1});
  auto& level = fill.Add<SpriteRenderer>(Sprite(), Vec2(0), Palette::kMoney);
  level.pivot = {0.5f, 0};
  level.order = 1;
  AddFloorIcon(sign, "ico_Money", "money", {-0.85f, -0.85f}, 0.75f);
  AddFloorText(sign, "num", {0.4f, -0.85f}, 0.78f, 1.6f);

  const auto scale = [](float from, float to) {
    return Clip::Once(0.2f).Scale("", {{0, from}, {0.2f, to, Ease::kOutBack}});
  };
  sign.Add<ClipPlayer>()
      .Add(pad.clip_in, scale(1, kPressedScale))
      .Add(pad.clip_out, scale(kPressedScale, 1));
  sign.Add<BoxCollider>(Vec3(size, 4)).AsTrigger();
  sign.Add<Trigger>(facility);
  sign.SetActive(false);

  pad.object = &sign;
  pad.size = size;
  // This hangs from the facility and not from `parent`, yet `at` fits both: a level pad's parent
  // is the body, which AddUnlocking places at the facility's origin without a turn.
  pad.objectMoneyOffset = &facility.Owner().AddChild("MoneyOffset", at);
  return sign;
}

const Vec2 kPadIconPlace{0, 0.55f};
constexpr float kPadIconSize = 1.25f;

}  // namespace

// The box is 3 high and its centre is raised by half of that, so it stands on `at` instead of
// sinking halfway into the floor.
void AddBlock(Object& object, const Vec2& size, const Vec3& at) {
  object.Add<BoxCollider>(Vec3(size.x, 3, size.y), at + kUp * 1.5f);
}

// The group is made on first use and shared afterwards, so a facility with both "Target_Put" and
// "Target_Get" for its staff has them side by side under one "StaffAgentTarget".
void AddTarget(Object& facility, const std::string& group, std::string name, const Vec3& at) {
  Object* targets = facility.FindChild(group);
  (targets ? *targets : facility.AddChild(group)).AddChild(std::move(name), at);
}

void AddSigns(FacilityCode& facility, std::initializer_list<Vec3> arrows,
              std::initializer_list<const char*> labels) {
  // Arrows are appended in the order given, so an arrow's index is its place in the caller's list.
  // Reordering that list changes which spot an index points at.
  for (const Vec3& at : arrows) {
    facility.objectArrowUpDown.push_back(&AddTutorialArrow(facility.Owner(), at));
  }
  Object& info = facility.Owner().AddChild("Info");
  info.SetActive(false);
  for (const char* label : labels) info.AddChild(label).AddChild("Text").Add<WorldText>();
}

// The pad, the warp place and the smoke hang from the root, because the body starts inactive and
// would hide them with it. The clip player sits on the body but stretches only "model", so
// colliders added to the body keep their size while it pops up.
Object& AddUnlocking(UnlockableFacility& facility, const UnlockLook& look) {
  Object& root = facility.Owner();
  Object& pad = AddPad<UnlockTriggerCode>(facility, facility.objectDeplay, root, look.pad_name,
                                          look.pad, look.pad_size);
  AddFloorIcon(pad, "icon", look.icon, kPadIconPlace, kPadIconSize);
  facility.objectWarpOffset = &root.AddChild("WarpOffset", look.warp);
  facility.objectWarpOffset->SetLocalRotation(Yaw(look.warp_facing));
  facility.effectSmokeExplosionWhite = &AddSmokePuff(root.AddChild("Smoke"));

  Object& body = root.AddChild(look.body);
  body.SetActive(false);
  body.Add<ClipPlayer>().Add(look.open_clip,
                             Clip::Once(0.55f).Stretch("model", {{0, {0.3f, 0.05f, 0.3f}},
                                                                 {0.2f, {0.9f, 1.35f, 0.9f}},
                                                                 {0.36f, {1.1f, 0.88f, 1.1f}},
                                                                 {0.55f, {1, 1, 1}}}));
  facility.objectBody = &body;
  return body.AddChild("model");
}

void AddLevelPad(LevelledFacility& facility, const Vec3& at) {
  Object& pad = AddPad<LevelTriggerCode>(facility, facility.objectLevelUp, *facility.objectBody,
                                         "prefabLevelUp", at, kPadSize);
  // The three icons lie on the same spot and would overlap if shown together.
  AddFloorIcon(pad, "ico_Play", "play", kPadIconPlace, kPadIconSize);
  AddFloorIcon(pad, "ico_AddStuff", "add_staff", kPadIconPlace, kPadIconSize);
  AddFloorIcon(pad, "ico_WorkSpdUp", "speed_up", kPadIconPlace, kPadIconSize);
}

void AddMoneyPile(UnlockableFacility& facility, const Vec3& at) {
  Object& root = facility.Owner();
  MoneyPile& pile = root.Add<MoneyPile>();
  facility.moneyPile = &pile;
  pile.objectMoneyBase = &root.AddChild("MoneyBase", at);
  for (int i = 0; Object * &column : pile.objectMoneyBaseOffset) {
    // Four columns to a row, centred on the base: column 0 lands at (-0.84, -0.5) and column 7 at
    // (0.84, 0.5). The division i / 4 is meant to drop the remainder, as it picks the row.
    const Vec2 cell = (Vec2(i % 4, i / 4) - Vec2(1.5f, 0.5f)) * kMoneySpacing;
    column = &pile.objectMoneyBase->AddChild("Offset", {cell.x, 0.05f, cell.y});
    ++i;
  }
  AddArea<MoneyBaseTriggerCode>(root, "MoneyArea", at, {2.3f, 2}, pile);
}

Object& AddPlot(Object& facility, const Vec2& size, bool locked) {
  Object& plot = AddFloorSign(facility, "Under", Vec3(0));
  AddPlate(plot, size, Palette::kInk.WithAlpha(0.07f), kWhite.WithAlpha(0.55f)).order = -1;
  if (locked) AddFloorIcon(plot, "icon", "lock", {0, 0}, 1).color = kWhite.WithAlpha(0.45f);
  return plot;
}

}  // namespace tide
