/*
 * Answers the buttons and toggles of the game screen. Most handlers play a confirm or cancel sound
 * and pass on to an OpenWindow method, whose first flag says whether to open or close. The others
 * act on the player, the offices or the delivery, leave the stage, or store a setting in mainCode
 * and save it.
 */
#include "engine/core/log.h"
#include "engine/ui/toggle.h"
#include "game/play/game_code.h"
#include "game/play/ui_paths.h"
#include "game/shop_floor/agents/delivery_agent_code.h"
#include "game/shop_floor/facilities/office_code.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"
#include "platform/device.h"

namespace tide {
namespace {

const char* StateText(const Toggle& toggle) { return toggle.IsOn() ? "True" : "False"; }

}  // namespace

void GameCode::PushedButtonAddTicketPlus() {
  PlaySE(SoundCode::SE_CONFIRM);
  OpenWindowShop(true, true);
}

void GameCode::PushedButtonConfig() {
  PlaySE(SoundCode::SE_CONFIRM);
  OpenWindowConfig(true);
}

void GameCode::PushedButtonConfigClose() {
  PlaySE(SoundCode::SE_CANCEL);
  OpenWindowConfig(false);
}

void GameCode::PushedButtonConfigInfo() {
  PlaySE(SoundCode::SE_CONFIRM);
  utilityCode->OpenPrivacyPolicy();
}

void GameCode::PushedButtonConfigTerms() {
  PlaySE(SoundCode::SE_CONFIRM);
  // The terms are opened in a language that takes the debug setting into account, while the
  // privacy policy above is given none.
  utilityCode->OpenTermsOfUse(utilityCode->CheckLanguage(mainCode->debug_lang));
}

void GameCode::PushedButtonConfigRespawn() {
  // Going through the close handler shuts the settings window, with its cancel sound, before the
  // player is moved.
  PushedButtonConfigClose();
  myselfCode->Respawn();
}

void GameCode::PushedButtonStage() {
  // The test comes before the sound, so a press that is turned down is silent and changes nothing.
  if (state != STATE_PLAY || CheckWindowOpen() || CameraBusy()) return;
  PlaySE(SoundCode::SE_CONFIRM);
  swipeAngleCode->SetActive(false);
  // Both the notice and its save request come before the change of state that leaves the stage.
  mainCode->data_stage_notice[map_index] = 1;
  SaveLater();
  mainCode->first_pushed_button_stage = true;
  Enter(STATE_OUT);
}

void GameCode::PushedButtonShop() {
  PlaySE(SoundCode::SE_CONFIRM);
  OpenWindowShop(true, false);
  Refresh();
}

void GameCode::PushedButtonShopClose() {
  PlaySE(SoundCode::SE_CANCEL);
  OpenWindowShop(false, false);
  Refresh();
}

void GameCode::PushedButtonSubShop() {
  PlaySE(SoundCode::SE_CONFIRM);
  OpenPackOffer();
}

void GameCode::PushedButtonSubShopVipPackClose() {
  PlaySE(SoundCode::SE_CANCEL);
  OpenWindowSubShopVipPack(false);
}

void GameCode::PushedButtonSubShopAdsFreePackClose() {
  PlaySE(SoundCode::SE_CANCEL);
  OpenWindowSubShopAdsFreePack(false);
}

void GameCode::PushedButtonFund() {
  PlaySE(SoundCode::SE_CONFIRM);
  OpenWindowFund(true);
}

void GameCode::PushedButtonFundClose() {
  PlaySE(SoundCode::SE_CANCEL);
  OpenWindowFund(false);
  Refresh();
}

void GameCode::PushedButtonSkin() {
  PlaySE(SoundCode::SE_CONFIRM);
  OpenWindowSkin(true);
}

void GameCode::PushedButtonSkinClose() {
  PlaySE(SoundCode::SE_CANCEL);
  OpenWindowSkin(false);
  Refresh();
}

void GameCode::PushedButtonUpgradeClose() {
  PlaySE(SoundCode::SE_CANCEL);
  // The button does not say which office it belongs to, so each one present is told to close.
  // Empty slots are skipped.
  for (const Ref<OfficeCode>& office : objectOffice) {
    if (office) office->CloseUpgrade();
  }
}

void GameCode::PushedButtonDeliveryGet() {
  PlaySE(SoundCode::SE_CONFIRM);
  // The delivery may have left before the press, as DestroyDeliveryAgent gives up the reference;
  // then only the sound is played.
  if (objectDeliveryAgent) objectDeliveryAgent->GetDelivery();
}

void GameCode::PushedButtonDeliveryClose() {
  PlaySE(SoundCode::SE_CANCEL);
  if (objectDeliveryAgent) objectDeliveryAgent->CloseDelivery();
}

void GameCode::PushedButtonWifiErrorRestart() {
  PlaySE(SoundCode::SE_CANCEL);
  // This ends the whole app; nothing here starts it again.
  GetWorld().Service<Device>().Quit();
}

void GameCode::ChangedToggleSound(Toggle& toggle) {
  LogInfo("sound.toggle:{}", StateText(toggle));
  // The same 1 or 0 is both the saved setting and the volume for music and effects, so sound is
  // either fully on or off.
  mainCode->data_volume = toggle.IsOn() ? 1 : 0;
  mainCode->SaveSuperData();
  mainCode->soundCode->SetBGMVolume(mainCode->data_volume);
  mainCode->soundCode->SetSEVolume(mainCode->data_volume);
}

void GameCode::ChangedToggleVib(Toggle& toggle) {
  LogInfo("vib.toggle:{}", StateText(toggle));
  // Nothing else has to be told: CheckAndPlayVib reads this value each time it is about to
  // vibrate.
  mainCode->data_vib = toggle.IsOn() ? 1 : 0;
  mainCode->SaveSuperData();
}

void GameCode::PushedButtonDebug(int num) {
  // The order is fixed by the numbers the buttons send, 0 for kAllPoints up to 6 for kLanguage, so
  // a new entry belongs at the end. Other numbers do nothing.
  enum { kAllPoints, kChooseStage, kGoToStage, kMoney, kSomePoints, kHidePanel, kLanguage };
  switch (num) {
    case kAllPoints:
    case kSomePoints:
      AddComplete(num == kAllPoints ? 100 : 10);
      return SaveLater();
    case kChooseStage:
      // The choice counts from 0 and wraps after the last map, while the label counts from 1: a
      // choice of 0 becomes 1 and shows "Choice stage 2".
      mainCode->debug_choice = (mainCode->debug_choice + 1) % DataCode::USE_MAP_MAX;
      return SetText(*objectUIWindowConfig, "ButtonDebug1/text",
                     "Choice stage " + std::to_string(mainCode->debug_choice + 1));
    case kGoToStage:
      mainCode->data_map_index = mainCode->debug_choice;
      mainCode->SaveSuperData();
      return GetWorld().LoadScene("game");
    case kMoney:
      AddMoney(10'000);
      return SaveLater();
    case kHidePanel:
      return objectUIDebugTmp->SetActive(false);
    case kLanguage:
      // Flips between 0 and 1, then loads the current scene again.
      mainCode->debug_lang = 1 - mainCode->debug_lang;
      return GetWorld().LoadScene(GetWorld().SceneName());
  }
}

}  // namespace tide
