/*
 * Loads a WAV file only to measure how long it plays, then frees the samples.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_audio.h>

#include "engine/core/log.h"

namespace tide {

AudioClip::AudioClip(std::string path) : path_(std::move(path)) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path_.c_str(), &format, &samples, &bytes)) {
    LogWarning("the sound {} cannot be read: {}", path_, SDL_GetError());
    return;
  }
  SDL_FreeWAV(samples);
  // Stereo at 16 bits makes 2 * 16 / 8 = 4 bytes a frame, so 176400 bytes at 44100 Hz last one
  // second.
  const int bytes_per_frame = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
  const Uint32 frames = bytes / bytes_per_frame;
  length_ = static_cast<float>(frames) / static_cast<float>(format.freq);
}

}  // namespace tide
