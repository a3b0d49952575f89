#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tide {

inline constexpr int kSampleRate = 44100;

// One sound: its level at each time in seconds, asked for in order.
struct Voice {
  double seconds;
  std::function<double(double time)> level;
};

// A stereo recording that voices are mixed into. On a loop, whatever rings past the end comes in
// again at the start, so the seam is a moment like any other.
class Tape {
 public:
  enum class Kind { kOnce, kLoop };

  Tape(double seconds, Kind kind);

  // `pan` runs from -1 (left) to 1 (right).
  void Mix(double start, const Voice& voice, double gain = 1, double pan = 0);
  // Soft early echoes, as in a small wooden room.
  void AddRoom(double wetness);
  // Scales the whole so that its loudest sample is at `peak` of full scale.
  void Normalize(double peak);
  // As a 16-bit WAV file. Throws when it cannot be written.
  void Save(const std::string& path) const;

 private:
  using Frame = std::array<double, 2>;

  // Null past the end of a tape that does not loop.
  Frame* At(std::size_t index);

  std::vector<Frame> frames_;
  Kind kind_;
};

}  // namespace tide
