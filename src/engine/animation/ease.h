#pragma once

namespace tide {

enum class Ease {
  kLinear,
  kStep,    // holds the old value, then jumps
  kSmooth,  // gentle at both ends, close to a sine wave
  kInQuad,
  kOutQuad,
  kInOutQuart,
  kInBack,   // winds up before it leaves
  kOutBack,  // overshoots and settles
  kOutBounce,
};

// How far along the way a move is when `t`, from 0 to 1, of its time has gone.
float Eased(Ease ease, float t);

}  // namespace tide
