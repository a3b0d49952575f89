#pragma once

#include <algorithm>
#include <limits>

namespace tide {

// Drops the fraction, and stops at the ends of the range instead of overflowing.
inline int Truncate(double value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatingSum(int a, int b) { return Truncate(static_cast<double>(a) + b); }
inline int SaturatingDifference(int a, int b) { return Truncate(static_cast<double>(a) - b); }
inline int SaturatingProduct(int a, int b) { return Truncate(static_cast<double>(a) * b); }

// The balance gives speeds and factors in thousandths.
inline float FromThousandths(int thousandths) { return static_cast<float>(thousandths) / 1000; }
inline int Scaled(int value, int thousandths) {
  return Truncate(FromThousandths(thousandths) * static_cast<float>(value));
}

// How far `part` is towards `whole`; a whole of nothing counts as reached.
inline float Progress(float part, float whole) { return whole > 0 ? part / whole : 1; }

// Runs a timer down to 0. True in the one call in which it gets there.
inline bool CountDown(float& timer, float seconds) {
  if (timer == 0) return false;
  timer = std::max(timer - seconds, 0.0f);
  return timer == 0;
}

// The first of `rows` balance rows that `matches`; row 0 stands in for a missing one.
template <class Matches>
int FirstRow(int rows, Matches matches) {
  for (int row = 0; row < rows; ++row) {
    if (matches(row)) return row;
  }
  return 0;
}

}  // namespace tide
