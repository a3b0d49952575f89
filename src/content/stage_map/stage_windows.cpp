/*
 * Builds the map's windows for entering a stage, unlocking it and upgrading its income, and
 * connects their buttons to handlers of StageCode. All three stand on the same stage card, which
 * listens to stage_selected and redraws its picture and heading by itself. Entry and unlock share
 * a further layer, the offer card, with an opening and a closing clip; the income window is built
 * straight on the stage card. Texts created empty here are filled in later through the names of
 * their objects, so those names are as binding as the code. AddStageWindows stores the finished
 * windows in `code`.
 */
#include "content/stage_map/stage_windows.h"

#include <fmt/core.h>

#include "content/stage_map/coast.h"
#include "content/ui/idle_motion.h"
#include "content/ui/texts.h"
#include "content/ui/window.h"
#include "game/play/stage_code.h"

namespace tide {
namespace {

using Handler = void (StageCode::*)();

constexpr float kCardWidth = 900;
// Leaves a margin of 60 on either side of a card.
constexpr float kRowWidth = 780;
constexpr float kFullPoints = 100;
// Measured from the bottom of the card, unlike the rows, which are measured from the top. On an
// offer card, 1180 high, it takes up 975 to 1125 from the top, so rows have to end before 975.
const Placement kMainButton = At({0, 130}, {560, 150}, Anchor::kBottom);

// Takes the distance from the parent's top to the row's upper edge, and turns it into the centre
// that At expects. Row(580, 100) has its centre at -630 and fills 580 to 680.
Placement Row(float from_top, float height, float width = kRowWidth) {
  return At({0, -from_top - height / 2}, {width, height}, Anchor::kTop);
}

// Adds a connection and replaces none, so binding a button twice would run the handler twice for
// one press.
void Bind(Button& button, StageCode& code, Handler handler) {
  button.clicked.connect(sigc::mem_fun(code, handler));
}

// A card whose ribbon and postcard follow the selected stage.
Object& AddStageCard(Object& window, StageCode& code, float height, float postcard_height,
                     Handler close) {
  Object& card = AddCard(window, "base", At({0, -10}, {kCardWidth, height}));
  Object& postcard =
      AddImage(card, "postcard", Row(90, postcard_height), OutlinedPlate(Palette::kSea, 44))
          .Owner();
  AddRays(postcard, {0, 0}, postcard_height - 20, Palette::kGlass);
  Image& picture = AddImage(postcard, "picture", Inset(0, 44, 0, 16), {});
  picture.Owner().Add<IdleMotion>(IdleMotion::Motion{.period = 3, .bob = {0, 5}});
  Object& ribbon = AddRibbon(card, "ribbon", At({0, -4}, {560, 124}, Anchor::kTop), Tone::kPlain);
  Text& heading = AddText(ribbon, "title", Inset(28, kButtonLip + 4, 28, 4), "", Outlined(60));
  Bind(AddCloseButton(card), code, close);

  // Every card connects its own handler, so one selection brings all the windows up to date, open
  // or not. The lambda holds references to the picture and the heading, which therefore have to
  // live for as long as the signal can fire.
  code.stage_selected.connect([&picture, &heading](int stage) {
    // Looked up at each selection and not once when building, so a change of language shows from
    // the next selection on.
    const std::string_view language = LanguageOf(heading.GetWorld());
    picture.sprite = StagePicture(stage);
    // The pattern comes from the text tables, so it can't be checked at compile time and needs
    // fmt::runtime. The named arguments let a translation put number and name in either order;
    // stage 0 is shown as 1.
    heading.SetText(fmt::format(fmt::runtime(Translate("stage_map.heading", language)),
                                fmt::arg("number", stage + 1),
                                fmt::arg("name", Translate(StageNameKey(stage), language))));
  });
  return card;
}

// What the entry and the unlock window have in common.
Object& AddOfferCard(Object& window, StageCode& code, const std::string& clips, Handler close) {
  // These clips don't play by themselves: they are to be started by name, such as
  // "anim_ui_entry_in". Both act on the child "base", which is the card made next.
  window.Add<ClipPlayer>().Add(clips + "_in", PopIn("base")).Add(clips + "_out", PopOut("base"));
  Object& card = AddStageCard(window, code, 1180, 540, close);
  // Starts 50 above the lower edge of the postcard, which fills 90 to 630, so the plate overlaps
  // it. It is added later and so lies on top.
  Object& plate = AddImage(card, "stage_base", Row(580, 100, 620), OutlinedPlate(kWhite)).Owner();
  AddText(plate, "text", Inset(36, 6, 36, 6), "", Inked(56));
  return card;
}

// A recess with an icon, a caption and an amount for the rules to write.
Object& AddAmountLine(Object& parent, std::string name, const Placement& placement,
                      std::string_view icon, std::string_view key, std::string amount = "num") {
  Object& line = AddImage(parent, std::move(name), placement, Plate(kWell, 32)).Owner();
  // The icon follows the height of the line up to a limit of 96: a line of 100 gets 88, while one
  // of 130 would get 118 and is held at 96.
  AddIcon(line, "icon", icon, {66, 0}, std::min(placement.size.y - 12, 96.0f), Anchor::kLeft);
  AddCaption(line, "label", Inset(128, 0, 270, 0), key, Inked(42, Align::kStart));
  AddText(line, std::move(amount), At({-145, 0}, {230, 80}, Anchor::kRight), "",
          Outlined(56, Palette::kGrass, Align::kEnd));
  return line;
}

Object& AddEntryWindow(Object& canvas, StageCode& code) {
  Object& window = AddWindow(canvas, "WindowEntry");
  Object& card = AddOfferCard(window, code, "anim_ui_entry", &StageCode::PushedButtonEntryClose);
  AddCaption(card, "message", Row(700, 80), "stage_map.entry_text", Paragraph(42));
  // The amount is called "tmp" here, not "num" as on the other lines, so a lookup by name has to
  // make that difference.
  AddAmountLine(card, "Bonus", Row(800, 130), "money", "stage_map.bonus", "tmp");
  Bind(AddButton(card, "btn_Enter", kMainButton, Tone::kTake, "stage_map.enter"), code,
       &StageCode::PushedButtonEntryEnter);
  return window;
}

Object& AddUnlockWindow(Object& canvas, StageCode& code) {
  Object& window = AddWindow(canvas, "WindowReward");
  Object& card = AddOfferCard(window, code, "anim_ui_reward", &StageCode::PushedButtonRewardClose);
  // Finds the postcard by the name that AddStageCard gave it; the two have to be changed together.
  AddIcon(card.Child("postcard"), "lock", "lock", {80, -84}, 110, Anchor::kTopLeft);
  AddCaption(card, "message", Row(710, 220), "stage_map.unlock_text", Paragraph(42));
  Bind(AddButton(card, "btn_EnterTicket", kMainButton, Tone::kTicket, "stage_map.unlock", "ticket"),
       code, &StageCode::PushedButtonRewardEnter);
  // Takes exactly the place of the ticket button and calls the same handler, so the call itself
  // does not tell which of the two was pressed.
  Bind(AddButton(card, "btn_EnterPlay", kMainButton, Tone::kAd, "stage_map.unlock", "play"), code,
       &StageCode::PushedButtonRewardEnter);
  return window;
}

void AddIncomeInfo(Object& card, StageCode& code) {
  // Fills 850 to 1230 of the card, above the play button, which starts at 1265. The rows inside
  // are measured from the top of this block, not of the card.
  Object& info = AddRect(card, "info", Row(850, 380));
  AddAmountLine(info, "per10sec", Row(0, 100), "clock", "stage_map.per_10_sec");
  AddAmountLine(info, "incommax", Row(112, 100), "money_bag", "stage_map.income_max");
  AddCaption(info, "label", At({200, 76}, {380, 120}, Anchor::kBottomLeft), "stage_map.upgrade",
             Inked(46, Align::kStart));
  Bind(AddPriceButton(info, "btn_upgrade", At({-180, 76}, {360, 130}, Anchor::kBottomRight),
                      Tone::kTake, "money"),
       code, &StageCode::PushedButtonUpgradeDo);
  // Usable face first, then the unusable one; the button is built with the first. Swapping them
  // would turn the meaning around.
  code.spriteBtnOutline = {ButtonFace(Tone::kTake), ButtonFace(Tone::kUnusable)};
}

Object& AddIncomeWindow(Object& canvas, StageCode& code) {
  Object& window = AddWindow(canvas, "WindowUpgrade");
  Object& card = AddStageCard(window, code, 1470, 470, &StageCode::PushedButtonUpgradeClose);
  AddImage(card, "name_plate", Row(510, 100, 620), OutlinedPlate(kWhite));
  // Separate from the heading in the ribbon: the card's handler does not write this text, so it
  // stays empty until it is set by name.
  AddText(card, "stage_name", Row(516, 88, 548), "", Inked(56));

  code.objectUIMoneyBase =
      AddCurrencyBar(card, "MoneyBase", At({-215, -672}, {330, 70}, Anchor::kTop), "money");
  // The gauge runs to kFullPoints, so its value is given in points up to 100 and not as a
  // fraction. AddGauge returns the component, and it is the object that owns it which `code`
  // keeps.
  Object& gauge = AddGauge(card, "CompleteGauge", At({205, -672}, {370, 64}, Anchor::kTop),
                           Palette::kSun, kFullPoints)
                      .Owner();
  AddIcon(gauge, "icon", "star", {0, 2}, 92, Anchor::kLeft);
  AddText(gauge, "text", Inset(), "", Outlined(42));
  code.objectUICompleteGauge = gauge;

  AddAmountLine(card, "RewardLine", Row(738, 100), "moon", "stage_map.earned");
  AddIncomeInfo(card, code);
  Bind(AddButton(card, "btn_play", kMainButton, Tone::kPlain, "stage_map.play"), code,
       &StageCode::PushedButtonUpgradePlay);
  // Unlike the offer cards, this window plays its opening by itself, and it has no closing clip to
  // wait for.
  window.Add<ClipPlayer>().AddAutoplay("in", PopIn("base"));
  return window;
}

}  // namespace

void AddStageWindows(Object& canvas, StageCode& code) {
  code.objectUIWindowEntry = AddEntryWindow(canvas, code);
  code.objectUIWindowReward = AddUnlockWindow(canvas, code);
  code.objectUIWindowUpgrade = AddIncomeWindow(canvas, code);
}

}  // namespace tide
