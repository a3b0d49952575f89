/*
 * Builds the settings window: toggles and privacy controls down from the top of the card, wide
 * buttons up from its foot, and a grid of debug buttons outside it. The toggles and buttons are
 * tied to methods of GameCode as they are made. The window itself starts hidden and is handed to
 * the game through a field.
 */
#include "content/play_ui/cards.h"
#include "content/ui/consent.h"

namespace tide {
namespace {

constexpr Vec2 kRowSize{700, 120};
constexpr Vec2 kFootButtonSize{700, 130};
constexpr float kFootButtonBottom = 135;
constexpr float kFootButtonPitch = 155;
// A label's index is what PushedButtonDebug receives, so a label put in the middle shifts the
// meaning of those after it.
constexpr std::array kDebugLabels{"+100 points", "Choice stage 1", "Go to stage", "+10000 money",
                                  "+10 points",  "Hide HUD",       "Language"};

Toggle& AddSetting(Object& card, std::string name, float y, std::string_view icon,
                   std::string_view key) {
  Object& row = AddRect(card, "row", At({0, y}, kRowSize, Anchor::kTop));
  AddIcon(row, "icon", icon, {50, 0}, 100, Anchor::kLeft);
  AddCaption(row, "label", Inset(124, 0, 250, 0), key, Inked(50, Align::kStart));
  // A child of the card, not of the row, laid over the row's right end: its middle is at 350 - 115
  // = 235, so it spans 120 to 350. The label's inset of 250 ends the text at 100.
  return AddToggle(card, std::move(name), At({kRowSize.x / 2 - 115, y}, {230, 96}, Anchor::kTop));
}

// The place of a wide button, in rows counted up from the foot of the card.
Placement FootButton(int row) {
  // Rows 0, 1 and 2 come to 135, 290 and 445, which leaves 25 between the buttons.
  return At({0, kFootButtonBottom + static_cast<float>(row) * kFootButtonPitch}, kFootButtonSize,
            Anchor::kBottom);
}

void AddDebugButtons(Object& window, GameCode& game) {
  for (int i = 0; i < std::ssize(kDebugLabels); ++i) {
    const Placement place =
        At({135 + i % 4 * 270, -180 - i / 4 * 100}, {260, 90}, Anchor::kTopLeft);
    Object& button = Bind(AddButton(window, "ButtonDebug" + std::to_string(i), place, Tone::kRare),
                          game, &GameCode::PushedButtonDebug, i);
    AddText(button, "text", Inset(kButtonLip), kDebugLabels[i], Outlined(30));
  }
}

}  // namespace

void AddConfigWindow(Object& screen, GameCode& game) {
  Object& window = AddPopUpWindow(screen, "WindowConfig", "mat");
  game.objectUIWindowConfig = &window;
  Object& card = AddCard(window, "mat", At({0, 40}, {860, 1095}), "config.title");
  Bind(AddCloseButton(card), game, &GameCode::PushedButtonConfigClose);

  AddSetting(card, "Toggle_Sound", -180, "sound", "config.sound")
      .changed.connect(sigc::mem_fun(game, &GameCode::ChangedToggleSound));
  AddSetting(card, "Toggle_Haptics", -320, "vibration", "config.vibration")
      .changed.connect(sigc::mem_fun(game, &GameCode::ChangedToggleVib));
  AddPrivacyControls(card, At({0, -460}, kRowSize, Anchor::kTop));

  Bind(AddButton(card, "btn_respawn", FootButton(2), Tone::kTake, "config.respawn", "respawn"),
       game, &GameCode::PushedButtonConfigRespawn);
  Bind(AddButton(card, "btn_info", FootButton(1), Tone::kPlain, "config.privacy", "eye"), game,
       &GameCode::PushedButtonConfigInfo);
  Bind(AddButton(card, "btn_terms", FootButton(0), Tone::kPlain, "config.terms", "terms"), game,
       &GameCode::PushedButtonConfigTerms);
  AddDebugButtons(window, game);
}

}  // namespace tide
