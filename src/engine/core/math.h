#pragma once

// Space is left-handed: x right, y up, z away from the camera. Angles are degrees.

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tide {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline float Distance(const Vec3& a, const Vec3& b) { return glm::distance(a, b); }
// The vector laid on the ground plane.
inline Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }
// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec3 Normalized(const Vec3& v);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float max_distance);

// Euler angles are applied about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& unit_axis);
inline Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
// The rotation that turns +z along `forward`; none for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// Turns along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float max_degrees);

// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

// An axis-aligned rectangle with y up.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(const Vec2& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace tide
