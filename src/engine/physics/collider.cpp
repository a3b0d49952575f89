/*
 * Makes the Bullet shapes behind the colliders and ties each collider to the physics of its world.
 * A maker packs the measurements into a function that builds the shape for a given scale. OnCreate
 * sees that the body has an id, and OnEnable and OnDisable put it on and off the roster that
 * Physics walks through every frame.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// A mesh shape together with the triangles that it points at.
struct MeshShape {
  btTriangleMesh triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

// Unrolls the indices into corners, so that the maker needs neither list later. `at` throws for a
// bad index here, while the collider is being constructed.
Body::ShapeMaker MeshMaker(const std::vector<Vec3>& positions,
                           const std::vector<std::uint32_t>& indices) {
  if (indices.size() < 3) throw std::logic_error("a mesh collider needs a triangle");
  std::vector<Vec3> corners;
  corners.reserve(indices.size());
  for (const std::uint32_t index : indices) corners.push_back(positions.at(index));
  return [corners = std::move(corners)](const Vec3& scale) {
    auto mesh = std::make_shared<MeshShape>();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      mesh->triangles.addTriangle(ToBullet(corners[i] * scale), ToBullet(corners[i + 1] * scale),
                                  ToBullet(corners[i + 2] * scale));
    }
    // Bullet builds its search tree from the triangles at this point, so they must all be in. The
    // shape goes on pointing at them.
    mesh->shape = std::make_unique<btBvhTriangleMeshShape>(&mesh->triangles, true);
    // Points at the shape but shares ownership of the whole MeshShape, so the triangles live as
    // long as the shape is used.
    return std::shared_ptr<btCollisionShape>(mesh, mesh->shape.get());
  };
}

Body::ShapeMaker BoxMaker(const Vec3& size) {
  return [size](const Vec3& scale) {
    // Bullet wants half extents: a size of 2 at scale 3 gives 3.
    return std::make_shared<btBoxShape>(ToBullet(size * scale * 0.5f));
  };
}

Body::ShapeMaker SphereMaker(float radius) {
  return [radius](const Vec3& scale) {
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 2, 1)
    // gives 1.
    return std::make_shared<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
  };
}

Body::ShapeMaker CapsuleMaker(float radius, float height) {
  return [radius, height](const Vec3& scale) {
    const float cap = radius * std::max(scale.x, scale.z);
    // Bullet measures between the centres of the caps: radius 0.5 and height 2 give 1. A capsule
    // shorter than its caps ends up as a sphere.
    return std::make_shared<btCapsuleShape>(cap, std::max(height * scale.y - 2 * cap, 0.0f));
  };
}

}  // namespace

Collider::Collider(std::unique_ptr<Body> body) : body_(std::move(body)) { body_->collider = this; }

// Defined here because the header only declares Body, and unique_ptr needs the full type to delete
// it.
Collider::~Collider() = default;

Collider& Collider::AsTrigger() {
  body_->trigger = true;
  return *this;
}

Collider& Collider::AsMover() {
  body_->mover = !dynamic_cast<MeshCollider*>(this);
  return *this;
}

bool Collider::IsTrigger() const { return body_->trigger; }

bool Collider::IsMover() const { return body_->mover; }

void Collider::SetContactsWith(Collider& other, bool on) {
  GetWorld().Use<Physics>().SetContacts(*body_, *other.body_, on);
}

std::vector<Collider*> Collider::AllRunning(World& world) {
  std::vector<Collider*> colliders;
  world.Use<Physics>().bodies.ForEach([&](Body& body) { colliders.push_back(body.collider); });
  std::ranges::sort(colliders, {}, [](const Collider* each) { return each->body_->id; });
  return colliders;
}

std::vector<Vec3> Collider::Triangles() const {
  body_->Follow();
  return body_->Triangles();
}

void Collider::OnCreate() {
  GetWorld().Use<Physics>().Number(*body_);
  // RigidBody::OnEnable marks the colliders that it finds. This covers one that is added to the
  // object afterwards.
  if (Owner().Find<RigidBody>()) AsMover();
}

void Collider::OnEnable() { GetWorld().Use<Physics>().bodies.Add(*body_, body_->slot); }

void Collider::OnDisable() { GetWorld().Use<Physics>().bodies.Remove(body_->slot); }

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center)
    : Collider(std::make_unique<Body>(center, BoxMaker(size))) {}

SphereCollider::SphereCollider(float radius, const Vec3& center)
    : Collider(std::make_unique<Body>(center, SphereMaker(radius))) {}

CapsuleCollider::CapsuleCollider(float radius, float height, const Vec3& center)
    : Collider(std::make_unique<Body>(center, CapsuleMaker(radius, height))) {}

MeshCollider::MeshCollider(const std::vector<Vec3>& positions,
                           const std::vector<std::uint32_t>& indices)
    : Collider(std::make_unique<Body>(Vec3(0), MeshMaker(positions, indices))) {}

}  // namespace tide
