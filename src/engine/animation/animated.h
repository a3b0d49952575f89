#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace tide {

class Rig;

// What ClipPlayer and Animator share: named clips, and a turn in each frame's animation phase.
class Animated : public Component {
 public:
  ~Animated() override;

  bool Has(std::string_view name) const;

 protected:
  static constexpr int kNone = -1;

  Animated();

  void AddClip(std::string name, Clip clip);
  // Throws for a name that was never added.
  int IndexOf(std::string_view name) const;
  const std::string& NameAt(int index) const { return clips_.at(index).name; }
  const Clip& ClipAt(int index) const { return clips_.at(index).clip; }
  // Binds the paths of the clip when it is first asked for.
  Rig& RigFor(int index);
  // Whether Animate is called each frame. Never while the component does not run.
  void SetAnimating(bool animating);

 private:
  class Stepper;

  struct NamedClip {
    std::string name;
    Clip clip;
  };

  virtual void Animate() = 0;

  std::vector<NamedClip> clips_;
  std::unique_ptr<Rig> rig_;
  RosterSlot slot_;
};

}  // namespace tide
