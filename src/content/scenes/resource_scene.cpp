/*
 * Builds the title screen with two views over it, one for a connection in progress and one for a
 * failed one. ResourceCode gets both and is left to show them; the retry button of the error view
 * calls back into it.
 */
#include "content/scenes/scenes.h"
#include "content/ui/idle_motion.h"
#include "content/ui/title_screen.h"
#include "content/ui/window.h"
#include "engine/scene/world.h"
#include "game/boot_data/resource_code.h"

namespace tide {
namespace {

// The hourglass rocks by itself through IdleMotion, so the view needs no code to drive it while it
// is shown.
Object& AddConnectingView(Object& canvas) {
  Object& view = AddImage(canvas, "ConnectNow", At({0, 170}, {520, 116}, Anchor::kBottom),
                          Plate(Palette::kInk.WithAlpha(0.55f)))
                     .Owner();
  AddIcon(view, "icon", "hourglass", {74, 0}, 84, Anchor::kLeft)
      .Owner()
      .Add<IdleMotion>(IdleMotion::Motion{.period = 1.1f, .sway = 20});
  AddCaption(view, "label", Inset(124, 8, 40, 8), "title.connecting", Outlined(50));
  return view;
}

// Takes the code as well as the canvas, because the button is connected here; ResourceCode must
// therefore exist before the view does.
Object& AddErrorView(Object& canvas, ResourceCode& code) {
  Object& view = AddWindow(canvas, "ConnectError", 0.4f);
  Object& card =
      AddCard(view, "base", At({0, -260}, {900, 740}), "title.error_title", Tone::kClose);
  AddIcon(card, "icon", "wifi_off", {0, 160}, 220);
  AddCaption(card, "message", At({0, -50}, {820, 160}), "title.error_text", Paragraph(42));
  AddButton(card, "btn_retry", At({0, 130}, {480, 150}, Anchor::kBottom), Tone::kTake,
            "title.retry")
      .clicked.connect(sigc::mem_fun(code, &ResourceCode::PushedButtonReConnect));
  // The clip finds the card by its name, so "base" must match the name given to AddCard above.
  view.Add<ClipPlayer>().AddAutoplay("in", PopIn("base"));
  return view;
}

}  // namespace

void BuildResourceScene(World& world) {
  Object& canvas = AddTitleScreen(world);
  ResourceCode& code = world.CreateObject("ResourceCode").Add<ResourceCode>();
  code.objectUIConnectNow = AddConnectingView(canvas);
  code.objectUIConnectError = AddErrorView(canvas, code);
  // The scene is drawn once before its first frame.
  code.objectUIConnectNow->SetActive(false);
  code.objectUIConnectError->SetActive(false);
}

}  // namespace tide
