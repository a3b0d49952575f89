/*
 * Works out once a frame which colliders touch, and tells their objects what has begun or ended
 * since the frame before. Step first lines the running bodies up with their objects, then lets the
 * simulation move the rigid ones, and only then looks for touches, so the events reflect where
 * things ended up. The touches are sorted by the ids of their pair, which lets two frames be
 * compared by binary search.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// Solid shapes come to rest at a distance of about 0, so a contact needs some slack.
constexpr float kContactReach = 0.02f;

}  // namespace

Physics::Physics(World& world) : world_(world) {}

Physics::~Physics() = default;

void Physics::Step(Phase phase) {
  if (phase != Phase::kPhysics) return;
  running_.clear();
  bodies.ForEach([this](Body& body) {
    body.Follow();
    running_.push_back(&body);
  });
  Simulate();

  const std::vector<Touch> before = std::exchange(touches_, FindTouches());
  const auto missing_from = [](const std::vector<Touch>& touches, const Touch& touch) {
    return !std::ranges::binary_search(touches, touch.ids, {}, &Touch::ids);
  };
  // Ends go out before begins, so an object that moves from one trigger to the next hears of
  // leaving the old one first.
  for (const Touch& touch : before) {
    if (missing_from(touches_, touch)) RaiseEnd(touch);
  }
  for (const Touch& touch : touches_) {
    if (missing_from(before, touch)) RaiseBegin(touch);
  }
}

void Physics::Number(Body& body) {
  // An id of 0 means none yet, so the first one given out is 1.
  if (body.id == 0) body.id = ++last_id_;
}

void Physics::SetContacts(Body& a, Body& b, bool on) {
  // Both need their ids before the lists are touched, as the lists hold ids.
  Number(a);
  Number(b);
  // Erasing first keeps a pair that is switched off twice from being listed twice.
  std::erase(a.passes_through, b.id);
  std::erase(b.passes_through, a.id);
  if (on) return;
  a.passes_through.push_back(b.id);
  b.passes_through.push_back(a.id);
}

std::vector<const Body*> Physics::BlockersNear(const Body& body, float reach) {
  // The bounds of `body` are read as they stand. Only the others are brought up to date below.
  const Body::Bounds near = body.GetBounds().Grown(reach);
  std::vector<const Body*> blockers;
  bodies.ForEach([&](Body& other) {
    if (!body.Blocks(other)) return;
    other.Follow();
    if (near.Overlaps(other.GetBounds())) blockers.push_back(&other);
  });
  return blockers;
}

void Physics::Simulate() {
  // Dropping the simulation with the last rigid body also drops its mirrors. The next rigid body
  // starts a fresh one.
  if (rigid_bodies.Size() == 0) return simulation_.reset();
  if (!simulation_) simulation_ = std::make_unique<Simulation>();
  simulation_->Step(running_, rigid_bodies, world_.DeltaTime());
}

std::vector<Physics::Touch> Physics::FindTouches() {
  std::vector<Touch> touches;
  for (const Body* mover : running_) {
    if (!mover->mover) continue;
    const Body::Bounds near = mover->GetBounds().Grown(kContactReach);
    for (const Body* other : running_) {
      if (!near.Overlaps(other->GetBounds())) continue;
      // Two movers meet twice in these loops. Movers 3 and 7 are compared when 3 is the outer one
      // and skipped when 7 is. Equal ids drop a body that meets itself.
      const bool seen_from_other = other->mover && other->id <= mover->id;
      if (seen_from_other || !Touching(*mover, *other)) continue;
      // With the lower id first, a pair has the same key in every frame, whichever of the two is
      // the mover.
      const auto [first, second] = std::ranges::minmax(mover, other, {}, &Body::id);
      touches.push_back({{first->id, second->id},
                         first->collider,
                         second->collider,
                         first->trigger || second->trigger});
    }
  }
  std::ranges::sort(touches, {}, &Touch::ids);
  return touches;
}

bool Physics::Touching(const Body& mover, const Body& other) {
  if (&mover.collider->Owner() == &other.collider->Owner()) return false;
  const bool trigger = mover.trigger || other.trigger;
  if (!trigger && !mover.Blocks(other)) return false;
  gaps_.clear();
  // Triggers get no slack, while solid shapes count as touching across a gap of up to 0.02.
  mover.FindGaps(Vec3(0), other, trigger ? 0 : kContactReach, gaps_);
  return !gaps_.empty();
}

void Physics::RaiseBegin(const Touch& touch) {
  const auto message = touch.trigger ? &Component::OnTriggerEnter : &Component::OnContactBegin;
  const auto tell = [message](const Ref<Collider>& own, const Ref<Collider>& other) {
    if (!own) return;
    own->Owner().Send([&](Component& component) {
      // A handler may destroy the other collider, so it is checked again before each component.
      if (other) (component.*message)(*other);
    });
  };
  tell(touch.first, touch.second);
  tell(touch.second, touch.first);
}

void Physics::RaiseEnd(const Touch& touch) {
  const auto message = touch.trigger ? &Component::OnTriggerLeave : &Component::OnContactEnd;
  // Hidden components are told too, or a pad that was hidden would still think it is stood on.
  const auto tell = [message](const Ref<Collider>& own, const Ref<Collider>& other) {
    if (!own) return;
    const auto& components = own->Owner().Components();
    // Goes by index and reads the size every time, since a handler may add components to the list.
    for (std::size_t i = 0; i < components.size() && other; ++i) {
      Component& component = *components[i];
      if (component.Enabled()) component.Guard([&] { (component.*message)(*other); });
    }
  };
  tell(touch.first, touch.second);
  tell(touch.second, touch.first);
}

}  // namespace tide
