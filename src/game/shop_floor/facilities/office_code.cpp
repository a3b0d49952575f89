/*
 * Runs an office: once it is unlocked, stepping into its desk area opens the upgrade window that
 * belongs to office_index, and stepping out closes both windows. Setup ties the status and the
 * paid sum to the saved cells of this stage and office, and picks the balance row that UnlockTerms
 * reads.
 */
#include "game/shop_floor/facilities/office_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/facilities/drive_thru_code.h"

namespace tide {

OfficeCode::OfficeCode() : UnlockableFacility(GameCode::BUILD_OFFICE, "anim_office_open") {}

void OfficeCode::Setup(int _office_index, int _status, int _open_money) {
  office_index = _office_index;
  // Found before the unlock terms are read, since all three of them come from this row.
  row_ = GetDataIndex(Stage(), office_index);
  status.Bind(mainCode->data_office_status[Stage()][office_index], _status);
  objectDeplay.paid.Bind(mainCode->data_office_open_money[Stage()][office_index], _open_money);
  SetAcMotion("STATE_TYPING", true);
}

int OfficeCode::GetDataIndex(int _map_index, int _office_index) const {
  return dataCode->OfficeRow(_map_index, _office_index);
}

OfficeCode::Terms OfficeCode::UnlockTerms() const {
  return {dataCode->GetDataOffice_OpenRule(row_), dataCode->GetDataOffice_UnlockMoney(row_),
          dataCode->GetDataOffice_CompletePoint(row_)};
}

void OfficeCode::OnOpened() {
  // The tutorial leads on from here: office 0 points the camera at the pad of office 1, and office
  // 1 at the drive-through.
  if (office_index == 0) {
    SendMilestone("open_office1");
    ShowNext(1, gameCode->objectOffice[1].Get(), "prefabDeploy");
  } else {
    SendMilestone("open_office2");
    ShowNext(1, gameCode->objectDriveThru.Get(), "prefabDeployWideVertical");
  }
  if (Stage() != 0) OpenUpgrade(office_index);
}

void OfficeCode::HitUpgradeArea(bool _flag) {
  if (!_flag) return CloseUpgrade();
  // Noted even while the office is still locked; only the window depends on IsOpen.
  in_upgrade_area = true;
  if (IsOpen()) OpenUpgrade(office_index);
}

void OfficeCode::OpenUpgrade(int _index) {
  gameCode->UpgradeRefresh();
  // An index other than 0 or 1 opens no window.
  if (_index == 0) gameCode->OpenWindowUpgrade0(true);
  if (_index == 1) gameCode->OpenWindowUpgrade1(true);
}

void OfficeCode::CloseUpgrade() {
  in_upgrade_area = false;
  gameCode->OpenWindowUpgrade0(false);
  gameCode->OpenWindowUpgrade1(false);
}

void OfficeCode::Redraw() {
  UnlockableFacility::Redraw();
  objectOfficeOneShow->SetActive(IsOpen());
  objectOfficer->SetActive(IsOpen());
  objectOfficeUnder->SetActive(!IsOpen());
  // Comes after the officer has been made active above; a locked office leaves the motion alone.
  if (IsOpen()) SetAcMotion("STATE_TYPING", true);
  ShowArrows({status == STATUS_UNLOCK});
}

}  // namespace tide
