#pragma once

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace tide {

class AudioSource;

// The sound card. The app makes one that outlives the world, and lends it with
// world.Provide<AudioOutput>(). With no sound card it warns once and stays silent.
class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool Available() const { return available_; }
  // Holds every sound, as while the game is suspended.
  void SetPaused(bool paused);

  // For AudioSource: each source has one voice.
  void Play(const AudioSource& source);
  void Stop(const AudioSource& source);
  void UpdateVolume(const AudioSource& source);

 private:
  Mix_Chunk* Load(const std::string& path);
  int ChannelOf(const AudioSource& source) const;

  bool available_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  // Which source last played on each of the mixer's channels.
  std::vector<const AudioSource*> channels_;
};

}  // namespace tide
