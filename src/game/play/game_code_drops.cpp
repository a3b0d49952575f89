/*
 * Lays drops on the shop floor, clears them away and shows how long they and their boosts last.
 * For each type, CreateDrop asks DropDue whether one may come and GetDropPosition where, then sets
 * it up from its row in kDropKinds. DestroyDrop starts the cool-down of the kind, and
 * RunDropCoolDowns has to bring it back to 0 before DropDue agrees again. Tokens have no row and
 * no cool-down; the saved map data decides whether they still come.
 */
#include <fmt/core.h>

#include "engine/navigation/nav_surface.h"
#include "game/play/game_code.h"
#include "game/play/slots.h"
#include "game/play/ui_paths.h"
#include "game/shop_floor/agents/delivery_agent_code.h"
#include "game/shop_floor/facilities/all_facilities.h"
#include "game/shop_floor/facilities/drop_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

// Handed to a drop in place of a setting that its kind does not have.
constexpr int kUnused = -1;
constexpr int kMostExtraHands = 2;
// A drop is never put under the shopkeeper's feet, nor far off the walkable surface.
constexpr float kNearestMarker = 3;
constexpr float kSurfaceReach = 1;
constexpr float kMoneyOverNeed = 1.1f;
constexpr int kLeastSmallMoney = 100;
constexpr int kLeastNeededMoney = 300;

// The kinds that come again and again, with their settings; a token has none.
struct DropKind {
  using Setting = int DataCode::*;
  int type;
  // Names a field of MainCode and holds no time itself; the running timer is reached through
  // (*mainCode).*cool_down.
  float MainCode::*cool_down;
  Setting cool_down_seconds;
  Setting show_seconds;
  // Null means that the kind has no such setting, which CreateDrop turns into kUnused.
  Setting boost_seconds = nullptr;
  Setting strength = nullptr;
};

using D = DataCode;
// Rows are found by type, so their order is free. A kind added here gets its cool-down and
// settings from its row, but DropDue asks only for an open table 0 unless the kind has a case
// there.
constexpr DropKind kDropKinds[] = {
    {DropCode::DROP_TYPE_SPEED, &MainCode::drop_speed_time, &D::DROP_SPEED_TIME,
     &D::DROP_SPEED_SHOW_TIME, &D::DROP_SPEED_EQUIPMENT_TIME, &D::DROP_SPEED_MULTI},
    {DropCode::DROP_TYPE_CAPACITY, &MainCode::drop_capacity_time, &D::DROP_CAPACITY_TIME,
     &D::DROP_CAPACITY_SHOW_TIME, &D::DROP_CAPACITY_EQUIPMENT_TIME, &D::DROP_CAPACITY_MULTI},
    {DropCode::DROP_TYPE_MONEY, &MainCode::drop_money_time, &D::DROP_MONEY_TIME,
     &D::DROP_MONEY_SHOW_TIME},
    {DropCode::DROP_TYPE_WORKER, &MainCode::drop_worker_time, &D::DROP_WORKER_TIME,
     &D::DROP_WORKER_SHOW_TIME},
    {DropCode::DROP_TYPE_STAFF, &MainCode::drop_staff_time, &D::DROP_STAFF_TIME,
     &D::DROP_STAFF_SHOW_TIME},
    {DropCode::DROP_TYPE_RICHMAN, &MainCode::drop_richman_time, &D::DROP_RICHMAN_TIME,
     &D::DROP_RICHMAN_SHOW_TIME},
    {DropCode::DROP_TYPE_X2, &MainCode::drop_x2_time, &D::DROP_X2_TIME, &D::DROP_X2_SHOW_TIME,
     &D::DROP_X2_EQUIPMENT_TIME},
};

// Gives null for tokens and unknown types, so callers must test the result before using it.
const DropKind* FindKind(int type) {
  const DropKind* kind = std::ranges::find(kDropKinds, type, &DropKind::type);
  return kind == std::end(kDropKinds) ? nullptr : kind;
}

void Slide(Object& timer, bool in) {
  UtilityCode::SetAnimation(timer, in ? "anim_ui_drop_timer_in" : "anim_ui_drop_timer_out");
}

}  // namespace

