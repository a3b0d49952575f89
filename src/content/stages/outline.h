#pragma once

// Closed figures on the ground, as (x, z) corners that run anticlockwise.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace tide {

using Outline = std::vector<Vec2>;

inline Vec2 OnPlan(const Vec3& point) { return {point.x, point.z}; }
inline Vec3 AtHeight(const Vec2& point, float y = 0) { return {point.x, y, point.y}; }
std::vector<Vec2> OnPlan(const std::vector<Vec3>& points);

// The corners may run either way round.
Outline OutlineThrough(std::vector<Vec2> corners);
Outline OutlineOf(const Rect& rect);
// A strip along an open line.
Outline OutlineAlong(const std::vector<Vec2>& line, float width);

Outline Rounded(const Outline& outline, float radius);
// With bays and headlands up to `depth` deep, wherever it runs through `within`.
Outline Roughened(const Outline& outline, float depth, const Rect& within, Random& random);
// Corner by corner; a negative distance shrinks it.
Outline Grown(const Outline& outline, float distance);
Outline Moved(Outline outline, const Vec2& by);
Outline Clipped(Outline outline, const Rect& rect);

Rect BoundsOf(const std::vector<Vec2>& points);
Rect Grown(const Rect& rect, const Vec2& by);
bool Contains(const Outline& outline, const Vec2& point);
// Whether a ray from `point` along +x meets the line from `a` to `b`.
bool PassesRightOf(const Vec2& point, const Vec2& a, const Vec2& b);

// One random point in each square of a grid over `rect`: even, but in no order that shows.
std::vector<Vec2> Sprinkle(const Rect& rect, float spacing, Random& random);

}  // namespace tide
