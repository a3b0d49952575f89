#pragma once

// The scenes, in the order in which a player meets them. Each builder has a file of its own.

namespace tide {

class World;

inline constexpr const char* kFirstScene = "launcher";

void RegisterScenes(World& world);

void BuildLauncherScene(World& world);
// The objects that live for the whole run.
void BuildMainScene(World& world);
// The title screen, shown while the balance is downloaded.
void BuildResourceScene(World& world);
// One stage, to be played.
void BuildGameScene(World& world);
// The map of the stages.
void BuildStageScene(World& world);

}  // namespace tide
