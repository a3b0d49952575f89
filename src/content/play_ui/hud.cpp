/*
 * Builds the controls that stay on the play screen: the wallet bars, the settings button, the
 * column of side buttons and the fund button with its gauge. AddHud puts them under one root,
 * while AddWayToTheMap adds the map button and its cover straight to the screen. Both use
 * AddSideButton, whose row alone sets the height, so the map button fits into the gap that the HUD
 * leaves in the column.
 */
#include "content/play_ui/cards.h"

namespace tide {
namespace {

constexpr float kFullPoints = 100;
constexpr float kPointRight = -90;

// The buttons down the right edge, from the top.
enum Row { kShopRow, kSkinRow, kStageRow, kOfferRow };

// Rows are 178 apart and a card is 160 high, which leaves 18 between cards: row 0 is centred at
// -220 and row 3 at -754. Notice and finger start hidden.
Button& AddSideButton(Object& parent, std::string name, Row row, std::string_view icon,
                      std::string_view key) {
  const Vec2 position(-96, -220 - 178 * static_cast<float>(row));
  Object& button = AddImage(parent, std::move(name), At(position, {164, 160}, Anchor::kTopRight),
                            CardFace(kCream, 40))
                       .Owner();
  AddIcon(button, "icon", icon, {0, 26}, 84);
  // The caption stays inside the card, clear of its lip, in every language.
  AddCaption(button, "label", At({0, 44}, {148, 36}, Anchor::kBottom), key, Outlined(27));
  AddNotice(button).SetActive(false);
  AddFinger(button, "Finger", {-80, 0}, kPointRight).SetActive(false);
  return button.Add<Button>();
}

void AddBars(Object& hud, GameCode& game) {
  const auto [money, tickets, tokens] = AddWallet(hud);
  game.objectUIMoneyBase = money;
  game.objectUITicketBase = tickets;
  game.objectUITokenBase = tokens;
  // A short bump of the bar: up to 1.1 in 0.07 seconds and back to full size at 0.2.
  money->Add<ClipPlayer>().Add("anim_ui_money_base_in",
                               Clip::Once(0.2f).Scale("base", {{0, 1}, {0.07f, 1.1f}, {0.2f, 1}}));

  // Room for the plus at the bar's right end. The number gets 48 narrower and its centre moves 24
  // to the left, so its left edge stays where AddWallet put it.
  constexpr float kPlusRoom = 48;
  UiRect& count = tickets->Get<UiRect>("base/tmp");
  count.size.x -= kPlusRoom;
  count.SetX(count.Position().x - kPlusRoom / 2);
  // The whole bar takes the touch, since the plus alone is too small for a thumb.
  Object& plus = Bind(AddRect(*tickets, "btn_plus", Inset(0, -16, 0, -16)).Add<Button>(), game,
                      &GameCode::PushedButtonAddTicketPlus);
  Object& face =
      AddImage(plus, "face", At({-28, 0}, {68, 76}, Anchor::kRight), ButtonFace(Tone::kTake, 24))
          .Owner();
  AddIcon(face, "icon", "plus", {0, 5}, 44);
}

// The stage's points, which lead to the fund that they fill.
void AddFundButton(Object& hud, GameCode& game) {
  Object& button = AddRect(hud, "ButtonFund", At({0, -190}, {600, 110}, Anchor::kTop));
  game.objectUIButtonFund = &Bind(button.Add<Button>(), game, &GameCode::PushedButtonFund);

  // The gauge ends at 220 and the card with the fund's icon begins at 191. The card is added later
  // and covers the gauge's end.
  Object& gauge =
      AddGauge(button, "CompleteGauge", At({-15, 0}, {470, 60}), Palette::kSun, kFullPoints)
          .Owner();
  AddIcon(gauge, "star", "star", {-6, 3}, 100, Anchor::kLeft);
  AddText(gauge, "text", Inset(50, 2, 50, 0), "", Outlined(40));
  game.objectUICompleteGauge = &gauge;

  Object& base = AddImage(button, "Base", At({245, 0}, {108, 110}), CardFace(kCream, 34)).Owner();
  AddIcon(base, "icon", "fund", {0, 5}, 80);
  AddNotice(base).SetActive(false);
  // From the side, since the hints lie below.
  Object& finger = AddFinger(button, "Finger", {200, 0}, kPointRight);
  finger.SetLocalScale(Vec3(0.8f));
  finger.SetActive(false);
}

}  // namespace

void AddHud(Object& screen, GameCode& game) {
  Object& hud = AddRect(screen, "Hud");
  // Hiding this root leaves the timers, the hints and the map button on screen, since they aren't
  // its children.
  game.objectUIDebugTmp = &hud;  // a developer hides it for clean pictures
  AddBars(hud, game);

  // The game gets no pointer to this button, only its click.
  Object& config = AddImage(hud, "ButtonConfig", At({80, -74}, {112, 116}, Anchor::kTopLeft),
                            CardFace(kCream, 34))
                       .Owner();
  AddIcon(config, "icon", "gear", {0, 5}, 82);
  Bind(config.Add<Button>(), game, &GameCode::PushedButtonConfig);

  game.objectUIButtonShop = &Bind(AddSideButton(hud, "ButtonShop", kShopRow, "shop", "hud.shop"),
                                  game, &GameCode::PushedButtonShop);
  game.objectUIButtonSkin = &Bind(AddSideButton(hud, "ButtonSkin", kSkinRow, "skin", "hud.skin"),
                                  game, &GameCode::PushedButtonSkin);
  game.objectUIButtonSubShop =
      &Bind(AddSideButton(hud, "ButtonSubShop", kOfferRow, "no_ads", "hud.offer"), game,
            &GameCode::PushedButtonSubShop);
  AddFundButton(hud, game);
}

void AddWayToTheMap(Object& screen, GameCode& game) {
  // "base" is the name of the card added next, and the two have to match.
  Object& cover = AddPopUpWindow(screen, "BlackCover", "base");
  Object& card = AddCard(cover, "base", At({0, -220}, {840, 640}), "hud.clear", Palette::kOrange);
  AddPitch(card, "map", "hud.clear_text");
  game.objectUIBlackCover = {&cover};

  // Added after the cover, so it lies above it and can still be pressed while the cover is up. Its
  // row is the one between skin and offer.
  game.objectUIButtonStage =
      &Bind(AddSideButton(screen, "ButtonStage", kStageRow, "map", "hud.map"), game,
            &GameCode::PushedButtonStage);
}

}  // namespace tide
