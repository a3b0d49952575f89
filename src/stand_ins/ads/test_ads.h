#pragma once

// What the ad stand-ins put on screen: made-up products, marked as test ads. Each ad is a root
// object with a canvas of its own, over the game and kept across its scenes.

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"

namespace tide {

// The ad SDKs measure in points.
inline constexpr float kCanvasUnitsPerPoint = 2.4f;

// Any `number` picks one of the products. The ad itself is the child "ad", which has a Button and,
// behind the picture, an Image.
Object& ShowBannerAd(World& world, int number);
Object& ShowRectangleAd(World& world, int number);
// Its child "ad" is a speaker inside the Image "ad/ring". It takes no touches.
Object& ShowIconAd(World& world, const Placement& placement);

// Fills `root` with an "ad" that covers the screen, a "btn_close", a "countdown/num", and a
// "reward" bar that holds a "gauge" and the captions "waiting" and "earned".
void BuildFullScreenAd(Object& root, int number);

// The consent platform's question, "ConsentFlow". It goes away once it is answered.
void ShowConsentFlow(World& world, const sigc::slot<void(bool agreed)>& answered);

}  // namespace tide
