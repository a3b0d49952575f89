#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace tide {

// Shadows fall on the ground only. Whatever lies no higher than this counts as ground.
inline constexpr float kShadowHeight = 0.09f;

// One sun. The defaults are a warm noon from the upper left.
struct Lighting {
  // The way the light travels; it must point down.
  Vec3 direction{0.48f, -0.79f, 0.38f};
  // What a colour is multiplied by on level ground in the sun, and in the shade.
  Color light = kWhite;
  Color shade{0.66f, 0.69f, 0.84f};
};

// Lights what the cameras of its layers see. The one that was switched on last holds; with none,
// the default lighting does.
class Light : public Component {
 public:
  explicit Light(const Lighting& sun = {}) : lighting(sun) {}

  Lighting lighting;
  std::uint32_t layers = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;

  RosterSlot slot_;
};

// The lights that are on.
class LightScene : public System {
 public:
  explicit LightScene(World& /*world*/) {}

  Lighting For(std::uint32_t layers);

  Roster<Light> lights;
};

}  // namespace tide
