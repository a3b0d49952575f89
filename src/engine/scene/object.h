#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tide {

// A named node of the scene tree: a transform that carries components and owns its children.
class Object : public Referable {
 public:
  World& GetWorld() const { return world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // The names from the root down to this object, joined by "/".
  std::string Path() const;

  // --- Tree

  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object& AddChild(std::string name, const Vec3& local_position = Vec3(0));
  // Becomes the last child of `parent`, or a root when that is null.
  enum class Keep { kWorldPose, kLocalPose };
  void SetParent(Object* parent, Keep keep = Keep::kWorldPose);
  // The descendant at a path such as "base/tmp", active or not; the empty path is this object.
  // FindChild gives null for a missing one, Child throws.
  Object* FindChild(std::string_view path);
  Object& Child(std::string_view path);
  // Visits this object and all below it, active or not, parents first.
  void ForEachInTree(const std::function<void(Object&)>& visit);

  // Destroys the object and all below it at the end of the frame.
  void Destroy();

  // --- Showing and hiding

  void SetActive(bool active) {
    if (active != active_) ChangeActive(active);
  }
  bool Active() const { return active_; }
  bool ActiveInTree() const { return active_in_tree_; }

  // --- Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component that is a T. Find gives null when there is none, Get throws.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& Get() const {
    T* match = Find<T>();
    if (!match) ThrowMissingComponent(typeid(T));
    return *match;
  }

  template <class T>
  T& Get(std::string_view child_path) {
    return Child(child_path).Get<T>();
  }

  template <class T>
  T* FindInParents() const {
    T* match = Find<T>();
    return match || !parent_ ? match : parent_->FindInParents<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Destroys one component at once.
  void Remove(Component& component);
  // Calls `message` on each running component, guarded.
  void Send(const std::function<void(Component&)>& message);

  // --- Transform, relative to the parent

  const Vec3& LocalPosition() const { return local_position_; }
  const Quat& LocalRotation() const { return local_rotation_; }
  const Vec3& LocalScale() const { return local_scale_; }
  Vec3 LocalEuler() const { return ToEuler(local_rotation_); }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

  // --- Transform, in the world

  const Mat4& Matrix() const {
    if (stale_) UpdateWorldPose();
    return matrix_;
  }
  Vec3 Position() const { return parent_ ? Vec3(Matrix()[3]) : local_position_; }
  Quat Rotation() const {
    if (parent_ && stale_) UpdateWorldPose();
    return parent_ ? rotation_ : local_rotation_;
  }
  Vec3 Scale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  // Takes the position and rotation of `other`.
  void PlaceAt(const Object& other);
  void LookAt(const Vec3& point);
  Vec3 ToWorld(const Vec3& local_point) const { return Matrix() * Vec4(local_point, 1); }
  Vec3 ToLocal(const Vec3& world_point) const;
  // Differs from its last reading once the object or one of its parents has moved.
  std::uint32_t PoseVersion() const {
    if (stale_) UpdateWorldPose();
    return pose_version_;
  }

 private:
  friend class World;

  Object(World& world, Object* parent, std::string name);

  std::vector<std::unique_ptr<Object>>& Siblings();
  std::unique_ptr<Object> Detach();
  void Attach(std::unique_ptr<Component> component);
  void ChangeActive(bool active);
  void UpdateActiveInTree();
  void MarkMoved();
  void UpdateWorldPose() const;
  void End();
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  World& world_;
  Object* parent_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 local_position_{0};
  Quat local_rotation_ = kNoRotation;
  Vec3 local_scale_{1};
  mutable bool stale_ = true;
  bool active_ = true;
  bool active_in_tree_;
  bool kept_ = false;
  mutable std::uint32_t pose_version_ = 0;
  mutable Quat rotation_ = kNoRotation;
  mutable Mat4 matrix_{1};
  std::string name_;
  std::string tag_;
};

// A recipe for an object tree: it names and fills the root that it is given.
using Template = std::function<void(Object& root)>;

}  // namespace tide
