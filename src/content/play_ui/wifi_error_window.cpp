/*
 * Builds the pop-up for a lost connection: an icon, a text and a single button bound to the
 * restart handler, with no close button to get past it.
 */
#include "content/play_ui/cards.h"

namespace tide {

void AddWifiErrorWindow(Object& screen, GameCode& game) {
  game.objectUIWindowWifiError = &AddPopUpWindow(screen, "WindowWifiError", "base");
  Object& card = AddCard(*game.objectUIWindowWifiError, "base", At({0, 60}, {860, 820}),
                         "title.error_title", Palette::kCoral);
  AddPitch(card, "wifi_off", "wifi_error.text");
  Bind(AddButton(card, "btn_restart", At({0, 132}, {480, 150}, Anchor::kBottom), Tone::kPlain,
                 "wifi_error.quit"),
       game, &GameCode::PushedButtonWifiErrorRestart);
}

}  // namespace tide
