#include "content/ui/curtain.h"

#include "content/ui/idle_motion.h"
#include "content/ui/window.h"

namespace tide {
namespace {

constexpr int kCurtainOrder = 50;
constexpr float kTideTime = 0.55f;
constexpr Vec2 kWaveSize{512, 128};
constexpr int kWavesEachWay = 4;  // enough for a window wider than it is tall
// How far below the screen the crest has to sink to be out of sight, as a share of its height.
constexpr float kEbb = -0.2f;

// From 1, where the sea covers the screen, down to kEbb.
void SetTide(Object& sea, float level) {
  UiRect& rect = sea.Get<UiRect>();
  rect.anchor_min.y = level - 1;
  rect.anchor_max.y = level;
}

Clip Tide(float from, float to) {
  return Clip::Once(kTideTime)
      .Value("sea", SetTide, {{0, from}, {kTideTime, to}})
      .Visible("sea", {{0, true}, {kTideTime, to > 0}});
}

}  // namespace

void AddCrest(Object& sea, const Color& color, float height, float period) {
  Object& crest = AddRect(sea, "crest", At({0, height}, Vec2(0), Anchor::kTop));
  crest.Add<IdleMotion>(IdleMotion::Motion{.period = period, .bob = {110, 0}});
  AddImage(crest, "body", At({0, -kWaveSize.y / 2 - 58}, {kWaveSize.x * 9, 120}), {}, color);
  for (int i = -kWavesEachWay; i <= kWavesEachWay; ++i) {
    AddImage(crest, "wave", At({i * (kWaveSize.x - 4), 0}, kWaveSize), Sprite::Icon("wave"), color);
  }
}

Object& AddCurtain(World& world) {
  Object& curtain = AddRect(AddCanvas(world, "CanvasCartain", kCurtainOrder), "Cartain");
  Object& sea = AddRect(curtain, "sea");
  AddImage(sea, "blocker", Inset(0, 0, 0, -4000), {}, kClear).blocks_touches = true;
  AddCrest(sea, kWhite, 190, 1.3f);
  AddCrest(sea, Palette::kShallows, 130, 1.7f);
  AddCrest(sea, Palette::kSea, 56, 1.1f);
  AddImage(sea, "water", Inset(), {}, Palette::kSea);
  AddRays(sea, {0, 0}, 900, Palette::kShallows);
  AddIcon(sea, "fish", "fish", {0, 0}, 340)
      .Owner()
      .Add<IdleMotion>(IdleMotion::Motion{.period = 0.8f, .bob = {0, 12}, .sway = 8});

  curtain.Add<ClipPlayer>()
      .Add("anim_ui_cartain_default", Tide(1, 1))
      .Add("anim_ui_cartain_open", Tide(1, kEbb))
      .Add("anim_ui_cartain_close", Tide(kEbb, 1));
  return curtain;
}

}  // namespace tide
