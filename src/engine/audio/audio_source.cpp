/*
 * Decides by the world's clock whether a sound is playing, and passes starts, stops and volume to
 * the AudioOutput if there is one.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio_output.h"
#include "engine/scene/world.h"

namespace tide {

void AudioSource::Play() {
  Stop();
  ++play_count_;
  // Such a play is counted, but ends_at_ stays at the 0 that Stop has set.
  if (clip.Length() <= 0) return;
  ends_at_ = loop ? std::numeric_limits<double>::infinity() : GetWorld().Time() + clip.Length();
  if (auto* output = GetWorld().FindService<AudioOutput>()) output->Play(*this);
}

void AudioSource::Stop() {
  ends_at_ = 0;
  if (auto* output = GetWorld().FindService<AudioOutput>()) output->Stop(*this);
}

bool AudioSource::IsPlaying() const { return GetWorld().Time() < ends_at_; }

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (auto* output = GetWorld().FindService<AudioOutput>()) output->UpdateVolume(*this);
}

}  // namespace tide
