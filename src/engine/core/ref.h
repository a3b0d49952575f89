#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>

namespace tide {

// Something that a Ref can point at.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable() = default;
  ~Referable() { ExpireRefs(); }

  // From now on every Ref to this reads as empty.
  void ExpireRefs() {
    expired_ = true;
    if (alive_) *alive_ = false;
  }
  bool Expired() const { return expired_; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> AliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(!expired_);
    return alive_;
  }

  mutable std::shared_ptr<bool> alive_;
  bool expired_ = false;
};

// A reference that reads as empty once its target is destroyed. Going through an empty one
// throws, so a stale reference costs one logged step instead of the process.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? target->Referable::AliveFlag() : nullptr) {}
  Ref(T& target) : Ref(&target) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) throw std::logic_error("use of an empty reference");
    return *target_;
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace tide
