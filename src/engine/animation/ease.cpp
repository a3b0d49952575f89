/*
 * Maps the share of time gone to the share of the way gone. The back and bounce curves are built
 * from small helpers, and the out forms mirror the in forms by taking 1 - f(1 - t).
 */
#include "engine/animation/ease.h"

namespace tide {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  // Lowest at about t = 0.42, where it gives -0.1.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InQuart(float t) { return t * t * t * t; }

// A fall and three hops, each half as long as the one before.
float OutBounce(float t) {
  // The fall takes 1 unit of x and the hops 1, 0.5 and 0.25, 2.75 in all.
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float half) {
    return 1 - half * half + (x - middle) * (x - middle);
  };
  if (x < 1) return x * x;
  if (x < 2) return hop(1.5f, 0.5f);
  return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes every curve end at exactly 1, and is what lets kStep jump.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kStep:
      return 0;
    case Ease::kSmooth:
      return t * t * (3 - 2 * t);
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return t * (2 - t);
    case Ease::kInOutQuart:
      return t < 0.5f ? InQuart(2 * t) / 2 : 1 - InQuart(2 - 2 * t) / 2;
    case Ease::kInBack:
      return InBack(t);
    case Ease::kOutBack:
      return 1 - InBack(1 - t);
    case Ease::kOutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace tide
