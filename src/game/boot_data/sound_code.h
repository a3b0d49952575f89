#pragma once

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace tide {

// Plays the music and the sound effects.
class SoundCode : public Component {
 public:
  // The effect numbers.
  static constexpr int SE_CONFIRM = 0;
  static constexpr int SE_CANCEL = 1;
  static constexpr int SE_GAIN = 2;  // an unlock, a level, a sale or a grant
  static constexpr int SE_MONEY_STEP = 3;
  static constexpr int SE_PICK_UP = 4;
  static constexpr int SE_PUT_DOWN = 5;
  static constexpr int SE_BOOST = 6;
  static constexpr int SE_FANFARE = 7;

  static constexpr int kNoMusic = -1;
  using Clips = std::array<AudioClip, 8>;

  // Each carries an audio source.
  Ref<Object> objectAudioBGM;
  Ref<Object> objectAudioSE0;
  Ref<Object> objectAudioSE1;
  Ref<Object> objectAudioSE2;
  Ref<Object> objectAudioSE3;
  Clips audioClipBgm;
  Clips audioClipSe;

  int bgm_index = kNoMusic;
  int se_count = 0;

  void PlayBGM(int num, bool loop_flag);
  void StopBGM();
  int CheckBGM() const { return bgm_index; }

  // With `count_use` it takes one of three sources in turn, so that effects overlap; without, it
  // cuts the last effect that was played so.
  void PlaySE(int num, bool count_use);
  void StopSE();

  void SetBGMVolume(float data);
  void SetSEVolume(float data);

 private:
  std::array<Object*, 4> EffectObjects() const;
};

}  // namespace tide
