/*
 * Opens and closes the windows of the play scene, keeping to one at a time. Each kind of window
 * has a flag, and the methods refuse to open anything while one of the flags is set. SwitchWindow
 * makes that test, sets the flag and turns the swipe control off for as long as the window is
 * open; the upgrade windows do without it. After that a method fills its window from the saved
 * state and plays its entry, or plays its exit on closing.
 */
#include "engine/ui/toggle.h"
#include "game/play/game_code.h"
#include "game/play/ui_paths.h"
#include "game/services/max_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"

namespace tide {
namespace {

constexpr int kDebugButtons = 7;
// How far down the shop's list the ticket packs are.
constexpr float kTicketPacksOffset = 750;

// For a window that stays shown, so that it can be seen leaving.
void PlayInOrOut(Object& window, bool open, const std::string& clip_stem) {
  if (open) window.SetActive(true);
  // The stem anim_ui_drop gives anim_ui_drop_in and anim_ui_drop_out, so the clips have to exist
  // in such pairs.
  UtilityCode::SetAnimation(window, clip_stem + (open ? "_in" : "_out"));
}

// A list that is leaving does not spring back.
void SlideListWindow(Object& window, bool open) {
  if (open) window.SetActive(true);
  ListOf(window).StopMovement();
  ListOf(window).movement =
      open ? ScrollView::Movement::kElastic : ScrollView::Movement::kUnrestricted;
  UtilityCode::SetAnimatorPlay(window, open ? "STATE_SHOW" : "STATE_HIDE");
}

}  // namespace

// A new window needs its flag here. Without it, others could open on top of it, and the break and
// speed timers would run on beneath it.
bool GameCode::CheckWindowOpen() const {
  return window_config || window_upgrade || window_drop || window_speed_time || window_delivery ||
         window_income || window_shop || window_sub_shop_vip_pack ||
         window_sub_shop_ads_free_pack || window_fund || window_skin || window_wifi_error;
}

bool GameCode::SwitchWindow(bool& window, bool open, During during) {
  // These tests apply to opening alone, so closing is not refused, even with a busy camera. The
  // window's own flag is among those read, so opening it twice is refused too.
  if (open && (CheckWindowOpen() || (during == During::kCalmCamera && CameraBusy()))) return false;
  // This is the caller's own flag, passed by reference. It has to be set after the test above,
  // which would otherwise find it and refuse.
  window = open;
  swipeAngleCode->SetActive(!open);
  return true;
}

void GameCode::OpenWindowConfig(bool _flag) {
  if (!SwitchWindow(window_config, _flag, During::kCalmCamera)) return;
  Object& window = *objectUIWindowConfig;
  window.SetActive(_flag);
  if (!_flag) return;
  window.Get<Toggle>("mat/Toggle_Sound").SetOn(mainCode->data_volume == 1);
  window.Get<Toggle>("mat/Toggle_Haptics").SetOn(mainCode->data_vib == 1);
  for (int i = 0; i < kDebugButtons; ++i)
    SetShown(window, "ButtonDebug" + std::to_string(i), false);
}

// The stick stays on, so that the player can simply walk away from the desk.
void GameCode::OpenWindowUpgrade(int index, bool open) {
  if (open && CheckWindowOpen()) return;
  // One flag serves both upgrade windows, so a close has to name the index that was opened;
  // otherwise that window would stay in view with the flag cleared.
  window_upgrade = open;
  objectUIWindowUpgrade[index]->SetActive(open);
}

void GameCode::OpenWindowDrop(bool _flag, int /*_index*/) {
  if (SwitchWindow(window_drop, _flag)) PlayInOrOut(*objectUIWindowDrop, _flag, "anim_ui_drop");
}

void GameCode::OpenWindowSpeedTime(bool _flag) {
  if (!SwitchWindow(window_speed_time, _flag)) return;
  if (_flag) {
    maxCode->hideBanner();
    maxCode->changeMrecBottom();
    maxCode->showMrec();
    WindowSpeedTimeRefresh();
  } else {
    // The banner comes back only if ads are wanted, while the other ad is hidden in either case.
    if (AdsWanted()) maxCode->showBanner();
    maxCode->hideMrec();
  }
  PlayInOrOut(*objectUIWindowSpeedTime, _flag, "anim_ui_speed_time");
}

void GameCode::OpenWindowDelivery(bool _flag) {
  if (!SwitchWindow(window_delivery, _flag)) return;
  PlayInOrOut(*objectUIWindowDelivery, _flag, "anim_ui_delivery");
}

void GameCode::OpenWindowIncome(bool _flag) {
  if (!SwitchWindow(window_income, _flag)) return;
  // Has no exit clip, so it vanishes at once.
  objectUIWindowIncome->SetActive(_flag);
  if (_flag) IncomeRefresh();
}

void GameCode::OpenWindowShop(bool _flag, bool _isPlus) {
  if (!SwitchWindow(window_shop, _flag, During::kCalmCamera)) return;
  SlideListWindow(*objectUIWindowShop, _flag);
  PlayInOrOut(objectUIWindowShop->Child("ShopHeaderBase"), _flag, "anim_shop_header");
  if (!_flag) return;
  // Opens the list at the ticket packs or at its top. The position is set after SlideListWindow
  // has stopped any movement left from the last visit.
  ListOf(*objectUIWindowShop).Content().SetY(_isPlus ? kTicketPacksOffset : 0);
  ShopRefresh();
  ShopDailyRefresh();
}

void GameCode::OpenWindowSubShopVipPack(bool _flag) {
  if (!SwitchWindow(window_sub_shop_vip_pack, _flag, During::kCalmCamera)) return;
  // Done before the slide, so that the price and the button are right when the offer comes into
  // view.
  if (_flag) SubShopVipPackRefresh();
  SlidePackOffer(*objectUIWindowSubShopVipPack, _flag);
}

void GameCode::OpenWindowSubShopAdsFreePack(bool _flag) {
  if (!SwitchWindow(window_sub_shop_ads_free_pack, _flag, During::kCalmCamera)) return;
  if (_flag) SubShopAdsFreePackRefresh();
  SlidePackOffer(*objectUIWindowSubShopAdsFreePack, _flag);
}

void GameCode::SlidePackOffer(Object& window, bool open) {
  if (open) window.SetActive(true);
  UtilityCode::SetAnimatorPlay(window, open ? "STATE_SHOW" : "STATE_OFF");
  if (open) return;
  // From now on the offer waits behind a button, and never comes by itself.
  mainCode->data_sub_shop_show = 1;
  mainCode->SaveSuperData();
}

// If a window is open or the camera is busy, the offer is refused and data_sub_shop_show keeps its
// value, so FinishInterstitial can try again after the next break.
void GameCode::OpenPackOffer() {
  if (dataCode->GAME_MODE0 != 0) {
    OpenWindowSubShopAdsFreePack(true);
  } else {
    OpenWindowSubShopVipPack(true);
  }
}

bool GameCode::OwnsAPack() const {
  return mainCode->data_purchase_vip_pack != 0 || mainCode->data_purchase_ads_free_pack != 0;
}

void GameCode::OpenWindowFund(bool _flag) {
  if (!SwitchWindow(window_fund, _flag, During::kCalmCamera)) return;
  SlideListWindow(*objectUIWindowFund, _flag);
  PlayInOrOut(objectUIWindowFund->Child("FundHeaderBase"), _flag, "anim_fund_header");
  if (!_flag) return;
  ListOf(*objectUIWindowFund).Content().SetY(0);
  FundRefresh();
  // Reached only when the window has really opened, since a refusal by SwitchWindow returns
  // earlier.
  mainCode->data_first_tap_complete = 1;
  mainCode->SaveSuperData();
}

void GameCode::OpenWindowSkin(bool _flag) {
  if (!SwitchWindow(window_skin, _flag, During::kCalmCamera)) return;
  SlideListWindow(*objectUIWindowSkin, _flag);
  // The model is not part of the window object, so it has to be switched along with it.
  objectSkin3D->SetActive(_flag);
  if (!_flag) return;
  // This also clears skin_focus, so the next SkinSelectRefresh shows the model of the selected
  // skin.
  ScrollToSkin(mainCode->data_selected_skin_index);
  SetShown(*objectUIWindowSkin, "RedCover", false);
  SkinRefresh();
  UtilityCode::CrossFade(objectSkin3D->Child("prefabHumanMyself"), "STATE_SKIN0");
  mainCode->data_first_tap_skin = 1;
  mainCode->SaveSuperData();
}

void GameCode::OpenWindowWifiError(bool _flag) {
  if (SwitchWindow(window_wifi_error, _flag)) objectUIWindowWifiError->SetActive(_flag);
}

}  // namespace tide
