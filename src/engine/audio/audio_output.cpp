/*
 * Plays sources through SDL_mixer, giving each its own mixer channel. A source's index in
 * channels_ is its channel number, and null marks a channel free for reuse. Files are loaded at
 * their first play and kept until the end. Without a device nothing is loaded, so no source gets a
 * channel and the other calls fall through.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace tide {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kNoChannel = -1;
constexpr int kForEver = -1;

}  // namespace

AudioOutput::AudioOutput() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  available_ = started && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0;
  if (available_) return;
  LogWarning("the game runs without sound: {}", SDL_GetError());
  // Only undone if it succeeded; the destructor skips all cleanup when sound is unavailable.
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::~AudioOutput() {
  if (!available_) return;
  for (const auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetPaused(bool paused) {
  if (available_) paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
}

void AudioOutput::Play(const AudioSource& source) {
  Mix_Chunk* chunk = available_ ? Load(source.clip.Path()) : nullptr;
  if (!chunk) return;
  // Gives back the source's old channel, so that it never holds two.
  Stop(source);
  auto free = std::ranges::find(channels_, nullptr);
  if (free == channels_.end()) {
    // The mixer must grow along with the vector, or the new index would name a channel it does not
    // have.
    free = channels_.insert(free, nullptr);
    Mix_AllocateChannels(static_cast<int>(channels_.size()));
  }
  *free = &source;
  // A channel keeps the volume of whoever used it before, so it is set before the sound starts.
  UpdateVolume(source);
  Mix_PlayChannel(ChannelOf(source), chunk, source.loop ? kForEver : 0);
}

void AudioOutput::Stop(const AudioSource& source) {
  const int channel = ChannelOf(source);
  if (channel == kNoChannel) return;
  Mix_HaltChannel(channel);
  // A sound that ends by itself does not free its channel; only this does. A source must therefore
  // be stopped before it is destroyed, or its address stays behind.
  channels_[channel] = nullptr;
}

void AudioOutput::UpdateVolume(const AudioSource& source) {
  const int channel = ChannelOf(source);
  if (channel != kNoChannel)
    Mix_Volume(channel, static_cast<int>(source.Volume() * MIX_MAX_VOLUME));
}

Mix_Chunk* AudioOutput::Load(const std::string& path) {
  // A failed load stays in the map as null, so a bad file is tried and warned about only once.
  const auto [entry, added] = chunks_.try_emplace(path, nullptr);
  if (added) {
    entry->second = Mix_LoadWAV(path.c_str());
    if (!entry->second) LogWarning("the sound {} cannot be played: {}", path, Mix_GetError());
  }
  return entry->second;
}

int AudioOutput::ChannelOf(const AudioSource& source) const {
  const auto found = std::ranges::find(channels_, &source);
  return found == channels_.end() ? kNoChannel : static_cast<int>(found - channels_.begin());
}

}  // namespace tide
