#pragma once

#include <cstdint>

namespace tide {

// Seeded random numbers that are the same on every machine (SplitMix64).
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `low` up to but not including `high`; `low` when the range is empty.
  int Int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
  }

  // From `low` to `high`, both included.
  float Float(float low, float high) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(Next() & kSteps) / kSteps);
  }

  bool Chance(float probability) { return Float(0, 1) < probability; }

  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

 private:
  std::uint64_t state_;
};

}  // namespace tide
