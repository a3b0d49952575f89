#pragma once

// Trailers for three made-up games. Each gives its picture as SVG text for a phase from 0 to 1,
// and ends as it begins, so that it loops.

#include <string>

namespace tide {

inline constexpr int kPromoWidth = 256;
inline constexpr int kPromoHeight = 208;

// A submarine collects pearls.
std::string DrawPearlDiver(double phase);
// Scoops pile up on a cone.
std::string DrawScoopStack(double phase);
// A van hops over traffic cones.
std::string DrawHopVan(double phase);

}  // namespace tide
