#pragma once

// Windows and how they come and go:
//
//   Object& window = AddWindow(canvas, "WindowEntry");
//   Object& card = AddCard(window, "base", At({0, 60}, {860, 900}), "entry.title");
//   AddCloseButton(card).clicked.connect(...);
//   window.Add<ClipPlayer>().Add("in", PopIn("base")).Add("out", PopOut("base"));

#include "content/ui/widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace tide {

class World;

// A root object with a Canvas.
Object& AddCanvas(World& world, std::string name, int order);
// A group that fills its parent and dims and blocks all beneath it. It takes no input while it
// fades, and lets every touch by once it has faded out.
Object& AddWindow(Object& parent, std::string name, float dimming = 0.62f);
// A cream card that blocks touches, with a "ribbon" over its top edge if a title is named.
Object& AddCard(Object& parent, std::string name, const Placement& placement,
                std::string_view title_key = "", const Color& ribbon = Tone::kPlain);
// A banner with folded ends and nothing on it.
Object& AddRibbon(Object& parent, std::string name, const Placement& placement, const Color& tone);

// Clips for an object with a UiGroup: it fades as a whole while its child `card` pops.
Clip PopIn(const std::string& card);
Clip PopOut(const std::string& card);
// An Animator with the states "STATE_OFF" (the first), "STATE_SHOW" and "STATE_HIDE".
Animator& AddShowStates(Object& window, Clip show, Clip hide);

}  // namespace tide