void GameCode::UpdateDrops() {
  // The type numbers have to lie kTypeStep apart for this loop to reach them. A number on the way
  // that is neither a kind nor a token is turned down by DropDue.
  for (int type = DropCode::DROP_TYPE_SPEED; type <= DropCode::DROP_TYPE_TOKEN_3;
       type += DropCode::kTypeStep) {
    CreateDrop(type);
  }
  DestroyDrop();
}

bool GameCode::DropDue(int type) const {
  if (DropCode::IsToken(type)) {
    const int token = DropCode::TokenIndex(type);
    // A token is due while the save holds 0 for it and the map has an entry for it that is not 0.
    return mainCode->data_map_on_token[map_index][token] == 0 &&
           dataCode->GetDataMap_MapOnToken(map_index, token) != 0;
  }
  const DropKind* kind = FindKind(type);
  if (!kind || (*mainCode).*kind->cool_down != 0) return false;
  switch (type) {
    case DropCode::DROP_TYPE_SPEED:
      // A boost drop also waits until the same boost has run out on the player.
      return TableOpen(0) && myselfCode->drop_speed_equipment_timer == 0;
    case DropCode::DROP_TYPE_CAPACITY:
      return TableOpen(0) && myselfCode->drop_capacity_equipment_timer == 0;
    case DropCode::DROP_TYPE_X2:
      return TableOpen(0) && myselfCode->drop_x2_equipment_timer == 0;
    case DropCode::DROP_TYPE_WORKER:
      // Extra hands come only where somebody is already hired. With kMostExtraHands at 2, a map
      // that has 0 or 1 extra can get another, and one that has 2 cannot.
      return HiredWorkers() != 0 && mainCode->data_drop_worker_add[map_index] < kMostExtraHands;
    case DropCode::DROP_TYPE_STAFF:
      return HiredStaff() != 0 && mainCode->data_drop_staff_add[map_index] < kMostExtraHands;
    case DropCode::DROP_TYPE_RICHMAN:
      return TableOpen(kTableForRichMan);
    default:
      return TableOpen(0);
  }
}

void GameCode::CreateDrop(int _type) {
  // CheckStatusInDrop counts by type, so no second drop of a type is laid while the first is still
  // there.
  if (CheckWindowOpen() || CameraBusy() || CheckStatusInDrop(_type) != 0 || !DropDue(_type)) return;
  const int position = GetDropPosition(_type);
  // Without a free place nothing is changed. The cool-down stays at 0, so the next call tries
  // again.
  if (position == kNoSlot) return;

  SpawnInto(objectDrop, GetWorld(), prefabDrop, [&](DropCode& drop, int slot) {
    const DropKind* kind = FindKind(_type);
    // Two steps of member pointers: the first picks a field of the row, the second the DataCode
    // value which that field names. A missing row or a null field gives kUnused.
    const auto setting = [&](DropKind::Setting DropKind::*which) {
      return kind && kind->*which ? (*dataCode).*(kind->*which) : kUnused;
    };
    const bool money = _type == DropCode::DROP_TYPE_MONEY || _type == DropCode::DROP_TYPE_RICHMAN;
    // For money and rich man drops this argument carries the sum to be paid, worked out now from
    // the tables on offer; for the others it is the strength of the boost.
    drop.Setup(slot, _type, position, money ? GetDropMoney() : setting(&DropKind::strength),
               setting(&DropKind::boost_seconds), setting(&DropKind::show_seconds));
  });
}

void GameCode::DestroyDrop() {
  RemoveDone(objectDrop, DropCode::DROP_STATUS_DESTROY, [this](const DropCode& drop) {
    // The cool-down starts when the drop is removed, not when it was laid. Tokens find no row and
    // start none.
    if (const DropKind* kind = FindKind(drop.type)) {
      (*mainCode).*kind->cool_down = static_cast<float>((*dataCode).*kind->cool_down_seconds);
    }
    if (drop.type == DropCode::DROP_TYPE_RICHMAN) ShowDropSubTimer(kRichManSubTimer, false);
  });
}

void GameCode::RunDropCoolDowns() {
  for (const DropKind& kind : kDropKinds) CountDown((*mainCode).*kind.cool_down, DeltaTime());
}

