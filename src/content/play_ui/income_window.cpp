/*
 * Builds the window for collected income, with the amount, two ways to double it and a plain
 * button to take it. AddAdOrTicket makes the two doubling buttons, which the loop after it finds
 * by name.
 */
#include "content/play_ui/cards.h"

namespace tide {

void AddIncomeWindow(Object& screen, GameCode& game) {
  game.objectUIWindowIncome = &AddPopUpWindow(screen, "WindowIncome", "base");
  Object& card = AddCard(*game.objectUIWindowIncome, "base", At({0, 60}, {860, 1140}),
                         "income.title", Palette::kBlue);
  AddPitch(card, "moon", "income.text");

  // Parts anchored to the panel's bottom count from 80 above the card's bottom edge.
  Object& panel = AddRect(card, "mat", Inset(0, 80, 0, 0));
  Object& info = AddWell(panel, "Info", At({0, 408}, {560, 136}, Anchor::kBottom));
  AddIcon(info, "icon", "money", {95, 0}, 130, Anchor::kLeft);
  AddText(info, "num", Inset(170, 10, 30, 10), "", Inked(92));

  AddAdOrTicket(panel, At({-180, 200}, {330, 150}, Anchor::kBottom), game,
                &GameCode::PushedButtonIncomePlay, &GameCode::PushedButtonIncomeTicket);
  // These names have to match the buttons that AddAdOrTicket has just added.
  for (const char* doubling : {"btn_play", "btn_ticket"}) {
    AddIcon(panel.Child(doubling), "double", "x2", {-16, 10}, 88, Anchor::kTopRight);
  }
  Bind(AddButton(panel, "btn_get", At({0, 38}, {380, 126}, Anchor::kBottom), Tone::kTake,
                 "common.get"),
       game, &GameCode::PushedButtonIncomeGet);
}

}  // namespace tide
