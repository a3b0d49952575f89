#pragma once

#include "engine/animation/clip.h"

namespace tide {

enum class Property { kPosition, kRotation, kScale, kColor, kAlpha, kVisible, kCustom };

// Every animated value travels as four floats.
inline Vec4 Pack(float value) { return {value, 0, 0, 0}; }
inline Vec4 Pack(const Vec3& value) { return {value, 0}; }
inline Vec4 Pack(const Quat& value) { return {value.x, value.y, value.z, value.w}; }
inline Vec4 Pack(const Color& value) { return {value.r, value.g, value.b, value.a}; }
inline Quat UnpackRotation(const Vec4& value) { return {value.w, value.x, value.y, value.z}; }

// A value of `property` part of the way between two others.
Vec4 Mix(Property property, const Vec4& from, const Vec4& to, float t);

// One property of the objects at one path, over time.
struct Track {
  std::string path;
  Property property;
  Keys<Vec4> keys;
  // Whether the values come on top of the resting pose.
  bool relative = false;
  // For a rotation: each key's Euler angles, which unlike a quaternion can count whole turns.
  std::vector<Vec3> angles;
  Clip::Setter setter;

  Vec4 Sample(float time) const;
};

}  // namespace tide
