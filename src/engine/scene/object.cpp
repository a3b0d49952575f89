/*
 * Keeps a tree in which two things flow downwards: the active state, pushed to components at once,
 * and world poses, recomputed only when read. A local change marks the object and its descendants
 * stale, and the next reading refreshes stale parents first. An object is owned by its parent or
 * by the world's root list, so reparenting moves the owning pointer. Ended objects and components
 * pass through queues in the world, which hold back the freeing of their memory.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <glm/matrix.hpp>

#include "engine/scene/world.h"

namespace tide {
namespace {

// Takes the element that owns `target` out of `owners`.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* target) {
  const auto place = std::ranges::find(owners, target, &std::unique_ptr<T>::get);
  if (place == owners.end()) return nullptr;
  std::unique_ptr<T> owned = std::move(*place);
  owners.erase(place);
  return owned;
}

// A zero divisor leaves `a` as it is: 6 over 2 gives 3, but 6 over 0 gives 6.
float SafeRatio(float a, float b) { return b == 0 ? a : a / b; }

}  // namespace

Object::Object(World& world, Object* parent, std::string name)
    : world_(world),
      parent_(parent),
      active_in_tree_(!parent || parent->active_in_tree_),
      name_(std::move(name)) {}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Object& Object::AddChild(std::string name, const Vec3& local_position) {
  Object& child = *children_.emplace_back(new Object(world_, this, std::move(name)));
  child.local_position_ = local_position;
  return child;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  // Walks from the new parent up to its root. Meeting this object there would close a loop that no
  // root owns, so it throws before anything has changed.
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(Path() + " cannot be its own ancestor");
  }
  // The world pose has to be read while the old parent is still in place, because it is derived
  // from that parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  std::unique_ptr<Object> self = Detach();
  parent_ = parent;
  Siblings().push_back(std::move(self));
  // The local values are the same as before but now hang from another parent, so the cached pose
  // is out of date even with Keep::kLocalPose.
  MarkMoved();
  if (keep == Keep::kWorldPose) {
    const Vec3 outer = parent ? parent->Scale() : Vec3(1);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(
        {SafeRatio(scale.x, outer.x), SafeRatio(scale.y, outer.y), SafeRatio(scale.z, outer.z)});
  }
  UpdateActiveInTree();
}

Object* Object::FindChild(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (const auto& child : children_) {
    if (child->name_ != step) continue;
    // A failed search goes on to the next sibling of the same name. With two children "base", of
    // which only the second has a "tmp", "base/tmp" is still found.
    if (Object* found = child->FindChild(rest)) return found;
  }
  return nullptr;
}

Object& Object::Child(std::string_view path) {
  Object* child = FindChild(path);
  if (!child) throw std::logic_error(Path() + " has no child " + std::string(path));
  return *child;
}

// The loops below count instead of iterating, because a callback may add children or components.

void Object::ForEachInTree(const std::function<void(Object&)>& visit) {
  visit(*this);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(visit);
}

void Object::Send(const std::function<void(Component&)>& message) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.Running()) component.Guard([&] { message(component); });
  }
}

void Object::UpdateActiveInTree() {
  const bool active = active_ && (!parent_ || parent_->active_in_tree_);
  // Descendants depend on this object only through active_in_tree_, so if that stays the same the
  // whole subtree can be skipped.
  if (active == active_in_tree_) return;
  active_in_tree_ = active;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->UpdateRunning();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInTree();
}

void Object::End() {
  // Components end before the children do, so an OnDestroy here can still use the objects below
  // it. No memory is freed yet.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->End();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->End();
  ExpireRefs();
}

void Object::Destroy() { world_.doomed_.emplace_back(this); }

void Object::Remove(Component& component) {
  component.End();
  // The component is parked in removed_ instead of being freed, so one that removes itself from
  // its own callback can still return through its code.
  world_.removed_.push_back(Extract(components_, &component));
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() {
  return parent_ ? parent_->children_ : world_.roots_;
}

std::unique_ptr<Object> Object::Detach() { return Extract(Siblings(), this); }

void Object::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  component->world_ = &world_;
  Component& added = *components_.emplace_back(std::move(component));
  // Outside any build this creates the component at once, before Add returns. Inside one, OnCreate
  // waits until the outermost build is done.
  world_.Build([&] { world_.uncreated_.emplace_back(added); });
}

void Object::ChangeActive(bool active) {
  active_ = active;
  UpdateActiveInTree();
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
  // The demangled name is allocated with malloc, hence std::free. If demangling fails the pointer
  // is null and the raw type name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(Path() + " has no " + (name ? name.get() : type.name()));
}

void Object::SetLocalPosition(const Vec3& position) {
  if (position == local_position_) return;
  local_position_ = position;
  MarkMoved();
}

void Object::SetLocalRotation(const Quat& rotation) {
  if (rotation == local_rotation_) return;
  local_rotation_ = rotation;
  MarkMoved();
}

void Object::SetLocalScale(const Vec3& scale) {
  if (scale == local_scale_) return;
  local_scale_ = scale;
  MarkMoved();
}

// Multiplied axis by axis without regard to rotation: a parent of (2, 1, 1) and a local scale of
// (1, 3, 1) give (2, 3, 1).
Vec3 Object::Scale() const { return parent_ ? parent_->Scale() * local_scale_ : local_scale_; }

void Object::SetPosition(const Vec3& position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
  // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off
  // the left side.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::PlaceAt(const Object& other) {
  SetPosition(other.Position());
  SetRotation(other.Rotation());
}

void Object::LookAt(const Vec3& point) {
  const Vec3 direction = Normalized(point - Position());
  // A zero direction gives nothing to turn towards, so the object keeps its rotation.
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

Vec3 Object::ToLocal(const Vec3& world_point) const {
  const glm::mat3 axes(Matrix());
  // An object scaled to nothing has no inside: every point is its origin.
  if (glm::determinant(axes) == 0) return Vec3(0);
  return glm::inverse(axes) * (world_point - Position());
}

void Object::MarkMoved() {
  if (stale_) return;  // a stale object's descendants are stale already
  stale_ = true;
  for (const auto& child : children_) child->MarkMoved();
}

void Object::UpdateWorldPose() const {
  matrix_ = Compose(local_position_, local_rotation_, local_scale_);
  rotation_ = local_rotation_;
  if (parent_) {
    // Matrix() comes first because it refreshes a stale parent; the next line reads the parent's
    // rotation_ directly and relies on that.
    matrix_ = parent_->Matrix() * matrix_;
    rotation_ = parent_->rotation_ * rotation_;
  }
  // Counts recomputations, not moves: three moves between two readings raise it by one.
  ++pose_version_;
  stale_ = false;
}

}  // namespace tide
