/*
 * Builds the window that offers a timed speed boost for an ad or a ticket, with a pitch, its
 * figures and a way to close it.
 */
#include "content/play_ui/cards.h"

namespace tide {

void AddSpeedTimeWindow(Object& screen, GameCode& game) {
  // Must come first, since the card below is attached through this pointer.
  game.objectUIWindowSpeedTime = &AddOfferWindow(screen, "WindowSpeedTime", "anim_ui_speed_time");
  // High up, since the rectangle ad takes the bottom of the screen.
  Object& card = AddCard(*game.objectUIWindowSpeedTime, "base", At({0, 250}, {860, 1010}),
                         "speed_time.title", Palette::kOrange);
  AddPitch(card, "boots", "speed_time.text");
  Bind(AddCloseButton(card), game, &GameCode::PushedButtonSpeedTimeClose);

  Object& panel = AddRect(card, "mat_speed", Inset(0, 64, 0, 0));
  AddFigures(panel, 266, {"Detail", "Timer"});
  AddAdOrTicket(panel, At({-200, 64}, {300, 160}, Anchor::kBottom), game,
                &GameCode::PushedButtonSpeedTimePlay, &GameCode::PushedButtonSpeedTimeTicket);
}

}  // namespace tide
