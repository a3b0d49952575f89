#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tide {

// Plays one clip at a time through the world's AudioOutput. With none it is silent, and otherwise
// behaves the same. Hiding or destroying it stops the sound.
class AudioSource : public Component {
 public:
  // Both are read by Play.
  AudioClip clip;
  bool loop = false;

  // From the start, cutting off what this source was playing.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // How often Play has been called.
  int PlayCount() const { return play_count_; }

  // From 0 to 1; takes effect at once.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

 private:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

  float volume_ = 1;
  double ends_at_ = 0;
  int play_count_ = 0;
};

}  // namespace tide
