#include "content/stages/terrain.h"

#include <algorithm>

namespace tide {
namespace {

// Half of what the widest and the tallest screen show, and a little more for what leans in.
const Vec2 kHalfView{15, 32};
// The first ground reaches well beyond any window's view.
const Rect kEverywhere{Vec2(-160), Vec2(160)};

Outline ReadShape(const StageTable& entry) {
  if (entry.Has("area")) return OutlineOf(BoundsOf(OnPlan(entry.Points("area", 2))));
  if (entry.Has("points")) return OutlineThrough(OnPlan(entry.Points("points", 3)));
  if (!entry.Has("line")) return OutlineOf(kEverywhere);
  return OutlineAlong(OnPlan(entry.Points("line", 2)), entry.Number("width", 5));
}

}  // namespace

Terrain::Terrain(const StageTable& file) : enclosure_(file) {
  FindSight(file);

  const StageTable scenery = file.Table("scenery");
  for (const StageTable& entry : scenery.Tables("ground")) {
    Random random(grounds_.size());
    const Outline rough = Roughened(ReadShape(entry), entry.Number("rough", 0), sight_, random);
    const Outline outline = Rounded(rough, entry.Number("round", 0));
    grounds_.push_back({entry, entry.Text("kind"), outline, BoundsOf(outline)});
  }
  if (grounds_.empty()) scenery.Fail("ground", "is missing");
}

void Terrain::FindSight(const StageTable& file) {
  // The camera follows the shopkeeper, and special customers and cars from where they appear.
  const Vec3 street = file.Table("markers").Points("street").front();
  const std::vector<Vec2> walk{OnPlan(street), OnPlan(file.Table("entrance").Point("at"))};
  const std::vector<Vec2> lane = OnPlan(file.Table("drive_thru").Points("lane"));
  std::vector<Vec2> extremes;
  for (const Rect& visited : {Shop(), BoundsOf(walk), BoundsOf(lane)}) {
    views_.push_back(Grown(visited, kHalfView));
    extremes.insert(extremes.end(), {views_.back().min, views_.back().max});
  }
  sight_ = BoundsOf(extremes);
}

const Ground& Terrain::GroundAt(const Vec2& point) const {
  // The first ground lies under all the others.
  for (auto ground = grounds_.rbegin(); ground + 1 < grounds_.rend(); ++ground) {
    if (ground->bounds.Contains(point) && Contains(ground->outline, point)) return *ground;
  }
  return grounds_.front();
}

bool Terrain::IsAll(std::string_view kind, const Vec2& point, float radius) const {
  const Vec2 probes[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  return std::ranges::all_of(
      probes, [&](const Vec2& probe) { return GroundAt(point + probe * radius).kind == kind; });
}

bool Terrain::InSight(const Vec2& point) const {
  return std::ranges::any_of(views_, [&](const Rect& view) { return view.Contains(point); });
}

}  // namespace tide
