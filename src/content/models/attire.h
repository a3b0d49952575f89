#pragma once

// What figures wear. Things for the head are modelled about a ball of radius 1 that looks along
// +z, things for the body with the hips at the origin.

#include "content/models/modelling.h"

namespace tide::attire {

// --- On the head

Modeller Hair(Color color);
Modeller Pigtails(Color color);
Modeller LongHair(Color color);
Modeller Bun(Color color);
Modeller Curls(Color color);
Modeller BrimHat(Color color, Color band);
Modeller TopHat(Color color, Color band);
Modeller Cap(Color color, Color peak);
Modeller Beanie(Color color, Color cuff);
Modeller PaperHat(Color band);
Modeller Crown();
Modeller Glasses(Color lenses);
Modeller Moustache(Color color);

// --- Costumes, also on the head

Modeller Hood(Color color);
Modeller HoodStripes(Color color);
Modeller HoodEyes();
Modeller HoodSpots(const Vec2& radii, Color color);
Modeller Teeth();
Modeller DorsalFin(Color color);
Modeller FanFin(Color color);
Modeller SideFins(Color color);
Modeller Mantle(Color color, Color fins);
Modeller Snout(Color color);

// --- On the body

Modeller Bib(Color color);
Modeller Belly(Color color);
Modeller Tie(Color color);
Modeller Skirt(Color color);
Modeller Cape(Color color);
Modeller Backpack(Color color);
Modeller Tail(Color color, Color fin);

// --- Gear, standing on its origin with the toes or knuckles towards +z

void WingedBoot(MeshBuilder& b);
void PowerGlove(MeshBuilder& b);

}  // namespace tide::attire
