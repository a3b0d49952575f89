#pragma once

#include <btBulletCollisionCommon.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace tide {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// How two shapes stand to each other where they are closest.
struct Gap {
  // Away from the other shape; zero when the two are so deep in each other that there is no
  // telling.
  Vec3 normal;
  // Negative where they overlap.
  float distance;
};

// The physics' side of a Collider: its Bullet shape, placed in the world.
class Body {
 public:
  // An axis-aligned box in the world.
  struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Bounds Grown(float by) const { return {min - by, max + by}; }
    bool Overlaps(const Bounds& other) const {
      return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z &&
             max.z >= other.min.z && min.y <= other.max.y && max.y >= other.min.y;
    }
  };

  using ShapeMaker = std::function<std::shared_ptr<btCollisionShape>(const Vec3& scale)>;

  Body(const Vec3& center, ShapeMaker make_shape)
      : center_(center), make_shape_(std::move(make_shape)) {}

  Collider* collider = nullptr;
  // Counts up in order of creation, which puts events in the same order on every run.
  std::uint32_t id = 0;
  bool trigger = false;
  bool mover = false;
  std::vector<std::uint32_t> passes_through;
  RosterSlot slot;

  // Catches up with the object. What follows is as of the last call.
  void Follow();
  const std::shared_ptr<btCollisionShape>& Shape() const { return shape_; }
  const btTransform& Transform() const { return transform_; }
  const Bounds& GetBounds() const { return bounds_; }
  // From the object's origin to the shape's, before the object's rotation.
  Vec3 ScaledCenter() const { return center_ * scale_; }

  bool Blocks(const Body& other) const;
  // Adds the gaps of at most `reach` between this convex body, moved by `shift`, and `other`: one
  // for a convex shape, one for each triangle of a mesh.
  void FindGaps(const Vec3& shift, const Body& other, float reach, std::vector<Gap>& gaps) const;
  std::vector<Vec3> Triangles() const;

 private:
  Vec3 center_;
  ShapeMaker make_shape_;
  std::shared_ptr<btCollisionShape> shape_;
  btTransform transform_ = btTransform::getIdentity();
  Bounds bounds_;
  Vec3 scale_{1};
  std::uint32_t pose_version_ = 0;
};

}  // namespace tide
