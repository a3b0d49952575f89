/*
 * Keeps a collider's Bullet shape in step with its object and measures it against others. Follow
 * refreshes the shape, transform and world box together; FindGaps and Triangles rest on what it
 * last left, so it has to run before them. FindGaps first compares the boxes, then measures convex
 * against convex, taking a mesh triangle by triangle.
 */
#include "engine/physics/body.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/scene/object.h"

namespace tide {
namespace {

// An object that is scaled to nothing still needs a shape.
constexpr float kSmallestScale = 0.001f;

// Visits the triangles of a mesh shape that lie within a box in the shape's own space.
void ForEachTriangle(const btCollisionShape& mesh, const btVector3& min, const btVector3& max,
                     std::function<void(const btVector3*)> visit) {
  struct Callback : btTriangleCallback {
    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
      visit(corners);
    }
    std::function<void(const btVector3*)> visit;
  } callback;
  callback.visit = std::move(visit);
  // The cast is unchecked, so only a btConcaveShape may come here. The corners belong to Bullet
  // and hold only during the visit.
  static_cast<const btConcaveShape&>(mesh).processAllTriangles(&callback, min, max);
}

// Bullet's convex shapes are a core and a margin around it: a capsule is a line and its radius.
Gap GapBetween(const btConvexShape& a, const btTransform& at_a, const btConvexShape& b,
               const btTransform& at_b) {
  const float margins = a.getMargin() + b.getMargin();
  btGjkEpaSolver2::sResults cores;
  // Distance leaves the margins out and fails when the cores themselves meet. Capsules of radius
  // 0.4 and 0.5 whose lines are 0.7 apart still get a normal, with a distance of -0.2.
  if (!btGjkEpaSolver2::Distance(&a, at_a, &b, at_b, at_a.getOrigin() - at_b.getOrigin(), cores)) {
    return {Vec3(0), -margins};
  }
  return {Normalized(FromBullet(cores.witnesses[0] - cores.witnesses[1])),
          cores.distance - margins};
}

std::vector<btVector3> BoxTriangles(const btVector3& half) {
  // Bits 0, 1 and 2 of a corner's number are its x, y and z.
  constexpr int kCorners[] = {0, 1, 3, 0, 3, 2, 4, 7, 5, 4, 6, 7, 0, 5, 1, 0, 4, 5,
                              2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 7, 3, 1, 5, 7};
  std::vector<btVector3> corners;
  for (const int corner : kCorners) {
    corners.push_back(half *
                      btVector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
  }
  return corners;
}

std::vector<btVector3> LocalTriangles(const btCollisionShape& shape) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return BoxTriangles(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
  }
  std::vector<btVector3> corners;
  if (shape.isConvex()) {
    // btShapeHull samples the shape in a set of directions, so a round one comes out with flat
    // facets.
    btShapeHull hull(static_cast<const btConvexShape*>(&shape));
    hull.buildHull(shape.getMargin());
    for (int i = 0; i < hull.numIndices(); ++i) {
      corners.push_back(hull.getVertexPointer()[hull.getIndexPointer()[i]]);
    }
  } else {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    ForEachTriangle(shape, min, max,
                    [&](const btVector3* each) { corners.insert(corners.end(), each, each + 3); });
  }
  return corners;
}

}  // namespace

void Body::Follow() {
  const Object& object = collider->Owner();
  const std::uint32_t version = object.PoseVersion();
  // The version alone would not do for the first call, when it may equal the initial 0 although
  // there is no shape yet.
  if (shape_ && version == pose_version_) return;
  pose_version_ = version;

  // Moving or turning keeps the shape; only another scale makes a new one. A mirrored object at -2
  // counts as 2.
  const Vec3 scale = glm::max(glm::abs(object.Scale()), kSmallestScale);
  if (!shape_ || scale != scale_) shape_ = make_shape_(scale);
  scale_ = scale;
  transform_ = btTransform(ToBullet(object.Rotation()), ToBullet(object.ToWorld(center_)));
  btVector3 min, max;
  shape_->getAabb(transform_, min, max);
  bounds_ = {FromBullet(min), FromBullet(max)};
}

bool Body::Blocks(const Body& other) const {
  // Goes one way: passes_through is this body's own list, so it can pass through a body that is
  // itself stopped by it.
  return !trigger && !other.trigger && &collider->Owner() != &other.collider->Owner() &&
         std::ranges::count(passes_through, other.id) == 0;
}

void Body::FindGaps(const Vec3& shift, const Body& other, float reach,
                    std::vector<Gap>& gaps) const {
  if (!Bounds{bounds_.min + shift, bounds_.max + shift}.Grown(reach).Overlaps(other.bounds_))
    return;
  // This body has to be convex, since the cast does not check; a mesh can only be the other side.
  const auto& shape = static_cast<const btConvexShape&>(*shape_);
  const btTransform at(transform_.getBasis(), transform_.getOrigin() + ToBullet(shift));
  const auto measure = [&](const btConvexShape& part) {
    const Gap gap = GapBetween(shape, at, part, other.transform_);
    if (gap.distance <= reach) gaps.push_back(gap);
  };
  if (other.shape_->isConvex()) return measure(static_cast<const btConvexShape&>(*other.shape_));

  btVector3 min, max;
  // Mesh triangles are given in the mesh's own space, so this body's box is taken there before the
  // search.
  shape.getAabb(other.transform_.inverseTimes(at), min, max);
  const btVector3 growth(reach, reach, reach);
  ForEachTriangle(*other.shape_, min - growth, max + growth, [&](const btVector3* corners) {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet gives a new triangle shape a margin, which would make the gap to the flat triangle
    // come out too small.
    triangle.setMargin(0);
    measure(triangle);
  });
}

std::vector<Vec3> Body::Triangles() const {
  std::vector<Vec3> corners;
  for (const btVector3& local : LocalTriangles(*shape_)) {
    corners.push_back(FromBullet(transform_ * local));
  }
  return corners;
}

}  // namespace tide
