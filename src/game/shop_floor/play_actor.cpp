/*
 * Supplies the shop floor's actors with their shared partners and with short cuts to them.
 * OnCreate must have found the partners first, as the other methods use them without checking.
 */
#include "game/shop_floor/play_actor.h"

#include "game/play/game_code.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"

namespace tide {

void PlayActor::OnCreate() {
  gameCode = GetWorld().Find<GameCode>("GameCode");
  mainCode = GetWorld().Find<MainCode>("MainCode");
  dataCode = GetWorld().Find<DataCode>("DataCode");
  utilityCode = GetWorld().Find<UtilityCode>("UtilityCode");
  // One missing partner is enough to switch the actor off.
  if (!gameCode || !mainCode || !dataCode || !utilityCode) SetEnabled(false);
}

void PlayActor::SetAcMotion(std::string_view _state_name, bool _flag) {
  if (!_flag && _state_name == animator_state_name) return;
  animator_state_name = _state_name;
  if (objectHuman) UtilityCode::CrossFade(*objectHuman, _state_name);
}

int PlayActor::Stage() const { return gameCode->map_index; }

// Goes by the saved stage index, whereas Stage() reads the play controller's own.
int PlayActor::HaveType() const { return dataCode->GetDataMap_HaveType(mainCode->data_map_index); }

MyselfCode& PlayActor::Myself() const { return *gameCode->myselfCode; }

bool PlayActor::PlayerSteering() const { return gameCode->swipeAngleCode->CheckInputFlag(); }

Object& PlayActor::MapMarker(std::string_view path) const {
  return gameCode->objectMap->Child(path);
}

void PlayActor::SaveLater() const { mainCode->SaveData(false, Stage()); }

void PlayActor::SetFocusStart(float _wait, Object& _target) {
  Myself().SetFocusPre(true, false);
  // The position is read when the wait is over, so a target that has moved is shown where it
  // stands then.
  Delay(_wait, [this, target = Ref(_target)] { Myself().SetFocusPos(target->Position()); });
}

}  // namespace tide
