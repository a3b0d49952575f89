#pragma once

#include <string>

namespace tide {

// A sound in a WAV file; a small value that can be copied freely.
class AudioClip {
 public:
  // No sound.
  AudioClip() = default;
  // A file that cannot be read gives a warning and a clip of length 0.
  explicit AudioClip(std::string path);

  const std::string& Path() const { return path_; }
  // In seconds.
  float Length() const { return length_; }
  bool operator==(const AudioClip&) const = default;

 private:
  std::string path_;
  float length_ = 0;
};

}  // namespace tide
