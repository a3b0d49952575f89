#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace tide {

// Each particle draws its own value from `low` to `high`.
struct Spread {
  float low = 0;
  float high = low;
};

// One kind of particle of an effect. Lengths and directions are in the space of its object.
struct Emitter {
  MeshPtr mesh;
  // Each particle is tinted by one of these.
  std::vector<Color> colors{kWhite};

  // --- When: `burst` particles at once, then `rate` a second for `duration` seconds

  int burst = 0;
  float rate = 0;
  float duration = 0;
  // Goes on at `rate` until it is stopped.
  bool looping = false;
  Spread lifetime{1};

  // --- Where: on a level disc about `offset`, leaving `angle` degrees off the vertical

  Vec3 offset{0};
  Spread radius;
  Spread angle;
  Spread speed;
  // Added to every particle's first velocity.
  Vec3 velocity{0};

  // --- Motion

  float gravity = 0;
  // How quickly it slows, as a share of its speed each second.
  float drag = 0;
  // Degrees a second about a random axis. A particle with no spin stays upright in the world.
  Spread spin;
  // Moves with the object; otherwise it is left behind in the world.
  bool follows = false;

  // --- Looks: the scale goes from `birth` through 1 at the share `peak` of its life to `death`

  Spread size{1};
  Vec3 birth{0};
  float peak = 0.2f;
  Vec3 death{0};
  // Fades out after its peak.
  bool fades = false;
};

}  // namespace tide
