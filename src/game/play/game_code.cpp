/*
 * Runs one stage as a state machine that OnLateFrame moves on once a frame: load, set-up, curtain,
 * play and exit. `sub` counts the steps within a state, and Enter sets it back to 0 with each
 * change. Ads and the network error window come before the machine and hold it still. Progress is
 * kept in mainCode, which outlives the scene, so the exit saves before it loads the next scene.
 */
#include "game/play/game_code.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_surface.h"
#include "game/play/show_language.h"
#include "game/play/ui_paths.h"
#include "game/services/ad_mob_app_open_ad_code.h"
#include "game/services/max_code.h"
#include "game/services/odeeo_code.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"

namespace tide {
namespace {

// Where the no-ads perk holds the time to the next break.
constexpr float kHeldBreakTime = 60;

// Raises `tick` once in every `period`, and keeps the remainder.
void Accumulate(float& timer, bool& tick, float seconds, float period) {
  // One call raises at most one tick. With a period of 0.5, a frame of 1.2 seconds leaves 0.7 in
  // the timer, and the next call raises the next tick.
  timer += seconds;
  if (timer <= period) return;
  timer -= period;
  tick = true;
}

}  // namespace

void GameCode::OnCreate() {
  World& world = GetWorld();
  mainCode = world.Find<MainCode>("MainCode");
  dataCode = world.Find<DataCode>("DataCode");
  utilityCode = world.Find<UtilityCode>("UtilityCode");
  maxCode = world.Find<MaxCode>("MaxCode");
  // Without these four objects the stage cannot run, so the component switches itself off and goes
  // to the scene "main". The early return also keeps the empty references below from being used.
  if (!mainCode || !dataCode || !utilityCode || !maxCode) {
    SetEnabled(false);
    return world.LoadScene("main");
  }
  ShowLanguage(world, utilityCode->CheckLanguage(mainCode->debug_lang));
}

void GameCode::OnFirstFrame() {
  StartSpawnTimers();
  wifi_error_timer.Wait(kNetworkCheckSeconds);
  HideInterface();
  // An offer made on the stage before was for a table there, and its button is gone.
  if (MissingMoneyOffered()) mainCode->time_out_money_status = kLeaving;
  ResetBreakTimeCountBase();
  UtilityCode::SetAnimation(*objectUICartain, "anim_ui_cartain_default");
  if (dataCode->USE_ODEEO_ICON_AD == 1 && AdsWanted()) mainCode->odeeoCode->CreateIconAd();
}

void GameCode::HideInterface() {
  for (Object* window : {objectSkin3D, objectUIWindowConfig, objectUIWindowUpgrade[0],
                         objectUIWindowUpgrade[1], objectUIWindowDrop, objectUIWindowSpeedTime,
                         objectUIWindowDelivery, objectUIWindowIncome, objectUIWindowWifiError}) {
    window->SetActive(false);
  }
  // Unlike the windows above, these stay active and are hidden by their animator's state.
  for (Object* window : {objectUIWindowShop, objectUIWindowSubShopVipPack,
                         objectUIWindowSubShopAdsFreePack, objectUIWindowFund}) {
    window->SetActive(true);
    UtilityCode::SetAnimatorPlay(*window, "STATE_OFF");
  }
  SetShown(*objectUIWindowFund, "PopupFundManagerBase", true);
  SetShown(*objectUIWindowFund, "PopupFundCEOBase", true);

  for (Object* button : {objectUIButtonStage, objectUIButtonShop, objectUIButtonSkin}) {
    button->SetActive(false);
    SetShown(*button, "Notice", false);
  }
  SetShown(*objectUIButtonStage, "Finger", false);
  objectUIButtonSubShop->SetActive(false);
  objectUIButtonVideo->SetActive(AdsWanted() && dataCode->USE_ZKAD != 0);
  for (Object* cover : objectUIBlackCover) cover->SetActive(false);
  for (Object* effect : prefabUpEffect) effect->SetActive(false);
}

// Late, so that the facilities and agents have had their turn.
void GameCode::OnLateFrame() {
  // Counts down in frames: after LateNavMeshRefresh(2) the first frame leaves 1 and the second
  // rebuilds. This and the two timers stand above the return, so they go on during an ad.
  if (nav_mesh_refresh_count != 0 && --nav_mesh_refresh_count <= 0 && _surface) _surface->Rebuild();
  Accumulate(half_sec_timer, half_sec, DeltaTime(), 0.5f);
  Accumulate(full_sec_timer, full_sec, DeltaTime(), 1);
  // The error window is tested first, so while it is open PollAds is not called and an earned
  // reward waits.
  if (window_wifi_error || PollAds()) return;

  switch (state) {
    case STATE_NULL:
      return LoadStage();
    case STATE_SETUP:
      return SetUpStage();
    case STATE_IN:
      return UpdateIn();
    case STATE_PLAY:
      return UpdatePlay();
    case STATE_OUT:
      return UpdateOut();
  }
}

void GameCode::Enter(int next_state) {
  state = next_state;
  sub = 0;
}

bool GameCode::PollAds() {
  if (maxCode->interstitial_playing) return true;
  // The exchange clears the flag as it reads it, so one dismissal finishes the break once. The
  // frame is then given up, and play resumes on the next.
  if (std::exchange(maxCode->interstitial_dismissed, false)) {
    mainCode->EndInterstitial();
    FinishInterstitial(interstitial_type);
    return true;
  }
  // The reward is looked for only when no rewarded ad is playing; granting one takes up this frame
  // as well.
  return maxCode->rewarded_playing || PayEarnedReward();
}

void GameCode::UpdateIn() {
  if (sub == 0) {
    UtilityCode::SetAnimation(*objectUICartain, "anim_ui_cartain_open");
    sub = 1;
    return;
  }
  if (UtilityCode::CheckIsPlayAnimation(*objectUICartain, "anim_ui_cartain_open")) return;

  UtilityCode::SetAnimation(*objectUIStageBase, "anim_ui_stage_in");
  if (mainCode->data_map_transaction[map_index] == 1) {
    // The mark is cleared before the bonus is added, and one save writes both, so the bonus of a
    // stage is not paid again at the next start.
    mainCode->data_map_transaction[map_index] = 0;
    AddMoney(dataCode->GetDataMap_BonusMoney(map_index));
    SaveNow();
    MoneyAddEffect(false);
  }
  // The first stage, index 0, does not ask for a review.
  if (map_index >= 1) {
    utilityCode->ReviewFromiOS();
    utilityCode->ReviewFromAOS();
  }
  Enter(STATE_PLAY);
  AdMobAppOpenAdCode& app_open_ad = *mainCode->adMobAppOpenAdCode;
  if (app_open_ad.Check() && dataCode->USE_APP_OPEN_AD == 1 && AdsWanted()) app_open_ad.Show();
}

void GameCode::UpdatePlay() {
  // `sub` stays 0 until the player first steers, and UpdateFirstTouch then sets it to 1.
  if (sub == 0) UpdateFirstTouch();
  UpdateAgents();
  UpdateDrops();
  // Has to come before RunBreakTime, which then starts from the held time in each frame when ads
  // are not wanted.
  ApplyPerks();
  RunBreakTime();
  // Cool-downs and the speed offer wait for the first steering, while the timers further down run
  // from the start of play.
  if (first_move) {
    RunDropCoolDowns();
    RunSpeedTime();
  }
  RunTimeOutMoney();
  CountDown(mainCode->vip_customer_timer, DeltaTime());
  CountDown(mainCode->vip_car_timer, DeltaTime());
  CountDown(mainCode->delivery_timer, DeltaTime());
  RunNetworkCheck();
  CountDown(vib_timer, DeltaTime());
  CountDown(se_timer, DeltaTime());
  RunTicks();
  RefreshSubShopButton();
  // Asked again in every frame while income is waiting, since an opening can be refused.
  if (mainCode->data_income[map_index] >= 1) OpenWindowIncome(true);
  if (window_skin) SkinSelectRefresh();
  RunIconAd();
}

void GameCode::UpdateFirstTouch() {
  // Input is ignored until the banner has finished coming in.
  if (UtilityCode::CheckIsPlayAnimation(*objectUIStageBase, "anim_ui_stage_in")) return;
  if (!swipeAngleCode->CheckInputFlag()) return;
  UtilityCode::SetAnimation(*objectUIStageBase, "anim_ui_stage_out");
  objectUIMugen->SetActive(false);
  sub = 1;
  first_move = true;
  objectUIButtonVideo->SetActive(false);
  Refresh();
  if (map_index != 0 && AdsWanted()) OpenWindowShop(true, false);
}

void GameCode::ApplyPerks() {
  if (!AdsWanted()) {
    maxCode->hideBanner();
    mainCode->break_time = kHeldBreakTime;
  }
  if (mainCode->CheckEveryTimeSpeed()) {
    float& timer = myselfCode->drop_speed_equipment_timer;
    // The boots are put on only when the timer stands at 0. After that it is filled up again in
    // each frame, so under this perk they do not run out.
    if (timer == 0) WearSpeedBoots(dataCode->DROP_SPEED_EQUIPMENT_TIME);
    timer = static_cast<float>(dataCode->DROP_SPEED_EQUIPMENT_TIME);
  }
}

void GameCode::RunTicks() {
  if (std::exchange(half_sec, false)) {
    UpdateDropTimer();
    UpdateDropSubTimer();
    if (window_shop) RunDailyClock();
  }
  // The exchange stands on the left so that the tick is used up even with nothing to save. While
  // `saveing` is set, this saves about once a second.
  if (std::exchange(full_sec, false) && mainCode->saveing) SaveNow();
}

void GameCode::UpdateOut() {
  if (sub == 0) {
    UtilityCode::SetAnimation(*objectUICartain, "anim_ui_cartain_close");
    sub = 1;
    if (dataCode->USE_ODEEO_ICON_AD == 1) mainCode->odeeoCode->RemoveIconAd();
  } else if (sub == 1 &&
             !UtilityCode::CheckIsPlayAnimation(*objectUICartain, "anim_ui_cartain_close")) {
    // Waits for the closed curtain, then saves while this scene still exists. Setting `sub` to 2
    // keeps later frames from asking for the scene again.
    SaveNow();
    GetWorld().LoadScene("stage");
    sub = 2;
  }
}

// A suspended game may be killed without a quit. Either way a reward that an ad has earned is
// paid, though the ad is still open.
void GameCode::OnSuspend() {
  PayEarnedReward();
  // STATE_OUT counts here as well, being above STATE_PLAY. In the states before play nothing is
  // written.
  if (state >= STATE_PLAY && mainCode->saveing) SaveNow();
}

void GameCode::OnQuit() {
  LogInfo("***:quit");
  PayEarnedReward();
  if (state == STATE_PLAY) SaveNow();
}

void GameCode::SaveClaim() const {
  SaveNow();
  mainCode->SaveSuperData();
}

bool GameCode::CameraBusy() const { return myselfCode->CameraBusy(); }

}  // namespace tide
