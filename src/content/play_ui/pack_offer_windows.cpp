/*
 * Builds the windows that offer the VIP and the ad-free pack, and keeps both in the game so that
 * it can reach them.
 */
#include "content/play_ui/cards.h"

namespace tide {

void AddPackOfferWindows(Object& screen, GameCode& game) {
  game.objectUIWindowSubShopVipPack = &AddPackOffer(
      screen, "WindowSubShopVipPack", Pack::kVip, game, &GameCode::PushedButtonSubShopVipPackClose);
  game.objectUIWindowSubShopAdsFreePack =
      &AddPackOffer(screen, "WindowSubShopAdsFreePack", Pack::kAdsFree, game,
                    &GameCode::PushedButtonSubShopAdsFreePackClose);
}

}  // namespace tide
