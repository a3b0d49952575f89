/*
 * Draws the pictures of three looping clips as SVG text. Each Draw function works from the phase
 * alone and keeps nothing between pictures. It joins pieces from back to front, since later shapes
 * cover earlier ones, setting the constant drawings in place with Place and Scroll, and Picture
 * wraps the result. Each scene at phase 1 would look as it does at phase 0, so a change of speed
 * has to keep whole turns and whole tiles in a loop.
 */
#include "promos.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tide {
namespace {

// Like the drawings below, a fragment around its own origin, the point that Place moves and turns
// it about. Shapes without a stroke of their own take the dark outline from Picture.
constexpr const char* kSubmarine = R"(
  <path d="M-36 0 l-12 -12 v24Z" fill="#F2545B"/>
  <path d="M4 -28 v-12 h10" fill="none" stroke-width="5"/>
  <rect x="-11" y="-31" width="24" height="16" rx="5" fill="#F2545B"/>
  <rect x="-38" y="-19" width="76" height="38" rx="19" fill="#FFC43D"/>
  <circle cx="16" r="9" fill="#B5ECFF"/><circle cx="-11" r="7" fill="#B5ECFF"/>)";
constexpr const char* kPearl = R"(
  <circle r="9" fill="#FFD9EA"/><circle cx="-3" cy="-3" r="3" fill="#FFF" stroke="none"/>)";
// The sand runs from -1 to 161, a little wider than a tile, so neighbouring copies overlap without
// a gap.
constexpr const char* kSeabed = R"(<g stroke="none">
  <path d="M40 0 q-14 -20 0 -34 t0 -30 q18 16 6 32 t6 32Z" fill="#3DB45A"/>
  <path d="M110 0 v-34 M110 -14 q-15 0 -15 -18 M110 -20 q14 0 14 -22" fill="none"
        stroke="#FF8FB8" stroke-width="8"/>
  <path d="M-1 -10 q40 -16 81 0 t81 0 v22 h-162Z" fill="#F8E3A8"/></g>)";
constexpr const char* kCone = R"(
  <path d="M-22 0 L0 50 L22 0Z" fill="#DDA56B"/>
  <path d="M-12 2 L9 26 M12 2 L-9 26" stroke-width="2"/>)";
// The body names no fill, so it takes the flavour from the group that DrawScoopStack puts around
// it.
constexpr const char* kScoop = R"(
  <path d="M-24 0 C-28 -38 28 -38 24 0 q2 10 -10 7 q-6 6 -14 1 q-8 5 -14 -1 q-12 3 -10 -7Z"/>
  <path d="M-9 -12 v2 M9 -12 v2 M-3 -6 q3 3 6 0" fill="none"/>)";
constexpr const char* kStar = R"(
  <path d="M0 -11 L3 -3 L11 0 L3 3 L0 11 L-3 3 L-11 0 L-3 -3Z" fill="#FFF" stroke="none"/>)";
// The wheels touch y = 0, so placing the van at the height of the road stands it there.
constexpr const char* kVan = R"(
  <path d="M-36 -10 v-30 q0 -8 8 -8 h42 q8 0 13 16 q11 2 11 12 v10Z" fill="#F2545B"/>
  <path d="M2 -41 h10 l7 13 h-17Z M-27 -41 h21 v13 h-21Z" fill="#B5ECFF"/>
  <circle cx="-19" cy="-9" r="9" fill="#56658A"/><circle cx="21" cy="-9" r="9" fill="#56658A"/>)";
constexpr const char* kHill = R"(<g stroke="none">
  <path d="M-30 0 Q80 -130 190 0Z" fill="#8ED968"/>
  <path d="M20 -108 a11 11 0 0 1 8 -18 a15 15 0 0 1 28 0 a10 10 0 0 1 6 18Z" fill="#FFF"/></g>)";
// The cone stands at x = 0 of the tile, and the timing of the hop in DrawHopVan relies on that.
constexpr const char* kRoadWorks = R"(
  <path d="M-11 0 L0 -27 L11 0Z" fill="#FF8A2B"/><path d="M-14 0 h28"/>
  <path d="M20 20 h40 M100 20 h40" stroke="#FFF" stroke-width="5"/>)";

// The part of a scene that is in the picture.
constexpr int kViewWidth = 222;
constexpr int kViewHeight = 180;
// Scenery repeats at this distance.
constexpr double kTile = 160;

// Holds for negative values too: -0.25 gives 0.75.
double Fraction(double value) { return value - std::floor(value); }
double Wave(double turns) { return std::sin(2 * std::numbers::pi * turns); }

// SVG applies the list from the right: the drawing is scaled, then turned about its origin, then
// moved. Positive degrees turn clockwise, as y grows downwards.
std::string Place(std::string_view drawing, double x, double y, double degrees = 0,
                  double scale = 1) {
  return fmt::format(
      R"-(<g transform="translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.3f})">{}</g>)-", x, y,
      degrees, scale, drawing);
}

