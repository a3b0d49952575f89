/*
 * Runs the shopkeeper from frame to frame. Setup ties the piles to the stage's saved counts,
 * restores the boosts and places him; after that, OnFrame walks him by the stick, looks at
 * intervals for something to guide him to, and counts the boosts down. His position while steering
 * and the whole seconds left of each boost go into the per-stage arrays of MainCode as they
 * change. Items come and go through GameCode, not by changing the piles here.
 */
#include "game/shop_floor/player/myself_code.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "game/boot_data/amounts.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"
#include "game/shop_floor/stage_ground.h"

namespace tide {
namespace {

constexpr float kFallSpeed = 5;
// Full speed is reached with the knob a third of a unit from the ring.
constexpr float kThrottlePerUnit = 3;

// One row ties together all that belongs to a timed boost, through pointers to members, so that
// running, restoring and saving can each be a single loop.
struct Boost {
  float MyselfCode::*timer;
  int hud_timer;
  float MainCode::*cool_down;  // of the drop that brings it, from when it ends
  int DataCode::*cool_down_seconds;
  StageValues::PerStage<int> StageValues::*saved;
};

constexpr Boost kBoosts[] = {
    {&MyselfCode::drop_speed_equipment_timer, GameCode::kSpeedTimer, &MainCode::drop_speed_time,
     &DataCode::DROP_SPEED_TIME, &StageValues::data_boost_speed_sec},
    {&MyselfCode::drop_capacity_equipment_timer, GameCode::kCapacityTimer,
     &MainCode::drop_capacity_time, &DataCode::DROP_CAPACITY_TIME,
     &StageValues::data_boost_capacity_sec},
    {&MyselfCode::drop_x2_equipment_timer, GameCode::kX2Timer, &MainCode::drop_x2_time,
     &DataCode::DROP_X2_TIME, &StageValues::data_boost_x2_sec},
};

// A part of a second left counts as a whole one, so that no saved boost ends early.
int WholeSeconds(float seconds) { return static_cast<int>(std::ceil(seconds)); }

}  // namespace

void MyselfCode::OnFirstFrame() {
  // StackCode moves these through the world, so they hang under nothing.
  BuildPile(Item::kBush, BUSH_MAX, nullptr);
  BuildPile(Item::kStock, STOCK_MAX, nullptr);
  BuildPile(Item::kDust, DUST_MAX, nullptr);
  BuildPile(Item::kLot, LOT_MAX, nullptr);
  SetInfo("");
  objectSmokeTrail->SetActive(false);
  objectArrowLooking->SetActive(false);
}

void MyselfCode::Setup(int _continue) {
  const int stage = Stage();
  // The saved cell is both the home of the count and its starting value, so entering a stage keeps
  // the load.
  bush.Bind(mainCode->data_bush[stage], mainCode->data_bush[stage]);
  stock.Bind(mainCode->data_stock[stage], mainCode->data_stock[stage]);
  dust.Bind(mainCode->data_dust[stage], mainCode->data_dust[stage]);
  lot.Bind(mainCode->data_lot[stage], mainCode->data_lot[stage]);

  animator_state_name.clear();
  is_focus = is_zoom = arrow_looking_with_message_update = false;
  arrow_looking_check_timer = 0;
  arrow_looking_with_message = kNoHint;
  RestoreBoosts();

  if (_continue == 0) {
    Respawn();
  } else if (const std::optional<Vec3> saved = SavedPlace()) {
    Warp(*saved);
  } else {
    LogWarning("the saved position of stage {} is off the stage; starting at the entrance", stage);
    Respawn();
    // The start replaces the refused place in the save at once; otherwise it would stay there
    // until he steers.
    mainCode->data_position_x[stage] = Owner().Position().x;
    mainCode->data_position_z[stage] = Owner().Position().z;
  }
  // Every branch above goes through Warp, which turns this on, so it is cleared after the placing.
  // The branch for a saved place has no Respawn to do it.
  may_choose_pad = false;
  objectSmokeTrail->SetActive(true);
  // Has to come after RestoreBoosts, because the name of the motion ends in motion_name_add.
  SetGait(false);
}

// Only x and z are saved; the height comes from a marker on the map. A coordinate that is not
// finite is refused first, then a place that the stage's ground does not reach. On a map without a
// StageGround, any finite place is accepted.
std::optional<Vec3> MyselfCode::SavedPlace() const {
  const Vec3 place{mainCode->data_position_x[Stage()], MapMarker("MyselfZeroPosition").Position().y,
                   mainCode->data_position_z[Stage()]};
  if (!std::isfinite(place.x) || !std::isfinite(place.z)) return std::nullopt;
  const StageGround* ground = gameCode->objectMap->Find<StageGround>();
  if (ground && !ground->Reaches(place)) return std::nullopt;
  return place;
}

void MyselfCode::OnFrame() {
  Walk();
  arrow_looking_check_timer -= DeltaTime();
  // Setup leaves the timer at 0, so the first check does not wait out the interval.
  if (arrow_looking_check_timer < 0) {
    arrow_looking_check_timer = ARROW_LOOKING_CHECK_TIME;
    if (gameCode->state == GameCode::STATE_PLAY && gameCode->first_move) SetArrowLooking();
  }
  RunBoosts();
}

void MyselfCode::Walk() {
  const bool steering = PlayerSteering();
  // He is pushed down at a constant speed even while he stands, and steering adds only x and z to
  // that.
  Vec3 velocity{0, -kFallSpeed, 0};
  if (steering) {
    chosen_pad = nullptr;
    may_choose_pad = true;
    SetAngle(static_cast<float>(swipeAngleCode->input_kakudo));
    const int row = gameCode->MyselfRow(GameCode::MYSELF_SPEED);
    float speed = FromThousandths(dataCode->GetDataUpgrade_SpeedParam(row));
    if (drop_speed_equipment_timer != 0) speed *= FromThousandths(dataCode->DROP_SPEED_MULTI);
    // With the knob 0.2 from the ring he walks at 3 * 0.2 = 0.6 of his speed; from a third of a
    // unit on, the factor stays at 1.
    speed *= std::min(kThrottlePerUnit * swipeAngleCode->input_distance_from_controller, 1.0f);
    velocity += swipeAngleCode->input_vec_move * speed;
  } else {
    gameCode->PadUnderfoot();  // he chooses as he comes to stand, whether or not a pad asks
  }
  // Clapping may play on while he stands, but steering breaks it off.
  if (steering || animator_state_name != "STATE_CLAPPING") SetGait(steering);
  characterController->Move(velocity * DeltaTime());
  // Read after the move, so what is saved is where the controller let him go, not where the stick
  // pointed.
  if (steering) {
    mainCode->data_position_x[Stage()] = Owner().Position().x;
    mainCode->data_position_z[Stage()] = Owner().Position().z;
  }
}

void MyselfCode::SetGait(bool running) {
  SetAcMotion(std::string(Gait(running)) + motion_name_add);
}

void MyselfCode::RunBoosts() {
  for (const Boost& boost : kBoosts) {
    // The rest of the loop is for a boost that has just ended: the cool-down of its drop starts
    // now, not when it was picked up, and Refresh takes its gear off and applies the plain
    // carrying limit.
    if (!CountDown(this->*boost.timer, DeltaTime())) continue;
    (*mainCode).*boost.cool_down = static_cast<float>((*dataCode).*boost.cool_down_seconds);
    gameCode->ShowDropTimer(boost.hud_timer, false);
    // Only the speed boost has a motion of its own. Walk has already run in this frame, so the
    // plain gait follows in the next one.
    if (boost.hud_timer == GameCode::kSpeedTimer) motion_name_add.clear();
    Refresh();
  }
  KeepBoosts();
}

void MyselfCode::RestoreBoosts() {
  for (const Boost& boost : kBoosts) {
    float& timer = this->*boost.timer;
    timer = static_cast<float>(((*mainCode).*boost.saved)[Stage()]);
    if (timer != 0) gameCode->ShowDropTimer(boost.hud_timer, true);
  }
  motion_name_add = drop_speed_equipment_timer != 0 ? "_SB" : "";
  boosts_restored_ = true;
}

void MyselfCode::KeepBoosts() {
  // Before RestoreBoosts the timers are still 0, and writing them out would wipe the boosts in the
  // save.
  if (!boosts_restored_) return;
  for (const Boost& boost : kBoosts) {
    int& saved = ((*mainCode).*boost.saved)[Stage()];
    const int left = WholeSeconds(this->*boost.timer);
    // With 12.4 seconds left, 13 is stored, and the next write comes when the timer reaches 12.
    // This keeps the saves to about one a second for a running boost.
    if (left == saved) continue;
    saved = left;
    SaveLater();
  }
}

int MyselfCode::CarryingLimit() const {
  const int row = gameCode->MyselfRow(GameCode::MYSELF_CAPACITY);
  const int limit = dataCode->GetDataUpgrade_CapacityParam(row);
  return drop_capacity_equipment_timer != 0 ? Scaled(limit, dataCode->DROP_CAPACITY_MULTI) : limit;
}

// The cart holds one kind at a time, so any other load refuses the item. Bush and dust are bounded
// by their pools alone; stock and lot follow the capacity upgrade and its boost.
bool MyselfCode::CanTake(Item item) const {
  if (CarriesOtherThan(item)) return false;
  if (item == Item::kBush) return bush.count < BUSH_MAX;
  if (item == Item::kDust) return dust.count < DUST_MAX;
  return Pile(item).count < CarryingLimit();
}

void MyselfCode::Receive(Item item) {
  // Indexed by the value of Item, so the order here and in Release has to match the order of that
  // enum.
  static constexpr std::array kAdd{&GameCode::AddBush, &GameCode::AddStock, &GameCode::AddDust,
                                   &GameCode::AddLot};
  ((*gameCode).*kAdd[static_cast<int>(item)])(1);
}

void MyselfCode::Release(Item item) {
  static constexpr std::array kRemove{&GameCode::RemoveBush, &GameCode::RemoveStock,
                                      &GameCode::RemoveDust, &GameCode::RemoveLot};
  ((*gameCode).*kRemove[static_cast<int>(item)])(1);
}

void MyselfCode::Refresh() {
  ItemHolder::Refresh();
  // As he carries one kind at a time, the larger of the two counts is the load to hold against the
  // limit.
  Owner().Child("max").SetActive(std::max<int>(stock.count, lot.count) >= CarryingLimit());
  const int level = mainCode->data_upgrade_myself_level[Stage()][GameCode::MYSELF_CAPACITY];
  for (int i = 0; i < std::ssize(objectCarts); ++i) objectCarts[i]->SetActive(i == level);
  objectSpeedBoots->SetActive(drop_speed_equipment_timer != 0);
  objectPowerGlove->SetActive(drop_capacity_equipment_timer != 0);
}

void MyselfCode::ShowSkin(Object& figure, int index) {
  const std::string_view worn = index >= 0 && index < kSkins ? skin_names[index] : "";
  // Compared by name and not by index, because "DummyBoy" stands in the list several times: by
  // index, a later entry would hide the skin that the chosen one had just shown.
  for (const char* name : skin_names) {
    if (Object* skin = figure.FindChild(name)) skin->SetActive(name == worn);
  }
}

void MyselfCode::Respawn() {
  Warp(MapMarker("MyselfStartPosition").Position());
  // Has to follow Warp, which sets it to true.
  may_choose_pad = false;
}

void MyselfCode::Warp(const Vec3& _vec) {
  chosen_pad = nullptr;
  may_choose_pad = true;
  // The place is set directly while the controller is off, so the jump does not pass through its
  // Move as a walk would.
  characterController->SetEnabled(false);
  Owner().SetPosition(_vec);
  characterController->SetEnabled(true);
}

void MyselfCode::Warp(const Object& _place) {
  Warp(_place.Position());
  // At an angle of 0 he faces the camera, which is the way back along a place's forward.
  SetAngle(ToEuler(_place.Rotation()).y + 180);
}

void MyselfCode::SetAngle(float _angle) {
  Object& angle = Owner().Child("angle");
  // Only the turn about the vertical axis is replaced; the child keeps its tilt.
  const Vec3 tilt = angle.LocalEuler();
  angle.SetLocalEuler({tilt.x, _angle, tilt.z});
}

void MyselfCode::SetInfo(std::string_view _str) {
  for (const char* face : {"faceDrool", "faceDollar"}) {
    objectInfo->Child(face).SetActive(face == _str);
  }
}

void MyselfCode::GetX2() {
  if (drop_x2_equipment_timer == 0) return;
  Object& pop_up = *objectX2[x2_index];
  pop_up.SetLocalPosition(
      {Rng().Float(-0.5f, 0.5f), Rng().Float(-1, -0.5f), pop_up.LocalPosition().z});
  UtilityCode::SetAnimation(pop_up.Child("x2"), "anim_x2");
  // The pop-ups take turns, 0, 1, 2, 3 and then 0 again, so one that is still playing is not
  // restarted until the fifth call.
  x2_index = (x2_index + 1) % static_cast<int>(objectX2.size());
}

}  // namespace tide
