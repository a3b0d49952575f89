/*
 * Turns typed keys into tracks of one common form, Vec4 values with a path and a property, and
 * works out where a clip stands after a given time. Each public method that adds keys builds a
 * Track, adjusts it and hands it to Add, which checks it and freezes it as const. From then on
 * copies of the clip can share it.
 */
#include "engine/animation/clip.h"

#include <stdexcept>

#include "engine/animation/track.h"

namespace tide {
namespace {

template <class T, class Convert = std::identity>
Track MakeTrack(std::string path, Property property, const Keys<T>& keys, Convert convert = {}) {
  Track track{.path = std::move(path), .property = property};
  track.keys.reserve(keys.size());
  for (const Key<T>& key : keys)
    track.keys.push_back({key.time, Pack(convert(key.value)), key.ease});
  return track;
}

Track MakeRotationTrack(std::string path, const Keys<Vec3>& keys) {
  Track track = MakeTrack(std::move(path), Property::kRotation, keys, FromEuler);
  // The angles are kept beside the rotations, because 0 and 360 degrees are the same rotation and
  // a whole turn would be lost.
  for (const Key<Vec3>& key : keys) track.angles.push_back(key.value);
  return track;
}

Track Relative(Track track) {
  // Makes the Rig put the values on top of the resting ones.
  track.relative = true;
  return track;
}

}  // namespace

Clip& Clip::Position(std::string path, const Keys<Vec3>& keys) {
  return Add(MakeTrack(std::move(path), Property::kPosition, keys));
}

Clip& Clip::Offset(std::string path, const Keys<Vec3>& keys) {
  return Add(Relative(MakeTrack(std::move(path), Property::kPosition, keys)));
}

Clip& Clip::Rotation(std::string path, const Keys<Vec3>& keys) {
  return Add(MakeRotationTrack(std::move(path), keys));
}

Clip& Clip::Turn(std::string path, const Keys<Vec3>& keys) {
  return Add(Relative(MakeRotationTrack(std::move(path), keys)));
}

Clip& Clip::Scale(std::string path, const Keys<float>& keys) {
  // Shares the property of Stretch, so both drive the same channel of an object.
  return Add(MakeTrack(std::move(path), Property::kScale, keys, [](float s) { return Vec3(s); }));
}

Clip& Clip::Stretch(std::string path, const Keys<Vec3>& keys) {
  return Add(MakeTrack(std::move(path), Property::kScale, keys));
}

Clip& Clip::Tint(std::string path, const Keys<Color>& keys) {
  return Add(MakeTrack(std::move(path), Property::kColor, keys));
}

Clip& Clip::Alpha(std::string path, const Keys<float>& keys) {
  return Add(MakeTrack(std::move(path), Property::kAlpha, keys));
}

Clip& Clip::Visible(std::string path, const Keys<bool>& keys) {
  // A hidden object gets no animation frames, so the clip could never show it again.
  if (path.empty()) throw std::logic_error("a clip cannot hide the object that plays it");
  Track track = MakeTrack(std::move(path), Property::kVisible, keys);
  // With kStep the old value holds right up to the time of the next key.
  for (Key<Vec4>& key : track.keys) key.ease = Ease::kStep;
  return Add(std::move(track));
}

Clip& Clip::Value(std::string path, Setter setter, const Keys<float>& keys) {
  Track track = MakeTrack(std::move(path), Property::kCustom, keys);
  track.setter = std::move(setter);
  return Add(std::move(track));
}

float Clip::TimeAfter(double seconds) const {
  // A loop of length 0 also ends here, as it would divide by zero below.
  if (!loops_ || length_ <= 0) return std::clamp(static_cast<float>(seconds), 0.0f, length_);
  // In a loop of 1.2 s, 3 s gives 3 - 1.2 * 2 = 0.6. The sum is done in double, so long running
  // times keep their precision.
  return static_cast<float>(seconds - length_ * std::floor(seconds / length_));
}

Clip& Clip::Add(Track track) {
  // Equal times pass the check.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key<Vec4>::time)) {
    throw std::logic_error("the track of \"" + track.path + "\" needs keys in order of time");
  }
  // Tracks are posed in the order added, so of two for the same property the later one wins.
  tracks_.push_back(std::make_shared<const Track>(std::move(track)));
  return *this;
}

}  // namespace tide
