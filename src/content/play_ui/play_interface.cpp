/*
 * Puts the whole play interface together. BuildPlayInterface fills the game's sprite tables, makes
 * a canvas with a safe area, and lets each part add itself to that area in drawing order, so a
 * later part covers an earlier one. The curtain comes last and goes to the world itself, outside
 * the safe area.
 */
#include "content/play_ui/play_interface.h"

#include <fmt/core.h>

#include "content/play_ui/parts.h"
#include "content/ui/curtain.h"
#include "game/Design_Brimwell/Script/safe_area_adjuster.h"

namespace tide {
namespace {

// The usable look comes first, the unusable one second.
GameCode::SpritePair ButtonLooks(const Color& tone) {
  return {ButtonFace(tone), ButtonFace(Tone::kUnusable)};
}

// The drawings "<stem>_0", "<stem>_1" and so on.
void FillWithIcons(std::span<Sprite> sprites, std::string_view stem) {
  for (int i = 0; Sprite & sprite : sprites) sprite = Sprite::Icon(fmt::format("{}_{}", stem, i++));
}

void GiveSprites(GameCode& game) {
  game.spriteBtnPlay = ButtonLooks(Tone::kAd);
  game.spriteBtnTicket = ButtonLooks(Tone::kTicket);
  game.spriteBtnMoney = game.spriteBtnPurchase = ButtonLooks(Tone::kTake);
  game.spriteBtnToken = ButtonLooks(Tone::kRare);
  game.spriteLamp = {OutlinedPlate(Palette::kSlate), OutlinedPlate(Palette::kOrange)};
  FillWithIcons(game.spriteStockIcon, "goods");
  FillWithIcons(game.spriteLotIcon, "lot");

  // The first slot is the hourglass, so the token drawings are shifted by one: slot 1 holds
  // "reward_token_0" and slot 7 "reward_token_6". Money starts at slot 8 with "reward_money_0",
  // and tickets take the last eight slots.
  constexpr int kPerCurrency = 8;
  const std::span<Sprite> prizes = game.spriteImageTypes;
  prizes[0] = Sprite::Icon("hourglass");
  FillWithIcons(prizes.subspan(1, kPerCurrency - 1), "reward_token");
  FillWithIcons(prizes.subspan(kPerCurrency, kPerCurrency), "reward_money");
  FillWithIcons(prizes.last(kPerCurrency), "reward_ticket");
}

}  // namespace

void BuildPlayInterface(GameCode& game) {
  World& world = game.GetWorld();
  GiveSprites(game);
  Object& screen = AddRect(AddCanvas(world, "Canvas", 0), "SafeArea");
  auto& safe_area = screen.Add<brimwell::SafeAreaAdjuster>();
  safe_area.left = safe_area.right = safe_area.top = safe_area.bottom = true;

  // From the bottom up.
  for (const auto add : {AddHints, AddHud, AddHudTimers, AddPromoPanel, AddBanners, AddWayToTheMap,
                         AddUpgradeWindows, AddConfigWindow, AddDropWindow, AddSpeedTimeWindow,
                         AddDeliveryWindow, AddIncomeWindow, AddShopWindow, AddPackOfferWindows,
                         AddFundWindow, AddSkinWindow, AddWifiErrorWindow, AddCoinFlights}) {
    // The braced list needs one common type, so each part in it must take exactly the screen and
    // the game.
    add(screen, game);
  }
  game.objectUICartain = &AddCurtain(world);
}

}  // namespace tide
