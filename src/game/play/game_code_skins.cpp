/*
 * Runs the skin window: its scrolling panels, the 3D model of the centred skin, and unlocking by
 * tokens. A status goes from locked to new when enough tokens are paid, and to owned when the skin
 * is picked; SkinRefresh draws it. skin_focus remembers the centred panel, so that
 * SkinSelectRefresh acts on a change alone.
 */
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "game/play/game_code.h"
#include "game/play/ui_paths.h"
#include "game/shop_floor/player/myself_code.h"

namespace tide {
namespace {

constexpr float kUnlockShowSeconds = 5;

Object& PanelOf(Object& window, int skin) {
  return ContentOf(window).Child("Panel_Skin" + std::to_string(skin));
}

bool ForTokens(int skin) { return MyselfCode::skin_types.at(skin) == MyselfCode::kTokenSkin; }

}  // namespace

void GameCode::SkinRefresh() {
  for (int skin = 0; skin < MyselfCode::kSkins; ++skin) {
    Object& panel = PanelOf(*objectUIWindowSkin, skin);
    const int status = mainCode->data_skin_status[skin];
    const bool worn = skin == mainCode->data_selected_skin_index;
    SetShown(panel, "Sel", worn);
    SetShown(panel, "Checkbox/Check", worn);
    SetShown(panel, "Key", status == kSkinLocked);
    SetShown(panel, "Checkbox", status != kSkinLocked);
    // The mark stays until the skin is picked, when PushedButtonSkinSelect makes it owned.
    SetShown(panel, "New", status == kSkinNew);
    SetShown(panel, "Button", status == kSkinLocked && ForTokens(skin));
    SetText(
        panel, "Button/num",
        fmt::format("{}/{}", mainCode->data_skin_token[skin], MyselfCode::skin_max_tokens[skin]));
    panel.Get<Image>("Button").sprite = spriteBtnToken[mainCode->CheckRemoveToken(1) ? 0 : 1];
  }
}

void GameCode::SkinSelectRefresh() {
  const float x = ListOf(*objectUIWindowSkin).Content().Position().x;
  // The content moves towards negative x, and the focus changes halfway between panels: to 1 below
  // -0.5 pitches, to 2 below -1.5. The loop bound keeps the result on the last skin however far
  // the list is pulled.
  int centred = 0;
  while (centred < MyselfCode::kSkins - 1 &&
         x < -(static_cast<float>(centred) + 0.5f) * kSkinPanelPitch) {
    ++centred;
  }
  // Without this the panel animations would start again at each call.
  if (centred == skin_focus) return;
  skin_focus = centred;
  LogInfo("### (skin) : {}", centred);
  SetSkinModel(centred);
  for (int skin = 0; skin < MyselfCode::kSkins; ++skin) {
    UtilityCode::SetAnimation(
        PanelOf(*objectUIWindowSkin, skin),
        skin == centred ? "anim_skin_panel_size_zoom" : "anim_skin_panel_size_normal");
  }
}

void GameCode::SetSkinModel(int index) {
  MyselfCode::ShowSkin(objectSkin3D->Child("prefabHumanMyself"), index);
}

void GameCode::ScrollToSkin(int index) {
  // Forgetting the focus makes the next SkinSelectRefresh see a change, so the model and panel
  // sizes are set even if the same skin is centred.
  skin_focus = kNoSlot;
  skin_auto_scroll_target = static_cast<float>(index) * -kSkinScrollStep;
  ScrollView& list = ListOf(*objectUIWindowSkin);
  // A swipe still under way would carry the list off its target.
  list.StopMovement();
  list.Content().SetX(skin_auto_scroll_target);
}

void GameCode::PushedButtonSkinAddTokenButton(int index) {
  PlaySE(SoundCode::SE_CANCEL);
  int& status = mainCode->data_skin_status.at(index);
  // The tests come before any change, so a refused press costs no token.
  if (!mainCode->CheckRemoveToken(1) || status != kSkinLocked || !ForTokens(index)) return;
  int& paid = mainCode->data_skin_token[index];
  paid = SaturatingSum(paid, 1);
  // With 9 of 10 tokens paid, this one makes the skin new. The status is set before the save, so
  // that payment and unlock are stored together.
  if (paid >= MyselfCode::skin_max_tokens[index]) status = kSkinNew;
  mainCode->RemoveToken(1);
  mainCode->SaveSuperData();
  Refresh();
  if (status == kSkinNew) ShowSkinUnlock(index);
  SkinRefresh();
}

void GameCode::ShowSkinUnlock(int index) {
  UtilityCode::CrossFade(objectSkin3D->Child("prefabHumanMyself"), "STATE_SKIN_GET");
  ScrollToSkin(index);
  // Worn for the show alone: the selected index is left as it is, and InvokeSkinOpen puts that
  // skin back on.
  myselfCode->SetSkin(index);
  ListOf(*objectUIWindowSkin).SetEnabled(false);
  SetShown(*objectUIWindowSkin, "RedCover", true);
  objectSkin3D->Get<ParticleSystem>("prefabConfettiDirectionalRainbowForSkin0").Play();
  objectSkin3D->Get<ParticleSystem>("prefabConfettiDirectionalRainbowForSkin1").Play();
  UtilityCode::SetAnimation(objectSkin3D->Child("New"), "anim_skin3d_new");
  PlaySE(SoundCode::SE_FANFARE);
  // The list stays switched off and covered until this call undoes both.
  Delay(kUnlockShowSeconds, [this] { InvokeSkinOpen(); });
}

void GameCode::InvokeSkinOpen() {
  myselfCode->SetSkin(mainCode->data_selected_skin_index);
  ListOf(*objectUIWindowSkin).SetEnabled(true);
  SetShown(*objectUIWindowSkin, "RedCover", false);
  UtilityCode::CrossFade(objectSkin3D->Child("prefabHumanMyself"), "STATE_SKIN0");
}

void GameCode::PushedButtonSkinSelect(int index) {
  PlaySE(SoundCode::SE_CONFIRM);
  int& status = mainCode->data_skin_status.at(index);
  if (status != kSkinLocked) {
    status = kSkinOwned;
    mainCode->data_selected_skin_index = index;
  }
  mainCode->SaveSuperData();
  ScrollToSkin(index);
  // After a press on a locked skin the index is unchanged, so the earlier choice stays on while
  // the list moves to the locked one.
  myselfCode->SetSkin(mainCode->data_selected_skin_index);
  SkinRefresh();
}

}  // namespace tide
