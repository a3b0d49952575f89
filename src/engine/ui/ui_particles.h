#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_rect.h"

namespace tide {

// Icons that burst from the object's pivot and then fly to a target, as coins do to a wallet.
// They start anew whenever the object is switched on.
class UiParticles : public UiElement {
 public:
  UiParticles(Sprite icon, UiRect& flight_end) : sprite(std::move(icon)), target(flight_end) {}

  Sprite sprite;
  Ref<UiRect> target;
  int count = 12;
  float size = 96;
  float spread = 190;  // how far they burst

  bool Playing() const;
  void Draw(Painter& painter, const UiFrame& frame) override;

 private:
  struct Particle {
    Vec2 burst;
    float delay;
    float spin;
  };

  void OnEnable() override;

  Random random_{1};
  std::vector<Particle> particles_;
  double start_time_ = 0;
};

}  // namespace tide
