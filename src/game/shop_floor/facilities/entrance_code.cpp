/*
 * Handles the purchase of the entrance and the show that follows it. Opening starts SetZoomStart
 * if the map data asks for the tutorial zoom. The show is a timeline of delayed calls set up
 * through Cue, not a chain in which one step waits for the last. The door colliders and guidance
 * arrows that it switches off at the start come back at the end. HitLook is separate from the show
 * and gives the token hint.
 */
#include "game/shop_floor/facilities/entrance_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/facilities/table_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

constexpr float kShowHoldSeconds = 2.5f;

}  // namespace

EntranceCode::EntranceCode() : UnlockableFacility(GameCode::BUILD_ENTRANCE, "anim_entrance_open") {}

void EntranceCode::Setup(int _status, int _open_money, int _output_money) {
  status.Bind(mainCode->data_entrance_status[Stage()], _status);
  objectDeplay.paid.Bind(mainCode->data_entrance_open_money[Stage()], _open_money);
  moneyPile->Bind(mainCode->data_entrance_output_money[Stage()], _output_money);
}

EntranceCode::Terms EntranceCode::UnlockTerms() const {
  return {dataCode->GetDataEntrance_OpenRule(Stage()),
          dataCode->GetDataEntrance_UnlockMoney(Stage()),
          dataCode->GetDataEntrance_CompletePoint(Stage())};
}

void EntranceCode::OnOpened() {
  if (dataCode->GetDataMap_TutorialZoom(Stage()) == 1) Start(SetZoomStart(1));
}

void EntranceCode::Redraw() {
  UnlockableFacility::Redraw();
  // The barrier is derived from the status, so a redraw is enough to bring it in line after
  // loading or opening.
  objectEntranceCollider->SetActive(!IsOpen());
  const int pile = moneyPile->OutputMoney();
  const bool money_first = pile != 0 || pile == dataCode->GetDataEntrance_FreeMoney(Stage());
  // The two arrows exclude each other. With 50 in the pile the first one shows, so the player is
  // led to the money before the pad.
  ShowArrows({status == STATUS_UNLOCK && money_first, status == STATUS_UNLOCK && !money_first});
}

void EntranceCode::HitLook(bool _flag) {
  if (!_flag || looked || !objectLook) return;
  // Tested before looked is set, so that passing by at another time does not use the hint up.
  if (mainCode->data_table_status[Stage()][0] != STATUS_UNLOCK) return;
  looked = true;
  SetFocusStart(0.5f, *objectLook);
  // Both delays count from this moment, so the panel shows at 1 second and starts hiding at 3.5,
  // after 2.5 seconds.
  Cue(1, {&EntranceCode::InvokeShowTokenInfo});
  Cue(3.5f, {&EntranceCode::InvokeHideTokenInfo});
}

Sequence EntranceCode::SetZoomStart(float _wait) {
  Myself().SetFocusPre(true, true);
  Cue(0, {&EntranceCode::InvokeDoorColliderOff, &EntranceCode::InvokeArrowOff});
  co_await Seconds(_wait);
  const Ref<Object> view = GetWorld().Find("Test Camera");
  Myself().SetFocusPosAndRot(view->Position(), view->Rotation(), kShowHoldSeconds);
  // The delays from here on count from the end of the wait. With _wait at 1, the clapping falls 2
  // seconds into the show, the rainbow at 3, and the colliders and arrows return at 6.
  Cue(1, {&EntranceCode::InvokeCameraAnimation, &EntranceCode::InvokeMyselfAngle,
          &EntranceCode::InvokeClappingMotion});
  Cue(2, {&EntranceCode::InvokeFaceDollarOn, &EntranceCode::InvokeEffectRainbow});
  Cue(5, {&EntranceCode::InvokeDoorColliderOn, &EntranceCode::InvokeArrowOn,
          &EntranceCode::InvokeFaceDollarOff});
}

void EntranceCode::Cue(float seconds, std::initializer_list<void (EntranceCode::*)()> steps) {
  // Each step is copied into its callback, because the list belongs to the caller's expression and
  // is gone when the delay ends.
  for (const auto step : steps) Delay(seconds, [this, step] { (this->*step)(); });
}

void EntranceCode::SetDoorColliders(bool on) {
  for (Object* wing : objectHingeDoor) wing->Get<BoxCollider>().SetEnabled(on);
}

void EntranceCode::ShowGuidance(bool show) {
  // Reads the first table directly, so that table must exist before the show starts. The three
  // hints are switched together, so none is left pointing somewhere during the show.
  gameCode->objectTable[0]->objectArrowUpDown[0]->SetActive(show);
  Myself().SetArrowLookingPowerShow(show);
  gameCode->SetArrowLookingWithMessagePowerShow(show);
}

void EntranceCode::InvokeCameraAnimation() {
  UtilityCode::SetAnimation(*Myself().objectMainCamera, "anim_main_camera_projection_size");
}

void EntranceCode::InvokeMyselfAngle() { Myself().SetAngle(0); }

void EntranceCode::InvokeClappingMotion() { Myself().SetAcMotion("STATE_CLAPPING"); }

void EntranceCode::InvokeFaceDollarOn() { Myself().SetInfo("faceDollar"); }

void EntranceCode::InvokeFaceDollarOff() { Myself().SetInfo(""); }

void EntranceCode::InvokeEffectRainbow() {
  for (Object* effect : gameCode->prefabUpEffect) effect->SetActive(true);
  gameCode->PlaySE(SoundCode::SE_FANFARE);
}

void EntranceCode::InvokeShowTokenInfo() {
  gameCode->objectUITokenInfo->SetActive(true);
  UtilityCode::SetAnimatorPlay(*gameCode->objectUITokenInfo, "STATE_SHOW");
}

void EntranceCode::InvokeHideTokenInfo() {
  // The object stays active, since switching it off here would cut the hiding animation short.
  UtilityCode::SetAnimatorPlay(*gameCode->objectUITokenInfo, "STATE_HIDE");
}

}  // namespace tide
