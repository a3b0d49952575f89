/*
 * Makes the small pieces of the interface by stacking simple ones: a rectangle gets an image or
 * text, a button is an image with a Button on the same object, and a captioned button adds
 * lettering and perhaps an icon. Sizes follow from the placement, so a piece keeps its proportions
 * at other heights. Other code finds the parts by their child names, which are thus part of the
 * contract.
 */
#include "content/ui/widgets.h"

#include "content/ui/idle_motion.h"
#include "content/ui/texts.h"

namespace tide {
namespace {

constexpr float kIconPadding = 22;
// Of a button's height, between its lettering and its sides.
constexpr float kLetteringPadding = 0.3f;

// Two fifths of the height, within 30 to 60: a button 140 high gets lettering of 56, and one 200
// high stops at 60.
TextStyle ButtonLettering(const Placement& button) {
  return Outlined(std::clamp(button.size.y * 0.4f, 30.0f, 60.0f));
}

// Adds the icon, if any, and gives the room that is left for the lettering.
Placement AddButtonIcon(Object& button, const Placement& placement, std::string_view icon) {
  // A button 140 high gets 42. Below a height of about 73 the fixed 22 takes over.
  const float padding = std::max(placement.size.y * kLetteringPadding, kIconPadding);
  // The greater inset at the bottom keeps the lettering on the face, above the lip.
  if (icon.empty()) return Inset(padding, kButtonLip + 6, padding, 4);
  const float size = std::min(placement.size.y * 0.62f, 96.0f);
  // Raised by half the lip, to the middle of the visible face.
  AddIcon(button, "icon", icon, {kIconPadding + size / 2, kButtonLip / 2}, size, Anchor::kLeft);
  // For a height of 116 the icon is about 72 wide and the lettering starts at about 98, some 4
  // past the icon's edge.
  return Inset(kIconPadding + size * 1.06f, kButtonLip + 6, padding, 4);
}

}  // namespace

Image& AddImage(Object& parent, std::string name, const Placement& placement, Sprite sprite,
                const Color& tint) {
  return AddRect(parent, std::move(name), placement).Add<Image>(std::move(sprite), tint);
}

Image& AddIcon(Object& parent, std::string name, std::string_view icon, const Vec2& position,
               float size, const Vec2& from) {
  return AddImage(parent, std::move(name), At(position, Vec2(size), from), Sprite::Icon(icon));
}

Text& AddText(Object& parent, std::string name, const Placement& placement, std::string text,
              const TextStyle& style) {
  return AddRect(parent, std::move(name), placement).Add<Text>(std::move(text), style);
}

Object& AddCaption(Object& parent, std::string name, const Placement& placement,
                   std::string_view key, const TextStyle& style) {
  Object& caption = AddRect(parent, std::move(name), placement);
  for (const std::string_view language : kLanguages) {
    // Both languages are looked up whichever is shown, so a key that either table lacks throws as
    // soon as the piece is built. The active one is chosen once, at this moment.
    AddText(caption, "text_" + std::string(language), Inset(), Translate(key, language), style)
        .Owner()
        .SetActive(language == LanguageOf(parent.GetWorld()));
  }
  return caption;
}

Button& AddButton(Object& parent, std::string name, const Placement& placement, const Color& tone) {
  return AddImage(parent, std::move(name), placement, ButtonFace(tone)).Owner().Add<Button>();
}

Button& AddButton(Object& parent, std::string name, const Placement& placement, const Color& tone,
                  std::string_view key, std::string_view icon) {
  Button& button = AddButton(parent, std::move(name), placement, tone);
  // The icon is added while the arguments are worked out, hence before the label.
  AddCaption(button.Owner(), "label", AddButtonIcon(button.Owner(), placement, icon), key,
             ButtonLettering(placement));
  return button;
}

Button& AddPriceButton(Object& parent, std::string name, const Placement& placement,
                       const Color& tone, std::string_view icon) {
  Button& button = AddButton(parent, std::move(name), placement, tone);
  // Stays empty until the caller or the rules write to it.
  AddText(button.Owner(), "num", AddButtonIcon(button.Owner(), placement, icon), "",
          ButtonLettering(placement));
  return button;
}

Button& AddCloseButton(Object& card) {
  // The centre lies 34 and 30 inside the corner, so the button juts out 24 to the right and 31
  // above the card.
  Button& button =
      AddButton(card, "btn_close", At({-34, -30}, {116, 122}, Anchor::kTopRight), Tone::kClose);
  AddIcon(button.Owner(), "icon", "close", {0, kButtonLip / 2}, 68);
  return button;
}

void AddSwitchLooks(Object& owner) {
  // Both looks are left active here; showing one and hiding the other is up to the component that
  // uses them.
  for (const bool on : {true, false}) {
    Object& look = AddImage(owner, on ? "On" : "Off", Inset(),
                            OutlinedPlate(on ? Tone::kTake : Tone::kUnusable))
                       .Owner();
    // The knob is 100 wide and juts out 2 at its side, so it takes 98 of the width, and the
    // label's inset of 102 clears it.
    AddImage(look, "knob", At({on ? -48 : 48, 2}, {100, 104}, on ? Anchor::kRight : Anchor::kLeft),
             ButtonFace(kWhite, 50));
    AddCaption(look, "label", on ? Inset(20, 0, 102, 0) : Inset(102, 0, 20, 0),
               on ? "common.on" : "common.off", Outlined(36));
  }
}

Toggle& AddToggle(Object& parent, std::string name, const Placement& placement) {
  Object& toggle = AddRect(parent, std::move(name), placement);
  AddSwitchLooks(toggle);
  return toggle.Add<Toggle>();
}

Slider& AddGauge(Object& parent, std::string name, const Placement& placement, const Color& fill,
                 float max) {
  Object& gauge =
      AddImage(parent, std::move(name), placement, OutlinedPlate(Rgb(0x44557A))).Owner();
  // The inset equals the outline's width in OutlinedPlate, so the fill does not cover the outline.
  AddImage(gauge, "Fill", Inset(6),
           Sprite::Rounded({.fill = fill, .radius = 1000, .shine_height = placement.size.y / 4}));
  return gauge.Add<Slider>(0, max);
}

Object& AddCurrencyBar(Object& parent, std::string name, const Placement& placement,
                       std::string_view icon) {
  const float height = placement.size.y;
  Object& bar = AddRect(parent, std::move(name), placement);
  Object& base = AddImage(bar, "base", Inset(), Plate(Palette::kInk.WithAlpha(0.86f))).Owner();
  // The measures scale with the height. At 100 the icon is 130 wide with its centre at 30, so it
  // juts out 35 to the left and ends at 95, just before the amount's box at 100.
  AddIcon(base, "icon", icon, {height * 0.3f, 0}, height * 1.3f, Anchor::kLeft);
  AddText(base, "tmp", Inset(height, 2, height * 0.3f, 0), "0",
          Outlined(height * 0.64f, kWhite, Align::kEnd));
  return bar;
}

Object& AddNotice(Object& parent) {
  // Over the corner, but not so far out that a card at the screen's edge or the one above it
  // cuts into the mark as it pulses.
  constexpr Vec2 kFromCorner{-26, -24};
  Object& notice = AddIcon(parent, "Notice", "notice", kFromCorner, 62, Anchor::kTopRight).Owner();
  // The pulse is a tenth of the size either way, so the mark's half width goes from about 28 to
  // 34.
  notice.Add<IdleMotion>(IdleMotion::Motion{.period = 0.9f, .pulse = 0.1f});
  return notice;
}

Object& AddFinger(Object& parent, std::string name, const Vec2& position, float degrees) {
  Object& finger = AddRect(parent, std::move(name), At(position, Vec2(0)));
  // The turn is on the outer object, whose origin is the fingertip, so the tip stays at the given
  // position. The hand inside bobs along the turned direction.
  finger.SetLocalEuler({0, 0, degrees});
  AddIcon(finger, "hand", "finger", {14, -78}, 150)
      .Owner()
      .Add<IdleMotion>(IdleMotion::Motion{.period = 0.7f, .bob = {0, 14}});
  return finger;
}

Object& AddRays(Object& parent, const Vec2& position, float size, const Color& tint) {
  Object& rays =
      AddImage(parent, "rays", At(position, Vec2(size)), Sprite::Icon("rays"), tint).Owner();
  // One turn takes 16 seconds. The angle comes from the world's clock, so rays added at different
  // moments still turn in step.
  rays.Add<IdleMotion>(IdleMotion::Motion{.period = 16, .spins = true});
  return rays;
}

}  // namespace tide
