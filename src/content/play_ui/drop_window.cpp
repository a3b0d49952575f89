/*
 * Builds the drop window as eight cards, one for each kind of drop, stacked at one place under
 * "base" so that the window's clips move whichever is visible. AddPanel makes what they have in
 * common, and the `offer` lambda adds figures and the ad and ticket buttons. The token card skips
 * the lambda, as it is collected with a single button.
 */
#include "content/play_ui/cards.h"

namespace tide {
namespace {

constexpr float kFiguresY = 330;

// The card "mat_<kind>", whose texts are "drop.<kind>" and "drop.<kind>_text".
Object& AddPanel(Object& base, GameCode& game, const std::string& kind, std::string_view icon,
                 const Color& ribbon, float height) {
  Object& card = AddCard(base, "mat_" + kind, At({0, 0}, {860, height}), "drop." + kind, ribbon);
  AddPitch(card, icon, "drop." + kind + "_text");
  Bind(AddCloseButton(card), game, &GameCode::PushedButtonDropClose);
  return card;
}

}  // namespace

void AddDropWindow(Object& screen, GameCode& game) {
  constexpr float kPlainHeight = 820;
  constexpr float kHeightWithFigures = 1010;
  game.objectUIWindowDrop = &AddOfferWindow(screen, "WindowDrop", "anim_ui_drop");
  Object& base = AddRect(*game.objectUIWindowDrop, "base", At({0, 60}, Vec2(0)));

  const auto offer = [&](const char* kind, const char* icon, const Color& ribbon,
                         std::initializer_list<const char*> figures) {
    // An empty `figures` picks the lower card, 820 instead of 1010, and AddFigures then adds no
    // wells.
    Object& card = AddPanel(base, game, kind, icon, ribbon,
                            figures.size() ? kHeightWithFigures : kPlainHeight);
    AddFigures(card, kFiguresY, figures);
    // The ticket's button spans -340 to -20, which leaves the right half of the card free for the
    // other.
    AddAdOrTicket(card, At({-180, 128}, {320, 160}, Anchor::kBottom), game,
                  &GameCode::PushedButtonDropPlay, &GameCode::PushedButtonDropTicket);
  };
  offer("speed", "boots", Palette::kOrange, {"Detail", "Timer"});
  offer("capacity", "cart", Palette::kOrange, {"Detail", "Timer"});
  offer("money", "money_bag", Palette::kLeaf, {"Detail"});
  offer("worker", "worker", Palette::kTeal, {});
  offer("staff", "staff", Palette::kTeal, {});
  offer("richman", "richman", Tone::kRare, {"Detail"});
  offer("x2", "x2", Palette::kLeaf, {});

  Object& token = AddPanel(base, game, "token", "token", Tone::kRare, kPlainHeight);
  Bind(AddButton(token, "btn_get", At({0, 128}, {380, 160}, Anchor::kBottom), Tone::kTake,
                 "common.get"),
       game, &GameCode::PushedButtonDropGet);
}

}  // namespace tide