// A row of copies that has moved left by `tiles`.
std::string Scroll(std::string_view drawing, double tiles, double y) {
  std::string row;
  // Starts one tile to the left, to fill the edge that the shift uncovers. At 0.75 of a tile the
  // copies stand at -280, -120, 40 and 200, which covers the view of 222.
  for (int i = -1; i <= 2; ++i) row += Place(drawing, (i - Fraction(tiles)) * kTile, y);
  return row;
}

// Fills from `top` to below the picture, so bands have to be added from the highest to the lowest.
std::string Band(int top, std::string_view color) {
  return fmt::format(R"(<path d="M-4 {} H400 V200 H-4Z" fill="{}" stroke="none"/>)", top, color);
}

std::string Picture(const std::string& content) {
  return fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {2} {3}"><g stroke="#22304A"
      stroke-width="3" stroke-linejoin="round" stroke-linecap="round">{4}</g></svg>)",
                     kPromoWidth, kPromoHeight, kViewWidth, kViewHeight, content);
}

}  // namespace

std::string DrawPearlDiver(double phase) {
  constexpr int kPearls = 8;
  constexpr double kSubmarineX = 70;
  constexpr double kRun = 440;  // how far the submarine goes in one loop
  // The submarine and the pearls share this path, so it meets each pearl at the pearl's own depth.
  const auto depth = [](double at) { return 84 + 30 * Wave(2 * at); };
  std::string scene = Band(-4, "#37BBEA") + Band(60, "#2BA5E0") + Band(120, "#238FD4");
  scene += Scroll(kSeabed, 2 * phase, 172);
  for (int i = 0; i < kPearls; ++i) {
    const double at = static_cast<double>(i) / kPearls;
    // Runs from 330 down to -110 and then jumps back. The jump goes from x = -40 to x = 400, both
    // outside the view. With `at` 0.25 and phase 0 a pearl is 110 ahead.
    const double ahead = (Fraction(at - phase + 0.25) - 0.25) * kRun;
    const double x = kSubmarineX + ahead;
    // Once reached, a pearl turns into a star that shrinks as it falls behind.
    scene +=
        ahead > 0 ? Place(kPearl, x, depth(at)) : Place(kStar, x, depth(at), 0, 1.4 + ahead / 80);
  }
  // The quarter turn makes the tilt follow the slope of the path: nose down while diving, level at
  // the top and the bottom.
  return Picture(scene + Place(kSubmarine, kSubmarineX, depth(phase), 22 * Wave(2 * phase + 0.25)));
}

// The tower is at x = -39 at phase 0 and would be at 261 at phase 1, both out of the view, so the
// loop shows no jump.
std::string DrawScoopStack(double phase) {
  constexpr const char* kFlavours[] = {"#FF8FB8", "#9BE8C8", "#FFE08A", "#C9A2FF"};
  constexpr double kScoopHeight = 27;
  constexpr double kFallTime = 0.12;
  std::string scene = Band(-4, "#FFB98A") + Band(140, "#FF9F7A");
  for (int i = 0; i < 6; ++i) {
    // The remainder scatters the heights: 30, 83, 136, 79, 132 and 75.
    scene += Place(kStar, 20 + 40 * i, 30 + i * 53 % 110, 0, 0.9 + 0.4 * Wave(2 * phase + i * 0.3));
  }
  std::string tower = kCone;
  for (int i = 0; i < std::ssize(kFlavours); ++i) {
    // Scoops drop one after another: the first falls from phase 0.1 to 0.22 and the fourth from
    // 0.55 to 0.67. Until then each waits 170 above its place, out of the picture.
    const double fallen = std::clamp((phase - 0.1 - 0.15 * i) / kFallTime, 0.0, 1.0);
    // The square makes the scoop gather speed as it falls.
    const double y = -kScoopHeight * i - 170 * (1 - fallen * fallen);
    tower += Place(fmt::format(R"(<g fill="{}">{}</g>)", kFlavours[i], kScoop),
                   1.5 * i * Wave(3 * phase), y);
  }
  // The empty cone comes in from the left, and the full one leaves to the right.
  const double x = kViewWidth / 2.0 + 150 * std::pow(2 * phase - 1, 9) + 14 * Wave(2 * phase);
  return Picture(scene + Place(tower, x, 124, 4 * Wave(3 * phase)));
}

std::string DrawHopVan(double phase) {
  constexpr int kRoad = 146;
  constexpr double kVanX = 80;
  const double tiles = 4 * phase;
  // The hills move one tile in a loop and the road four, so the hills seem far away.
  std::string scene = Band(-4, "#A8E6FF") + Scroll(kHill, phase, kRoad - 6);
  scene += Band(kRoad - 8, "#7C89A8") + Scroll(kRoadWorks, tiles, kRoad);
  // At 0.5 the van is right above a cone.
  const double along = Fraction(tiles + kVanX / kTile + 0.5);
  // The van is on the ground for the first and last tenth of each tile and in the air between
  // them.
  const double hop = std::clamp((along - 0.1) / 0.8, 0.0, 1.0);
  // The parabola is 0 at both ends and peaks at 56 in the middle, well over the cone's 27. The
  // nose points up on the way up and down on the way down.
  return Picture(scene + Place(kVan, kVanX, kRoad - 4 * 56 * hop * (1 - hop), -12 * Wave(hop)));
}

}  // namespace tide
