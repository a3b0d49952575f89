/*
 * Binds the fishing ground to the saved cells and balance values of the current stage and says
 * what follows when it is opened or raised a level. The shared facility code runs the payments and
 * calls back here, where milestones are sent, the camera is led to the next purchase and the
 * worker timer is reset.
 */
#include "game/shop_floor/facilities/site_code.h"

#include "game/play/game_code.h"
#include "game/shop_floor/facilities/office_code.h"
#include "game/shop_floor/facilities/product_code.h"

namespace tide {

SiteCode::SiteCode() : LevelledFacility(GameCode::BUILD_SITE, "anim_site_open") {}

void SiteCode::Setup(int _status, int _open_money, int _level_money, int _level) {
  const int stage = Stage();
  status.Bind(mainCode->data_site_status[stage], _status);
  objectDeplay.paid.Bind(mainCode->data_site_open_money[stage], _open_money);
  objectLevelUp.paid.Bind(mainCode->data_site_level_money[stage], _level_money);
  level.Bind(mainCode->data_site_level[stage], _level);
}

void SiteCode::OnOpened() {
  SendMilestone("open_site");
  ShowNext(1, gameCode->objectProduct[0].Get(), "prefabDeploy");
  gameCode->RefreshProducts();
  gameCode->create_worker_agent_timer.Reset();
}

void SiteCode::OnLevelUp() {
  // Raise is true only while the stage's flag is still 0, so a later level-up skips the milestone
  // and the camera move but still resets the worker timer below.
  if (Raise(mainCode->data_site_first_lvup[Stage()])) {
    SendMilestone("open_worker");
    ShowNext(1, gameCode->objectOffice[0].Get(), "prefabDeploy");
  }
  gameCode->create_worker_agent_timer.Reset();
}

SiteCode::Terms SiteCode::UnlockTerms() const {
  return {dataCode->GetDataSite_OpenRule(Stage()), dataCode->GetDataSite_UnlockMoney(Stage()),
          dataCode->GetDataSite_CompletePoint(Stage())};
}

int SiteCode::LevelPrice() const {
  return dataCode->GetDataSite_LevelUpMoneys(Stage(), TableLevel());
}

int SiteCode::LevelCount() const { return dataCode->GetDataSite_MaxLevelIndex(Stage()); }

bool SiteCode::LevelGate() const { return gameCode->TableOpen(1); }

void SiteCode::Redraw() {
  LevelledFacility::Redraw();
  objectSiteCollider->SetActive(status == STATUS_CLOSE);
  objectSiteUnder->SetActive(status == STATUS_CLOSE);
  // The second arrow goes out through the flag that OnLevelUp raises, not through the level
  // itself.
  ShowArrows({
      status == STATUS_UNLOCK,
      IsOpen() && LevelGate() && mainCode->data_site_first_lvup[Stage()] == 0,
  });
}

}  // namespace tide
