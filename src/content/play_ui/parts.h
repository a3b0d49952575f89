#pragma once

// The parts of the play scene's interface. Each has a source file of its own, adds its objects to
// `screen`, and hands them to `game`.

#include "content/ui/idle_motion.h"
#include "content/ui/window.h"
#include "game/play/game_code.h"

namespace tide {

// --- hud.cpp
void AddHud(Object& screen, GameCode& game);
// The button that leads to the map, over the cover that leaves no other way on.
void AddWayToTheMap(Object& screen, GameCode& game);

void AddHudTimers(Object& screen, GameCode& game);
void AddHints(Object& screen, GameCode& game);
void AddBanners(Object& screen, GameCode& game);
void AddPromoPanel(Object& screen, GameCode& game);

// --- wallet.cpp
// The bars for money, tickets and tokens, along the top edge of `parent`.
std::array<Object*, 3> AddWallet(Object& parent);
void AddCoinFlights(Object& screen, GameCode& game);

void AddUpgradeWindows(Object& screen, GameCode& game);
void AddConfigWindow(Object& screen, GameCode& game);
void AddDropWindow(Object& screen, GameCode& game);
void AddSpeedTimeWindow(Object& screen, GameCode& game);
void AddDeliveryWindow(Object& screen, GameCode& game);
void AddIncomeWindow(Object& screen, GameCode& game);
void AddShopWindow(Object& screen, GameCode& game);
void AddPackOfferWindows(Object& screen, GameCode& game);
void AddFundWindow(Object& screen, GameCode& game);
void AddSkinWindow(Object& screen, GameCode& game);
void AddWifiErrorWindow(Object& screen, GameCode& game);

// A stage in the world that only its own camera sees. Gives that camera's picture.
Sprite AddSkinPreview(GameCode& game);

// Makes `button` call one of the controller's handlers.
template <class Handler, class... Arguments>
Object& Bind(Button& button, GameCode& game, Handler handler, Arguments... arguments) {
  button.clicked.connect([&game, handler, arguments...] { (game.*handler)(arguments...); });
  return button.Owner();
}

}  // namespace tide
