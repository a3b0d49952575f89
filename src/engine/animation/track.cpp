/*
 * Finds the two keys around a time and blends their values with the later key's easing; outside
 * the keys, the nearest one's value holds.
 */
#include "engine/animation/track.h"

namespace tide {
namespace {

// Up to this many degrees, mixing two quaternions is as good as mixing their angles.
constexpr float kLongestPlainTurn = 100;

}  // namespace

Vec4 Mix(Property property, const Vec4& from, const Vec4& to, float t) {
  if (property != Property::kRotation) return Lerp(from, to, t);
  // q and -q are the same rotation, so flipping one takes the shorter arc.
  return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

Vec4 Track::Sample(float time) const {
  std::size_t next = 0;
  while (next < keys.size() && keys[next].time <= time) ++next;
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Key<Vec4>& from = keys[next - 1];
  const Key<Vec4>& to = keys[next];
  const float t = Eased(to.ease, (time - from.time) / (to.time - from.time));
  if (property == Property::kRotation) {
    const Vec3 turn = glm::abs(angles[next] - angles[next - 1]);
    // From 0 to 360 degrees both keys hold the same rotation, and mixing quaternions would not
    // turn at all; mixing angles passes 180 halfway.
    if (turn.x + turn.y + turn.z > kLongestPlainTurn) {
      return Pack(FromEuler(Lerp(angles[next - 1], angles[next], t)));
    }
  }
  return Mix(property, from.value, to.value, t);
}

}  // namespace tide