int GameCode::GetDropPosition(int _type) const {
  // Types without numbered markers have a single place, reported as 0. An unknown type gets
  // kNoSlot, which keeps CreateDrop from laying it.
  if (!DropCode::UsesNumberedMarker(_type)) {
    return FindKind(_type) || DropCode::IsToken(_type) ? 0 : kNoSlot;
  }
  const auto marker = [&](int i) {
    return objectMap->Child(DropCode::MarkerPath(_type, i)).Position();
  };
  int nearest = kNoSlot;
  float least = std::numeric_limits<float>::max();
  for (int i = 0; i < DropCode::POSITION_MAX; ++i) {
    if (CheckPosInDrop(i) != 0) continue;
    const float distance = Distance(marker(i), myselfCode->Owner().Position());
    // With free markers at distances 2, 5 and 9, the first is too close and the one at 5 is
    // chosen.
    if (distance > kNearestMarker && distance < least) {
      nearest = i;
      least = distance;
    }
  }
  // Only the nearest marker is tried on the walkable surface. If it fails, no farther one is
  // taken, and the answer is kNoSlot.
  return nearest != kNoSlot && _surface->Sample(marker(nearest), kSurfaceReach) ? nearest : kNoSlot;
}

// Looks at the largest sum still missing on a single table, not at the total. If 800 and 500 are
// missing, the drop holds 880. If 200 is the most, 220 falls short of 300, so a random sum between
// the two small bounds is used, as it also is when no table is on offer.
int GameCode::GetDropMoney() {
  int most_missing = 0;
  for (const Ref<TableCode>& table : objectTable) {
    if (!table || table->status != TableCode::STATUS_UNLOCK) continue;
    most_missing = std::max(most_missing, SaturatingDifference(table->UnlockTerms().unlock_money,
                                                               table->objectDeplay.paid));
  }
  const int money = Truncate(static_cast<float>(most_missing) * kMoneyOverNeed);
  return money >= kLeastNeededMoney ? money : Rng().Int(kLeastSmallMoney, kLeastNeededMoney);
}

int GameCode::CheckStatusInDrop(int _type) const {
  return CountIn(objectDrop, [_type](const DropCode& drop) { return drop.type == _type; });
}

int GameCode::CheckPosInDrop(int _pos) const {
  return CountIn(objectDrop, [_pos](const DropCode& drop) { return drop.pos == _pos; });
}

void GameCode::ShowDropTimer(int _index, bool _flag) {
  Slide(*objectUIDropTimer.at(_index), _flag);
}

void GameCode::ShowDropSubTimer(int _index, bool _flag) {
  Slide(*objectUIDropSubTimer.at(_index), _flag);
}

void GameCode::UpdateDropTimer() {
  const auto update = [this](int index, float left, int whole) {
    // A boost that is not running leaves its bar as it is; sliding it out of view is left to
    // ShowDropTimer.
    if (left == 0) return;
    Object& timer = *objectUIDropTimer[index];
    const bool endless = index == kSpeedTimer && mainCode->CheckEveryTimeSpeed();
    timer.Get<Image>("Gauge").fill_amount = Progress(left, static_cast<float>(whole));
    SetText(timer, "mat/Timer", endless ? "FREE" : GetShowTimer(left));
  };
  update(kSpeedTimer, myselfCode->drop_speed_equipment_timer, dataCode->DROP_SPEED_EQUIPMENT_TIME);
  update(kCapacityTimer, myselfCode->drop_capacity_equipment_timer,
         dataCode->DROP_CAPACITY_EQUIPMENT_TIME);
  update(kX2Timer, myselfCode->drop_x2_equipment_timer, dataCode->DROP_X2_EQUIPMENT_TIME);
}

void GameCode::UpdateDropSubTimer() {
  const auto update = [this](int index, float left) {
    SetText(*objectUIDropSubTimer[index], "mat/Timer", GetShowTimer(left));
  };
  // These bars follow the show_timer of the drop or delivery itself, not a boost on the player.
  for (const Ref<DropCode>& drop : objectDrop) {
    if (drop && drop->type == DropCode::DROP_TYPE_RICHMAN)
      update(kRichManSubTimer, drop->show_timer);
  }
  if (objectDeliveryAgent) update(kDeliverySubTimer, objectDeliveryAgent->show_timer);
}

std::string GameCode::GetShowTimer(float _timer) {
  // Fractions are cut off and minutes are not turned into hours: 125.7 gives "2:05", and 3600
  // gives "60:00".
  const int seconds = Truncate(_timer);
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace tide
