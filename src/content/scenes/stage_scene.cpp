/*
 * Builds the map on which a stage is chosen. StageCode is created first, as the coast, the title
 * bar and the windows are all given it to connect to, and the curtain is stored in it at the end.
 */
#include "content/scenes/scenes.h"
#include "content/stage_map/coast.h"
#include "content/stage_map/stage_windows.h"
#include "content/ui/curtain.h"
#include "content/ui/window.h"
#include "engine/scene/world.h"
#include "engine/ui/safe_area.h"
#include "game/play/stage_code.h"

namespace tide {
namespace {

// Ribbon and button hang from a frame with a SafeArea instead of the canvas, so their corner
// anchors keep clear of notches and rounded screen edges.
void AddTitleAndBack(Object& canvas, StageCode& code) {
  Object& frame = AddRect(canvas, "Frame");
  frame.Add<SafeArea>();
  Object& ribbon =
      AddRibbon(frame, "ribbon", At({-245, -105}, {320, 124}, Anchor::kTopRight), Palette::kCoral);
  AddCaption(ribbon, "title", Inset(28, kButtonLip + 4, 28, 4), "stage_map.title", Outlined(60));
  AddButton(frame, "ButtonClose", At({-200, 105}, {330, 130}, Anchor::kBottomRight), Tone::kPlain,
            "stage_map.back", "shop")
      .clicked.connect(sigc::mem_fun(code, &StageCode::PushedButtonClose));
}

}  // namespace

void BuildStageScene(World& world) {
  StageCode& code = world.CreateObject("StageCode").Add<StageCode>();
  Object& canvas = AddCanvas(world, "CanvasStage", 0);
  AddCoast(canvas, code);
  AddTitleAndBack(canvas, code);
  AddStageWindows(canvas, code);
  code.objectUICartain = AddCurtain(world);
}

}  // namespace tide
