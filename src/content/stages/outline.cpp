/*
 * Makes, reshapes and tests closed figures held as plain lists of corners. Corners run
 * anticlockwise, so the right of an edge is the outside, and growing and roughening depend on
 * that. Most functions walk the ring through ForEachCorner, which joins the last corner to the
 * first. Grown and Moved keep the number and order of corners, so their results can be paired with
 * the original, while Rounded, Roughened and Clipped may change the number.
 */
#include "content/stages/outline.h"

namespace tide {
namespace {

constexpr float kBayWidth = 6;
// A rounded corner gets a piece for each bend of this many radians.
constexpr float kBendStep = 0.3f;

// Above 0 when `b` lies anticlockwise from `a`.
float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// A unit step to the right: an edge along +x gives (0, -1). The two points must differ, or there
// is no direction to normalize.
Vec2 RightOf(const Vec2& from, const Vec2& to) {
  const Vec2 along = glm::normalize(to - from);
  return {along.y, -along.x};
}

// The step from a corner that takes both of its edges one unit to their right.
Vec2 Mitre(const Vec2& right_before, const Vec2& right_after) {
  // At a right angle, (0, -1) and (1, 0) give (1, -1), one unit from both edges. The floor of 0.5
  // holds the step to at most 2 units at sharp corners and avoids a division by zero where the
  // line doubles back.
  return (right_before + right_after) / std::max(1 + glm::dot(right_before, right_after), 0.5f);
}

// Calls `visit` with each corner between its two neighbours.
template <class Visit>
void ForEachCorner(const Outline& outline, Visit visit) {
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Adding `count` before taking 1 off keeps the unsigned index from wrapping below zero.
    visit(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
  }
}

// Keeps what lies on the `side` (1 or -1) of `limit` along an axis.
Outline Cut(const Outline& outline, int axis, float limit, float side) {
  Outline kept;
  ForEachCorner(outline, [&](const Vec2&, const Vec2& corner, const Vec2& next) {
    const float here = (corner[axis] - limit) * side;
    const float there = (next[axis] - limit) * side;
    if (here >= 0) kept.push_back(corner);
    // An edge that crosses the limit gains a corner there: from 5 to 1 with the limit at 2, the
    // distances 3 and -1 give 3/4 of the way. A corner right on the limit makes the product 0 and
    // is kept just once.
    if (here * there < 0) kept.push_back(Lerp(corner, next, here / (here - there)));
  });
  return kept;
}

}  // namespace

std::vector<Vec2> OnPlan(const std::vector<Vec3>& points) {
  std::vector<Vec2> plan;
  plan.reserve(points.size());
  for (const Vec3& point : points) plan.push_back(OnPlan(point));
  return plan;
}

Outline OutlineThrough(std::vector<Vec2> corners) {
  float area = 0;
  ForEachCorner(corners, [&](const Vec2&, const Vec2& a, const Vec2& b) { area += Cross(a, b); });
  // The sum is twice the signed area, below 0 when clockwise: (0,0), (0,1), (1,0) gives -1 and is
  // reversed.
  if (area < 0) std::ranges::reverse(corners);
  return corners;
}

Outline OutlineOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Outline OutlineAlong(const std::vector<Vec2>& line, float width) {
  Outline outline(2 * line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // At either end of the line both edges become the only one there is, so the mitre is a plain
    // step to the right. The line needs at least two points.
    const std::size_t before = std::max<std::size_t>(i, 1);
    const std::size_t after = std::min(i + 1, line.size() - 1);
    const Vec2 right =
        Mitre(RightOf(line[before - 1], line[before]), RightOf(line[after - 1], line[after]));
    outline[i] = line[i] + right * (width / 2);
    // The left side fills in from the back, so the two sides form one anticlockwise ring.
    outline[outline.size() - 1 - i] = line[i] - right * (width / 2);
  }
  return outline;
}

Outline Rounded(const Outline& outline, float radius) {
  if (radius <= 0) return outline;
  Outline rounded;
  ForEachCorner(outline, [&](const Vec2& before, const Vec2& corner, const Vec2& after) {
    const auto towards = [&](const Vec2& other) {
      // Stopping at 0.48 of an edge keeps the bends at its two ends from meeting, even when the
      // radius is larger than the edge.
      return Lerp(corner, other, std::min(radius / glm::distance(corner, other), 0.48f));
    };
    const float straightness = glm::dot(RightOf(before, corner), RightOf(corner, after));
    // Rounding can push the cosine just past 1, where acos has no answer, hence the clamp. A right
    // angle gives 1 + 1.57 / 0.3, cut to 6 pieces.
    const int pieces = 1 + std::acos(std::clamp(straightness, -1.0f, 1.0f)) / kBendStep;
    for (int i = 0; i <= pieces; ++i) {
      const float t = static_cast<float>(i) / pieces;
      // A quadratic curve that starts on one edge, ends on the other and is pulled towards the
      // corner without reaching it.
      rounded.push_back(Lerp(Lerp(towards(before), corner, t), Lerp(corner, towards(after), t), t));
    }
  });
  return rounded;
}

Outline Roughened(const Outline& outline, float depth, const Rect& within, Random& random) {
  if (depth <= 0) return outline;
  Outline rough;
  float side = 1;
  ForEachCorner(outline, [&](const Vec2&, const Vec2& corner, const Vec2& next) {
    rough.push_back(corner);
    const int bays = std::lround(glm::distance(corner, next) / kBayWidth);
    for (int i = 1; i < bays; ++i) {
      // An edge of length 20 has 3 bays and so 2 points between its corners. Shifts of up to 0.2
      // of a bay can't change their order.
      const Vec2 point = Lerp(corner, next, (i + random.Float(-0.2f, 0.2f)) / bays);
      if (!within.Contains(point)) continue;
      // The side flips only for points that are used, and carries over from edge to edge, so bays
      // and headlands keep alternating.
      side = -side;
      rough.push_back(point + RightOf(corner, next) * (side * depth * random.Float(0.2f, 1)));
    }
  });
  return rough;
}

Outline Grown(const Outline& outline, float distance) {
  Outline grown;
  ForEachCorner(outline, [&](const Vec2& before, const Vec2& corner, const Vec2& after) {
    // A shrink must stay well below half the narrowest width, or opposite edges cross.
    grown.push_back(corner + Mitre(RightOf(before, corner), RightOf(corner, after)) * distance);
  });
  return grown;
}

Outline Moved(Outline outline, const Vec2& by) {
  for (Vec2& corner : outline) corner += by;
  return outline;
}

Outline Clipped(Outline outline, const Rect& rect) {
  for (const int axis : {1, 0}) {
    outline = Cut(Cut(outline, axis, rect.min[axis], 1), axis, rect.max[axis], -1);
  }
  return outline;
}

Rect BoundsOf(const std::vector<Vec2>& points) {
  // The list must not be empty.
  Rect bounds{points.front(), points.front()};
  for (const Vec2& point : points) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

Rect Grown(const Rect& rect, const Vec2& by) { return {rect.min - by, rect.max + by}; }

bool Contains(const Outline& outline, const Vec2& point) {
  bool inside = false;
  for (std::size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
    // Each edge crossed by the ray flips the answer, so an odd number of crossings means inside.
    inside ^= PassesRightOf(point, outline[before], outline[i]);
  }
  return inside;
}

bool PassesRightOf(const Vec2& point, const Vec2& a, const Vec2& b) {
  // Counting a corner level with the point as below it makes two joined edges agree, so the ray
  // doesn't count that corner twice. The first test also rules out level edges, which would divide
  // by zero.
  return (a.y > point.y) != (b.y > point.y) &&
         point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
}

std::vector<Vec2> Sprinkle(const Rect& rect, float spacing, Random& random) {
  std::vector<Vec2> points;
  for (float z = rect.min.y; z < rect.max.y; z += spacing) {
    for (float x = rect.min.x; x < rect.max.x; x += spacing) {
      // The braces fix the order of the draws, x before z. `spacing` must be above 0 for the loops
      // to end.
      const Vec2 point{x + random.Float(0, spacing), z + random.Float(0, spacing)};
      // Squares may stick out past the far sides. Dropping the points outside, rather than moving
      // them in, keeps the border no denser than the middle.
      if (rect.Contains(point)) points.push_back(point);
    }
  }
  return points;
}

}  // namespace tide
