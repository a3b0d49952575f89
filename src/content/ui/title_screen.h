#pragma once

namespace tide {

class Object;
class World;

// The game's name over a shop on an island: the backdrop of every scene before play. It looks the
// same at the same moment in each of them, so that the loads between them do not show. Gives its
// canvas, for what the scene lays on top.
Object& AddTitleScreen(World& world);

}  // namespace tide
