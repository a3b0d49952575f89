/*
 * Plays music on one audio source and effects on four. Counted effects rotate over the first three
 * sources, and the fourth is kept for effects that replace each other.
 */
#include "game/boot_data/sound_code.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "platform/audio_ad_sdk.h"

namespace tide {
namespace {

constexpr int kOverlappingSources = 3;
constexpr float kMusicLoudness = 0.5f;

void Play(Object& object, const AudioClip& clip, bool loop) {
  AudioSource& source = object.Get<AudioSource>();
  source.clip = clip;
  source.loop = loop;
  source.Play();
}

}  // namespace

// A number outside the clips throws before the source or bgm_index changes. bgm_index stays set
// after an unlooped clip has ended; only StopBGM clears it.
void SoundCode::PlayBGM(int num, bool loop_flag) {
  Play(*objectAudioBGM, audioClipBgm.at(num), loop_flag);
  bgm_index = num;
}

void SoundCode::StopBGM() {
  objectAudioBGM->Get<AudioSource>().Stop();
  bgm_index = kNoMusic;
}

void SoundCode::PlaySE(int num, bool count_use) {
  Play(count_use ? *EffectObjects().at(se_count) : *objectAudioSE3, audioClipSe.at(num), false);
  // Runs 0, 1, 2, 0, so a fourth counted effect cuts the first if that still plays.
  if (count_use) se_count = (se_count + 1) % kOverlappingSources;
}

void SoundCode::StopSE() {
  for (Object* object : EffectObjects()) object->Get<AudioSource>().Stop();
}

void SoundCode::SetBGMVolume(float data) {
  // Full volume 1 plays the music at 0.5.
  objectAudioBGM->Get<AudioSource>().SetVolume(data * kMusicLoudness);
}

void SoundCode::SetSEVolume(float data) {
  for (Object* object : EffectObjects()) object->Get<AudioSource>().SetVolume(data);
  // The audio ads are heard as loud as the effects, and not at all while the sound is off.
  GetWorld().Service<AudioAdSdk>().SetVolume(data);
}

// The order matters: PlaySE indexes the first three by se_count.
std::array<Object*, 4> SoundCode::EffectObjects() const {
  return {&*objectAudioSE0, &*objectAudioSE1, &*objectAudioSE2, &*objectAudioSE3};
}

}  // namespace tide
