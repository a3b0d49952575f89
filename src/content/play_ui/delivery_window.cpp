/*
 * Builds the delivery window: the goods with their gauge, the time, the money and the button to
 * collect. The window is stored in the game's field first, since the rest is built inside it.
 * Texts that change are left empty here and are reached by name.
 */
#include "content/play_ui/cards.h"

namespace tide {

void AddDeliveryWindow(Object& screen, GameCode& game) {
  game.objectUIWindowDelivery = &AddOfferWindow(screen, "WindowDelivery", "anim_ui_delivery");
  Object& base = AddRect(*game.objectUIWindowDelivery, "base", At({0, 60}, Vec2(0)));
  Object& card = AddCard(base, "mat", At({0, 0}, {860, 1140}), "delivery.title");
  AddPitch(card, "delivery", "delivery.text");
  Bind(AddCloseButton(card), game, &GameCode::PushedButtonDeliveryClose);

  Object& item = AddWell(card, "Item", At({0, 470}, {740, 160}, Anchor::kBottom));
  AddIcon(item, "Icon", "goods_0", {90, 0}, 136, Anchor::kLeft);
  const Placement bar = At({75, 0}, {520, 76});
  AddGauge(item, "Slider", bar, Tone::kTake);
  // Shares the gauge's place and is added after it, so that the number lies on the bar.
  AddText(item, "num", bar, "", Outlined(50));

  Object& clock = AddWell(card, "clock", At({-190, 310}, {360, 120}, Anchor::kBottom));
  AddIcon(clock, "icon", "clock", {66, 0}, 90, Anchor::kLeft);
  AddText(card, "Timer", At({-140, 310}, {220, 100}, Anchor::kBottom), "", Inked(54));
  Object& money = AddWell(card, "Money", At({190, 310}, {360, 120}, Anchor::kBottom));
  AddIcon(money, "icon", "money", {70, 0}, 96, Anchor::kLeft);
  AddText(money, "tmp", Inset(124, 10, 20, 10), "", Inked(54));

  const Placement foot = At({0, 132}, {420, 150}, Anchor::kBottom);
  Bind(AddButton(card, "btn_get", foot, Tone::kTake, "common.get"), game,
       &GameCode::PushedButtonDeliveryGet);
  // An unusable twin of "btn_get", at the same place and bound to no method.
  AddButton(card, "btn_get_off", foot, Tone::kUnusable, "common.get").usable = false;
}

}  // namespace tide
