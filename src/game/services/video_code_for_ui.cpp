/*
 * Plays a random clip in an image: playRandom prepares it, and its texture is shown once the
 * player reports it ready.
 */
#include "game/services/video_code_for_ui.h"

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "platform/device.h"

namespace tide {

void VideoCodeForUI::playRandom() {
  // Kept for link, so clips, titles and urls must share one order.
  choice = Rng().Int(0, kClips);
  player->clip = clips[choice];
  player->Prepare();
  objectUIButtonVideo->Get<Text>("TMP_TITLE").SetText("[ad] " + titles[choice]);
}

void VideoCodeForUI::link() { GetWorld().Service<Device>().OpenUrl(urls[choice]); }

void VideoCodeForUI::OnCreate() {
  image = Owner().Get<Image>();
  player = Owner().Get<VideoPlayer>();
}

void VideoCodeForUI::OnFirstFrame() {
  // Connected first, so that playRandom's preparation cannot finish unheard.
  player->prepared.connect(sigc::mem_fun(*this, &VideoCodeForUI::OnCompletePrepare));
  playRandom();
}

void VideoCodeForUI::OnCompletePrepare(VideoPlayer& prepared) {
  image->sprite = Sprite::Of(*prepared.GetTexture());
  prepared.Play();
}

}  // namespace tide
