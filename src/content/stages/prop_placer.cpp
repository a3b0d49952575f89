/*
 * Turns an entry of a stage's props into objects under one parent. Place builds the mesh once and
 * chooses single points, a row or a scatter, all of which end in Put. Put records the plot of each
 * prop that stays where it is, and Scatter asks Taken about those plots, so entries handled
 * earlier keep later scattered props away. Single props and rows are put down without that check.
 * All entries draw from the same random sequence, so a change to one can shift those after it.
 */
#include "content/stages/prop_placer.h"

#include "content/models/modelling.h"
#include "content/props/props.h"
#include "content/stages/footprint.h"
#include "content/stages/orbit.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/Design_Brimwell/Script/random_move.h"

namespace tide {
namespace {

// How much ground the camera loses behind each unit of height.
constexpr float kHiddenPerHeight = 1.2f;
constexpr float kWallMargin = 0.5f;
// Scattered props differ in size by up to this share.
constexpr float kSizeSpread = 0.2f;
// A wanderer's stroll, in units a second, and its longest rest between two strolls.
constexpr float kWanderSpeed = 1.2f;
constexpr float kWanderRest = 4;

// It stops people where it stands as drawn; one that lies flat, within its radius.
void AddSolid(Object& prop, const Mesh& mesh, float radius, float size) {
  // `size` goes in only to judge which corners are at body height; the plan comes back in the
  // prop's own space. That is why the radius below is not scaled either.
  Rect plan = StandingFootprint(mesh, size);
  if (plan.Empty()) plan = {Vec2(-radius), Vec2(radius)};
  const Vec2 middle = plan.Center();
  // The box is 2 high with its middle at 1, so it stands on the ground.
  prop.Add<BoxCollider>(Vec3(plan.Size().x, 2, plan.Size().y), Vec3(middle.x, 1, middle.y));
}

}  // namespace

// What all props of one entry share. It refers to the entry and the kind, so it must not outlive
// the call to Place.
struct PropPlacer::Prop {
  const StageTable& entry;
  const PropKind& kind;
  MeshPtr mesh;
  float size;
};

void PropPlacer::Place(const StageTable& entry) {
  const PropKind& kind = KindOf(PropKinds(), entry, "kind");
  const Color color = entry.Paint("color", kind.color);
  const Prop prop{entry, kind, Model([&](MeshBuilder& b) { kind.model(b, color); }),
                  entry.Number("size", 1)};
  // "on" wins over "line", and "line" over "at". An entry with none of them fails in Points, which
  // needs at least one point.
  if (entry.Has("on")) {
    Scatter(prop);
  } else if (entry.Has("line")) {
    PlaceRow(prop);
  } else {
    for (const Vec3& point : entry.Points("at")) Put(prop, OnPlan(point), prop.size);
  }
}

void PropPlacer::PlaceRow(const Prop& prop) {
  // The default of 2 puts one prop at each end of the line.
  const int count = prop.entry.Number("count", 2);
  for (const Vec3& point : SpreadAlong(prop.entry.Points("line", 2), count)) {
    Put(prop, OnPlan(point), prop.size);
  }
}

void PropPlacer::Scatter(const Prop& prop) {
  const StageTable& entry = prop.entry;
  const std::string ground = entry.Text("on");
  // Only the box round the "area" points counts, so two opposite corners are enough.
  const Rect area =
      entry.Has("area") ? BoundsOf(OnPlan(entry.Points("area", 2))) : terrain_.Sight();
  const float spacing = entry.Number("every", 8);
  // Sprinkle steps by this much, so 0 would keep it from ending.
  if (spacing < 1) entry.Fail("every", "must be at least 1");
  const bool may_intrude = entry.Flag("inside");
  for (const Vec2& point : Sprinkle(area, spacing, random_)) {
    // A size of 2 comes out between 1.6 and 2.4. It is drawn before the tests because the plot and
    // the height depend on it.
    const float size = prop.size * random_.Float(1 - kSizeSpread, 1 + kSizeSpread);
    const Plot plot{point, prop.kind.radius * size};
    if (!terrain_.InSight(point) || !terrain_.IsAll(ground, point, plot.radius)) continue;
    if (!may_intrude && Intrudes(plot, prop.mesh->GetBounds().max.y * size)) continue;
    if (!Taken(plot)) Put(prop, point, size);
  }
}

void PropPlacer::Put(const Prop& prop, const Vec2& at, float size) {
  const StageTable& entry = prop.entry;
  // One draw serves as the turn of kinds that spin, the phase of the wave and the start of an
  // orbit.
  const float phase = random_.Float(0, 2 * kPi);
  Object& object = parent_.AddChild(std::string(prop.kind.name), AtHeight(at));
  object.SetLocalScale(Vec3(size));
  object.SetLocalRotation(Yaw(entry.Number("turn", prop.kind.spins ? Degrees(phase) : 0)));
  object.Add<MeshRenderer>(prop.mesh).wave_phase = phase;

  const float radius = prop.kind.radius;
  if (entry.Has("orbit")) {
    object.Add<Orbit>(AtHeight(at), entry.Point("orbit"), entry.Number("speed", 1), phase);
    // Props that move return before the last lines, so they get no collider from "solid" and
    // reserve no plot.
    return;
  }
  if (entry.Has("wander")) {
    Wander(object, entry);
    return;
  }
  if (entry.Flag("solid")) AddSolid(object, *prop.mesh, radius, size);
  plots_.push_back({at, radius * size});
}

// It strolls about the spot where it was put, over the ground that the guests walk on.
void PropPlacer::Wander(Object& creature, const StageTable& entry) {
  const float radius = entry.Number("wander", 0);
  if (radius <= 0) entry.Fail("wander", "must be above 0");
  // The home is a child of the parent, not of the creature, so it stays put while the creature
  // walks. Put must have set the creature's position by now.
  Object& home = parent_.AddChild(creature.Name() + "Home", creature.Position());
  auto& agent = creature.Add<NavAgent>();
  agent.speed = kWanderSpeed;
  auto& stroll = creature.Add<brimwell::RandomMove2>();
  stroll.central = &home;
  stroll.radius = radius;
  stroll.waitTime = random_.Float(1, kWanderRest);
}

bool PropPlacer::Taken(const Plot& plot) const {
  return std::ranges::any_of(plots_, [&](const Plot& other) {
    const Vec2 apart = other.center - plot.center;
    const float least = other.radius + plot.radius;
    // Comparing squares saves a root. Plots that only touch are allowed: radii of 1 and 2 fit at a
    // distance of exactly 3.
    return glm::dot(apart, apart) < least * least;
  });
}

bool PropPlacer::Intrudes(const Plot& plot, float height) const {
  const float reach = plot.radius + kWallMargin;
  // With a radius of 1 and a height of 5, the reach is 1.5 and the strip behind is 6 deep, so the
  // points tested lie at z = -1.5, 3 and 6 on both sides.
  const float behind = std::max(reach, height * kHiddenPerHeight);
  for (const float x : {-reach, reach}) {
    for (const float z : {-reach, behind / 2, behind}) {
      if (terrain_.Enclosed(plot.center + Vec2(x, z))) return true;
    }
  }
  return false;
}

}  // namespace tide
