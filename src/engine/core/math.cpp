/*
 * Vector and rotation helpers that settle the awkward cases: vectors without length, parallel
 * directions and rounding that pushes a cosine past 1.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace tide {

Vec3 Normalized(const Vec3& v) {
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(v);
  return length > kShortest ? v / length : Vec3(0);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float max_distance) {
  const float distance = Distance(from, to);
  // A step that would reach or pass `to` lands exactly on it. The test for 0 prevents a division
  // by zero when max_distance is negative.
  if (distance <= max_distance || distance == 0) return to;
  return from + (to - from) * (max_distance / distance);
}

Quat AngleAxis(float degrees, const Vec3& unit_axis) {
  return glm::angleAxis(Radians(degrees), unit_axis);
}

Quat FromEuler(const Vec3& degrees) {
  // Halves the angle and converts it in one go: 90 degrees become 0.785 radians.
  const Vec3 half = degrees * Radians(0.5f);
  const Quat x(std::cos(half.x), std::sin(half.x), 0, 0);
  const Quat y(std::cos(half.y), 0, std::sin(half.y), 0);
  const Quat z(std::cos(half.z), 0, 0, std::sin(half.z));
  return y * x * z;
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sin_x = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = Degrees(std::asin(sin_x));
  // Looking straight up or down, y and z turn about the same axis; y takes it all.
  if (std::abs(sin_x) > 0.99999f) return {x, Degrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, Degrees(std::atan2(m[2][0], m[2][2])), Degrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` lies along `forward`, so another axis stands in: (0, 1, 0) becomes (0, 0, 1).
  if (x == Vec3(0)) x = Normalized(glm::cross(Vec3(up.z, up.x, up.y), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float max_degrees) {
  // The dot product is the cosine of half the angle, and its sign is dropped because q and -q are
  // the same rotation. At 90 degrees apart with a limit of 30, Slerp goes a third of the way.
  const float angle = Degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
  return angle <= max_degrees ? to : Slerp(from, to, max_degrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace tide
