#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/video/video_player.h"

namespace tide {

// Plays one of three promotional clips, drawn at random, with the Image and the VideoPlayer of its
// own object.
class VideoCodeForUI : public Component {
 public:
  static constexpr int kClips = 3;

  // Its child "TMP_TITLE" shows the title.
  Ref<Object> objectUIButtonVideo;
  std::array<std::string, kClips> clips;  // paths
  std::array<std::string, kClips> urls;
  std::array<std::string, kClips> titles;
  int choice = 0;

  void playRandom();
  void stop() { player->Stop(); }
  // Opens the page of the clip that shows.
  void link();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnCompletePrepare(VideoPlayer& prepared);

  Ref<Image> image;
  Ref<VideoPlayer> player;
};

}  // namespace tide
