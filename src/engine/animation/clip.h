#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tide {

class Object;
struct Track;

// A value at a time in seconds, and the easing of the way to it from the key before.
template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::kSmooth;
};

// In order of time. The first value holds before the first key, the last one after the last.
template <class T>
using Keys = std::vector<Key<T>>;

// Keyed tracks over the descendants of whichever object plays them:
//
//   Clip::Once(0.4f)
//       .Scale("base", {{0, 0.6f}, {0.4f, 1, Ease::kOutBack}})
//       .Offset("base/icon", {{0, {0, 0, 0}}, {0.2f, {0, 1, 0}}, {0.4f, {0, 0, 0}}})
//
// The empty path is the player's own object. A step "*" matches every child, and such a track
// spends nothing on the hidden ones; any other path that is missing throws when first played.
// Copies share their tracks, and adding a track to one copy never changes another.
class Clip {
 public:
  using Setter = std::function<void(Object& target, float value)>;

  // A clip with no tracks is a fine state in which everything rests.
  static Clip Once(float seconds) { return Clip(seconds, false); }
  static Clip Loop(float seconds) { return Clip(seconds, true); }

  // The local position, outright or added to the one at which the object rests.
  Clip& Position(std::string path, const Keys<Vec3>& keys);
  Clip& Offset(std::string path, const Keys<Vec3>& keys);
  // Local Euler angles, outright or on top of the resting rotation. 0 to 360 is a whole turn.
  Clip& Rotation(std::string path, const Keys<Vec3>& keys);
  Clip& Turn(std::string path, const Keys<Vec3>& keys);
  // The local scale, alike on all axes or axis by axis.
  Clip& Scale(std::string path, const Keys<float>& keys);
  Clip& Stretch(std::string path, const Keys<Vec3>& keys);
  // The colour, or only the opacity, of the object's Tinted component.
  Clip& Tint(std::string path, const Keys<Color>& keys);
  Clip& Alpha(std::string path, const Keys<float>& keys);
  // Shows and hides a descendant; a clip cannot hide the object that plays it.
  Clip& Visible(std::string path, const Keys<bool>& keys);
  // Any other number, such as a camera's size.
  Clip& Value(std::string path, Setter setter, const Keys<float>& keys);

  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  bool IsOverAfter(double seconds) const { return !loops_ && seconds >= length_; }
  // Where on its tracks the clip stands after playing for that long.
  float TimeAfter(double seconds) const;
  const std::vector<std::shared_ptr<const Track>>& Tracks() const { return tracks_; }

 private:
  Clip(float length, bool loops) : length_(length), loops_(loops) {}

  Clip& Add(Track track);

  float length_;
  bool loops_;
  std::vector<std::shared_ptr<const Track>> tracks_;
};

}  // namespace tide
