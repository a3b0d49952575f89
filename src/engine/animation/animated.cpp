/*
 * Keeps a component's clips by name and index, and calls its Animate in the animation phase while
 * it is listed with the world's Stepper. SetAnimating is the way in and out of that list. All
 * clips of a component share one Rig, made when first needed.
 */
#include "engine/animation/animated.h"

#include "engine/animation/rig.h"
#include "engine/scene/world.h"

namespace tide {

class Animated::Stepper : public System {
 public:
  explicit Stepper(World& /*world*/) {}

  void Step(Phase phase) override {
    if (phase != Phase::kAnimation) return;
    animating.ForEach([](Animated& each) { each.Guard([&] { each.Animate(); }); });
  }

  Roster<Animated> animating;
};

// Constructor and destructor stand here because the unique_ptr member needs the complete Rig,
// which the header only declares.
Animated::Animated() = default;

Animated::~Animated() = default;

bool Animated::Has(std::string_view name) const {
  return std::ranges::find(clips_, name, &NamedClip::name) != clips_.end();
}

void Animated::AddClip(std::string name, Clip clip) {
  if (Has(name)) throw std::logic_error(Owner().Path() + " already has a clip " + name);
  clips_.push_back({std::move(name), std::move(clip)});
}

int Animated::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(clips_, name, &NamedClip::name);
  if (found == clips_.end()) {
    throw std::logic_error(Owner().Path() + " has no clip " + std::string(name));
  }
  // Clips are only ever appended, so an index stays good.
  return static_cast<int>(found - clips_.begin());
}

Rig& Animated::RigFor(int index) {
  if (!rig_) rig_ = std::make_unique<Rig>();
  // Binding waits for the first use, so a clip may be added before the children it names.
  if (!rig_->IsBound(index)) rig_->Bind(index, ClipAt(index), Owner());
  return *rig_;
}

void Animated::SetAnimating(bool animating) {
  if (animating && Running()) {
    GetWorld().Use<Stepper>().animating.Add(*this, slot_);
  } else if (slot_.Listed()) {
    GetWorld().Use<Stepper>().animating.Remove(slot_);
  }
}

}  // namespace tide
