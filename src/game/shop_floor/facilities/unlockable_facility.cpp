/*
 * Takes a facility from locked through payable to open and handles paying into pads. A frame runs
 * the step of one status only, so a facility whose rule has just been met takes its first payment
 * in a later frame at the earliest. PayInto knows nothing of the pad's purpose: the caller passes
 * in what happens once the price is reached.
 */
#include "game/shop_floor/facilities/unlockable_facility.h"

#include "engine/particles/particle_system.h"
#include "game/play/game_code.h"
#include "game/shop_floor/player/air_code.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {

void UnlockableFacility::OnFrame() {
  if (moneyPile && moneyPile->CheckMoneyArea()) Refresh();
  if (status == STATUS_CLOSE) {
    UpdateClose();
  } else if (status == STATUS_UNLOCK) {
    UpdateUnlock();
  } else if (IsOpen()) {
    UpdateOpen();
  }
}

void UnlockableFacility::UpdateClose() {
  if (!gameCode->CheckOpenRule(build_kind_, UnlockTerms().open_rule)) return;
  ChangeStatus(STATUS_UNLOCK);
  SaveLater();
  OnRuleMet();
}

void UnlockableFacility::UpdateUnlock() {
  if (!objectDeplay.in_area) return;
  // False means only that the wallet fell short. A player who is moving, on another pad or between
  // two steps gets true, so no offer is triggered.
  if (!PayInto(objectDeplay, UnlockTerms().unlock_money, [this] { Open(); })) OnShortOfMoney();
}

void UnlockableFacility::Open() {
  Myself().Warp(*objectWarpOffset);
  ChangeStatus(STATUS_OPEN);
  // After the status, since the points that clear a stage save it at once.
  gameCode->AddComplete(UnlockTerms().complete_point);
  UtilityCode::SetAnimation(*objectBody, open_clip_);
  effectSmokeExplosionWhite->Play();
  OnOpened();
}

bool UnlockableFacility::PayInto(PayPad& pad, int price, const std::function<void()>& on_paid_up) {
  if (PlayerSteering() || gameCode->PadUnderfoot() != &pad) return true;
  if (!pad.in_area.timer.Due(DeltaTime())) return true;
  const int step = gameCode->CheckDeployMoney(price, pad.paid);
  // The pad's sum is still untouched here, so a refused step leaves it as it was.
  if (!gameCode->CheckRemoveMoney(step)) return false;
  pad.paid += step;
  gameCode->RemoveMoney(step);
  if (pad.paid >= price) {
    // Runs before OnPaidStep and Refresh, so after the last step into the unlock pad both already
    // find the facility open.
    on_paid_up();
    mainCode->soundCode->PlaySE(SoundCode::SE_GAIN, true);
  }
  OnPaidStep();
  Refresh();
  SaveLater();
  gameCode->airCode->SetAirWorld(AirCode::AIR_TYPE_MONEY, *Myself().objectMoneyOffset,
                                 *pad.objectMoneyOffset);
  gameCode->CheckAndPlayVib();
  gameCode->CheckAndPlaySE(SoundCode::SE_MONEY_STEP, false);
  return true;
}

void UnlockableFacility::Redraw() {
  objectBody->SetActive(IsOpen());
  if (status == STATUS_UNLOCK) {
    objectDeplay.Show(UnlockTerms().unlock_money);
  } else {
    objectDeplay.Hide();
  }
  if (moneyPile) moneyPile->Redraw(status >= STATUS_UNLOCK);
}

}  // namespace tide
