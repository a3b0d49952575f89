/*
 * Builds two banners, one for a stage's name and one for its completion, and hands them to the
 * game through its fields. Both start unseen in a faded group and appear when a clip plays on
 * them. The first has separate clips for coming and going; the second has a show that fades out by
 * itself.
 */
#include "content/play_ui/cards.h"

namespace tide {
namespace {

constexpr float kCelebrationSeconds = 4;

Object* AddStageName(Object& screen) {
  Object& banner = AddFadedGroup(screen, "StageBase", At({0, 470}, Vec2(0)));
  Object& ribbon = AddRibbon(banner, "base", At({0, 0}, {620, 140}), Palette::kCoral);
  AddText(ribbon, "tmp", Inset(30, kButtonLip + 4, 30, 4), "", Outlined(68));
  banner.Add<ClipPlayer>()
      .Add("anim_ui_stage_in", PopIn("base"))
      .Add("anim_ui_stage_out", SlideOut({"base"}, {0, 160}));
  return &banner;
}

Object* AddStageComplete(Object& screen) {
  Object& banner = AddFadedGroup(screen, "StageComplete", At({0, 200}, Vec2(0)));
  Object& base = AddRect(banner, "base");
  AddPrize(base, "trophy", {0, 190}, 320);
  Object& ribbon = AddRibbon(base, "ribbon", At({0, 0}, {760, 150}), Palette::kOrange);
  AddCaption(ribbon, "title", Inset(30, kButtonLip + 4, 30, 4), "hud.complete", Outlined(72));
  AddCaption(base, "note", At({0, -140}, {900, 70}), "hud.complete_text", Outlined(48));

  constexpr float kEnd = kCelebrationSeconds;
  // Opaque by 0.15 s, held until 3.6 s and gone at 4 s. The fade is counted back from kEnd, so a
  // longer celebration lengthens only the hold.
  const Clip show = Clip::Once(kEnd)
                        .Alpha("", {{0, 0}, {0.15f, 1}, {kEnd - 0.4f, 1}, {kEnd, 0}})
                        .Scale("base", {{0, 0.3f}, {0.5f, 1, Ease::kOutBack}});
  AddShowStates(banner, show, PopOut("base"));
  return &banner;
}

}  // namespace

void AddBanners(Object& screen, GameCode& game) {
  game.objectUIStageBase = AddStageName(screen);
  game.objectUIStageComplete = AddStageComplete(screen);
}

}  // namespace tide
