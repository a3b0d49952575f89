#pragma once

// The small pieces that every screen is made of. Each adds a child to `parent`.

#include "content/ui/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace tide {

Image& AddImage(Object& parent, std::string name, const Placement& placement, Sprite sprite,
                const Color& tint = kWhite);
// The drawing "assets/icons/<icon>.svg" in a square.
Image& AddIcon(Object& parent, std::string name, std::string_view icon, const Vec2& position,
               float size, const Vec2& from = Anchor::kCenter);
// A text that is the same in every language, or that the rules write.
Text& AddText(Object& parent, std::string name, const Placement& placement, std::string text,
              const TextStyle& style);
// The text of `key` (see texts.h) as the children "text_en" and "text_ja", of which the one in
// the device's language is active.
Object& AddCaption(Object& parent, std::string name, const Placement& placement,
                   std::string_view key, const TextStyle& style);

// A fat button with an Image of its own and nothing on it.
Button& AddButton(Object& parent, std::string name, const Placement& placement, const Color& tone);
// The same with the caption of `key` as "label", after an "icon" if one is named.
Button& AddButton(Object& parent, std::string name, const Placement& placement, const Color& tone,
                  std::string_view key, std::string_view icon = "");
// The same with a text "num" for the rules to write.
Button& AddPriceButton(Object& parent, std::string name, const Placement& placement,
                       const Color& tone, std::string_view icon = "");
// "btn_close", on the top right corner of a card.
Button& AddCloseButton(Object& card);
// The looks "On" and "Off" of a switch, which fill `owner`.
void AddSwitchLooks(Object& owner);
Toggle& AddToggle(Object& parent, std::string name, const Placement& placement);

// A bar that fills from the left as its value goes from 0 to `max`.
Slider& AddGauge(Object& parent, std::string name, const Placement& placement, const Color& fill,
                 float max = 1);
// A dark pill "base" with an icon on its left end and the amount as "base/tmp".
Object& AddCurrencyBar(Object& parent, std::string name, const Placement& placement,
                       std::string_view icon);
// "Notice": a pulsing mark on the top right corner of its parent.
Object& AddNotice(Object& parent);
// A tapping hand whose tip is at `position`; it points up, unless it is turned about z.
Object& AddFinger(Object& parent, std::string name, const Vec2& position, float degrees = 0);
// Slowly turning rays of light, to put behind a prize.
Object& AddRays(Object& parent, const Vec2& position, float size, const Color& tint = kWhite);

}  // namespace tide
