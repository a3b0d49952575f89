#pragma once

// Each adds a ParticleSystem to `object`, whose scale sizes it. Unless it says otherwise, an effect
// waits for Play and ends by itself.

#include "engine/particles/particle_system.h"

namespace tide {

// Hides a building of about 4 across as it pops up.
ParticleSystem& AddSmokePuff(Object& object);
ParticleSystem& AddWaterSplash(Object& object);
// A column of light around a figure that stands on the origin.
ParticleSystem& AddLevelUpCylinder(Object& object);
// Loops until stopped; rises from the origin, so put that by the head.
ParticleSystem& AddSleepingZzz(Object& object);
// Shoots along the object's +y.
ParticleSystem& AddConfetti(Object& object);
// Loops whenever it is shown, and raises dust only while its object moves.
ParticleSystem& AddSmokeTrail(Object& object);
// A fountain of rainbow stars about 9 high; plays whenever it is shown.
ParticleSystem& AddRainbowFountain(Object& object);
// Twinkles about a prize; loops whenever it is shown.
ParticleSystem& AddSparkles(Object& object);

}  // namespace tide
