#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tide {

class Body;

// A shape that follows the position, rotation and scale of its object. It is solid unless it is
// made a trigger.
//
// Once a frame the physics compares which colliders touch, and tells the components of both
// objects: OnTriggerEnter and OnTriggerLeave when either is a trigger, else OnContactBegin and
// OnContactEnd. Only pairs with a mover are looked at. A collider that stays hidden leaves, and
// its own hidden components hear of that too; one that is destroyed goes without a word.
class Collider : public Component {
 public:
  ~Collider() override;

  Collider& AsTrigger();
  // For what is moved by hand or by its parent and must be noticed by triggers. Character
  // controllers and the colliders of a rigid body are movers by themselves.
  Collider& AsMover();
  bool IsTrigger() const;
  bool IsMover() const;

  // Switched off, the two pass through each other and raise no contact. Triggers are unaffected.
  void SetContactsWith(Collider& other, bool on);

  // Every running collider of the world, in order of creation.
  static std::vector<Collider*> AllRunning(World& world);

  // The surface in world space, three corners to a triangle. Round shapes are approximated.
  std::vector<Vec3> Triangles() const;

 protected:
  explicit Collider(std::unique_ptr<Body> body);

  Body& GetBody() const { return *body_; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<Body> body_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const Vec3& size, const Vec3& center = Vec3(0));
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius, const Vec3& center = Vec3(0));
};

// Upright; the height includes both caps.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider(float radius, float height, const Vec3& center = Vec3(0));
};

// A shell with nothing inside it. It stops others from either side, and is never a mover.
class MeshCollider : public Collider {
 public:
  // Three indices to a triangle. Throws for an index outside `positions`.
  MeshCollider(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& indices);
};

}  // namespace tide
