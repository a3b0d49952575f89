/*
 * Builds the small panel that plays promo clips in a loop, opens a link when touched and has its
 * own close button. The clips, titles and addresses are handed to VideoCodeForUI.
 */
#include <fmt/core.h>

#include "content/play_ui/parts.h"
#include "content/ui/texts.h"
#include "engine/core/assets.h"
#include "game/services/video_code_for_ui.h"
#include "platform/app_config.h"

namespace tide {

void AddPromoPanel(Object& screen, GameCode& game) {
  const World& world = screen.GetWorld();
  const Placement place = At({170, kBannerStrip + 170}, {290, 290}, Anchor::kBottomLeft);
  Object& panel = AddImage(screen, "ButtonVideo", place, CardFace(kCream, 30)).Owner();
  AddText(panel, "TMP_TITLE", At({0, 38}, {260, 40}, Anchor::kBottom), "", Inked(26));
  game.objectUIButtonVideo = &panel;

  // The 62 at the bottom leaves room for the title, which reaches up to 58.
  Object& picture = AddImage(panel, "Video", Inset(18, 62, 18, 18), Plate(kWell, 0)).Owner();
  picture.Add<VideoPlayer>().loop = true;
  VideoCodeForUI& video = picture.Add<VideoCodeForUI>();
  video.objectUIButtonVideo = panel;
  // One index ties a clip to its title and address. Titles are translated once, here.
  for (int i = 0; i < VideoCodeForUI::kClips; ++i) {
    video.clips[i] = BakedPath(fmt::format("video/promo{}.ogv", i));
    video.titles[i] = Translate(fmt::format("promo.title{}", i), LanguageOf(world));
    video.urls[i] = fmt::format("{}/promo/{}", world.Service<AppConfig>().hosts.site, i);
  }
  panel.Add<Button>().clicked.connect(sigc::mem_fun(video, &VideoCodeForUI::link));

  Button& close = AddCloseButton(panel);
  close.Owner().SetLocalScale(Vec3(0.6f));
  close.Owner().Get<UiRect>().SetPosition({-12, -12});
  // Both captures are references to scene objects, so they outlive this call. A local value
  // captured this way would not.
  close.clicked.connect([&] {
    video.stop();
    panel.SetActive(false);
  });
}

}  // namespace tide
