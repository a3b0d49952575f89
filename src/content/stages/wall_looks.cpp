/*
 * Draws the walls of a stage in the looks that its file names, and measures how thick each look
 * stands. A table pairs every look with functions that model its post and its span, and AddLook
 * repeats these along the wall's line into one mesh shared by all walls. WallThickness models the
 * same pieces and measures their footprint, which lets the colliders made here and those made with
 * the map agree with the drawing.
 */
#include "content/stages/wall_looks.h"

#include "content/models/modelling.h"
#include "content/palette.h"
#include "content/props/props.h"
#include "content/stages/footprint.h"
#include "engine/physics/collider.h"

namespace tide {
namespace {

using P = Palette;

// A wall with no look stops people all the same.
constexpr float kBareThickness = 0.4f;
constexpr Color kRope = Rgb(0xF3DDAE);
constexpr Color kTimber = Rgb(0xA9703F);

// A wall is posts with spans between them. A span runs from the origin along +z.
struct WallLook {
  std::string_view name;
  Color color;
  // The distance aimed at between posts. The real one is adjusted so that whole spans fill each
  // stretch.
  float pitch;
  // Null for a look without posts.
  void (*post)(MeshBuilder& b, Color color);
  // `length` is the real distance to the next post, so a span has to fit itself to it rather than
  // to the pitch.
  void (*span)(MeshBuilder& b, Color color, float length);
};

void Beam(MeshBuilder& b, const Vec2& section, float y, float length, Color color) {
  // A box is placed by its middle, so half the length moves its near end to the origin.
  b.Box({section, length}, color, {.at = {0, y, length / 2}});
}

// Three rods that dip 0.28 below `y` between 30% and 70% of the length, with both ends at full
// height to meet the posts.
void SlackLine(MeshBuilder& b, float y, float length, Color color) {
  const Vec3 points[] = {
      {0, y, 0}, {0, y - 0.28f, length * 0.3f}, {0, y - 0.28f, length * 0.7f}, {0, y, length}};
  for (int i = 0; i < 3; ++i) b.Rod(points[i], points[i + 1], 0.07f, color, 4);
}

void Stake(MeshBuilder& b, Color color) {
  // The profile is given as radius and height from the ground up, and ending at radius 0 closes
  // the top.
  b.Lathe({{0.24f, 0}, {0.24f, 1.1f, Lerp(color, P::kSand, 0.4f)}, {0.17f, 1.2f}, {0, 1.2f}}, color,
          {.sides = 8});
}

void Pier(MeshBuilder& b, Color color) {
  b.Box({0.66f, 1, 0.66f}, color, {.at = kUp * 0.5f});
  b.RoundBox({0.86f, 0.26f, 0.86f}, 0.09f, kWhite, {.at = kUp * 1.1f});
}

void Parapet(MeshBuilder& b, Color color, float length) {
  Beam(b, {0.42f, 0.72f}, 0.36f, length, color);
  Beam(b, {0.58f, 0.16f}, 0.8f, length, kWhite);
}

void Bricks(MeshBuilder& b, Color color, float length) {
  Parapet(b, color, length);
  b.Shadows(Shadow::kNone);
  for (int i = 0; i < 4; ++i) {
    // Slightly wider than the parapet's body, 0.46 against 0.42, so the bricks show on both faces.
    // At length 4 they sit at 0.8, 1.6, 2.4 and 3.2, alternating between high and low.
    b.Box({0.46f, 0.2f, 0.55f}, Lerp(color, P::kSand, 0.35f),
          {.at = {0, i % 2 ? 0.2f : 0.48f, length * (i + 1) / 5}});
  }
}

void Buoy(MeshBuilder& b, Color color) {
  b.Drift(kUp * 0.06f).Shadows(Shadow::kNone);
  b.Lathe({{0.36f, -0.1f}, {0.36f, 0.16f, kWhite}, {0.22f, 0.38f}, {0, 0.44f}}, color,
          {.sides = 8});
}

// Takes a colour only to match WallLook's `span`; the line is white whatever the wall's colour.
void FloatLine(MeshBuilder& b, Color /*color*/, float length) {
  b.Quad({0.1f, length}, kWhite, {.at = {0, 0.07f, length / 2}}).Shadows(Shadow::kNone);
  b.Dome({0.17f, 0.22f, 0.26f}, kWhite, {.at = {0, 0, length / 2}, .sides = 6});
}

void Rails(MeshBuilder& b, Color color, float length) {
  for (const float y : {0.42f, 0.88f}) Beam(b, {0.14f, 0.22f}, y, length, color.Shaded(1.18f));
}

void Logs(MeshBuilder& b, Color color, float length) {
  for (const float y : {0.3f, 0.78f})
    b.Rod({0, y, 0}, {0, y, length}, 0.18f, color.Shaded(1.2f), 6);
}

void Canes(MeshBuilder& b, Color color, float length) {
  Beam(b, {0.36f, 0.1f}, 0.55f, length, P::kBrown);
  // The canes stand at the inner fifths of the span, which leaves both ends to the posts.
  for (int i = 1; i < 5; ++i) {
    const float height = i % 2 ? 0.85f : 1;
    b.Lathe({{0.17f, 0}, {0.17f, height, P::kSand}, {0, height}}, color.Shaded(i % 2 ? 1 : 1.1f),
            {.at = {0, 0, length * i / 5}, .sides = 5});
  }
}

void LanternPost(MeshBuilder& b, Color color) {
  b.Box({0.3f, 1.3f, 0.3f}, color, {.at = kUp * 0.65f});
  PaperLantern(b, Rgb(0xFF7A3D), kUp * 1.6f, 0.4f);
  LightPool(b, 1.9f, P::kSun);
}

void IceBlock(MeshBuilder& b, Color color, float length) {
  b.RoundBox({0.8f, 0.85f, length}, 0.15f, color, {.at = {0, 0.38f, length / 2}, .top = kWhite});
}

void BasaltColumn(MeshBuilder& b, Color color, float height, float z) {
  b.Lathe({{0.48f, 0}, {0.48f, height, color.Shaded(1.45f)}, {0, height}}, color,
          {.at = {0, 0, z}, .sides = 6, .faceted = true});
}

void Basalt(MeshBuilder& b, Color color, float length) {
  BasaltColumn(b, color, 0.6f, length / 3);
  BasaltColumn(b, color.Shaded(1.1f), 0.85f, length * 2 / 3);
}

void Stanchion(MeshBuilder& b, Color color) {
  b.Cylinder(0.16f, 1.1f, kWhite, {.sides = 6}).Ball(0.24f, color, {.at = kUp * 1.25f, .sides = 8});
}

// The glass spans heights 0.25 to 0.95, between the base, which ends at 0.24, and the top bar,
// which begins at 0.95.
void Pane(MeshBuilder& b, Color color, float length) {
  Beam(b, {0.4f, 0.24f}, 0.12f, length, kWhite);
  Beam(b, {0.14f, 0.1f}, 1, length, color);
  Beam(b, {0.06f, 0.7f}, 0.6f, length, P::kGlass.WithAlpha(0.55f));
}

void Hedge(MeshBuilder& b, Color color, float length) {
  // With no posts to hide the joints, each piece reaches 0.05 past both ends into its neighbours.
  // Its underside sinks 0.13 below the ground.
  b.RoundBox({1, 1.1f, length + 0.1f}, 0.3f, color.Shaded(0.85f),
             {.at = {0, 0.42f, length / 2}, .top = color.Shaded(1.12f)});
}

// The colour here is what a wall gets when it names none. The lines of `rope` and `chain` ignore
// it, so a wall's own colour changes only their stakes.
const WallLook kLooks[] = {
    {"low_wall", P::kTeal, 5, Pier, Parapet},
    {"brick", Rgb(0xC8553F), 4, Pier, Bricks},
    {"rope", P::kBrown, 2.6f, Stake,
     [](MeshBuilder& b, Color, float length) { SlackLine(b, 0.95f, length, kRope); }},
    {"chain", P::kInk, 2.6f, Stake,
     [](MeshBuilder& b, Color, float length) { SlackLine(b, 0.95f, length, P::kSlate); }},
    {"buoys", P::kCoral, 2.2f, Buoy, FloatLine},
    {"rail", P::kBrown, 2.8f, Stake, Rails},
    {"logs", kTimber, 3, Stake, Logs},
    {"bamboo", Rgb(0xDDB955), 2.2f, Stake, Canes},
    {"lanterns", Rgb(0xC8323C), 4.2f, LanternPost, Rails},
    {"ice_blocks", Rgb(0x7CCBF5), 1.7f, nullptr, IceBlock},
    {"basalt", Rgb(0x453D57), 2.5f,
     [](MeshBuilder& b, Color color) { BasaltColumn(b, color, 1.1f, 0); }, Basalt},
    {"glass", P::kSun, 3.2f, Stanchion, Pane},
    {"hedge", P::kLeaf, 2, nullptr, Hedge}};

// A look without posts yields an empty mesh rather than a null pointer, so callers can add or
// measure it without a test.
MeshPtr PostOf(const WallLook& look, Color color) {
  return Model([&](MeshBuilder& m) { look.post ? look.post(m, color) : void(); });
}

// Twice the most that a span stands out to either side of the line.
float ThicknessOfSpan(const Mesh& span) {
  // Only x counts, since a span runs along z. The collider is centred on the line, so the farther
  // side is doubled: from -0.2 to 0.3 gives 0.6.
  const Rect plan = StandingFootprint(span);
  return plan.Empty() ? 0 : 2 * std::max(-plan.min.x, plan.max.x);
}

// A post stands at corners and ends too, so it counts whichever way it reaches.
float ThicknessOfPost(const Mesh& post) {
  const Rect plan = StandingFootprint(post);
  return plan.Empty() ? 0 : 2 * std::max({-plan.min.x, plan.max.x, -plan.min.y, plan.max.y});
}

void AddLook(Object& stage, MeshBuilder& b, const StageTable& wall, const Terrain& terrain) {
  const WallLook& look = KindOf(kLooks, wall, "look");
  const Color color = wall.Paint("color", look.color);
  const MeshPtr post = PostOf(look, color);
  const bool forecourt = wall.Flag("shopkeeper_only");
  const float thickness = WallThickness(wall);
  const std::vector<Vec3> line = wall.Points("points", 2);
  // Whether the span before this one already put a post at this point. It carries over from
  // stretch to stretch, so a corner gets a single post.
  bool joined = false;
  for (std::size_t i = 1; i < line.size(); ++i) {
    // Rounded to the nearest whole number of spans. At pitch 5, a stretch of 12 gets 2 spans of 6,
    // and one of 13 gets 3 of about 4.33. At least one is kept, as the next line divides by it.
    const int count = std::max(1.0f, std::round(Distance(line[i - 1], line[i]) / look.pitch));
    const Vec3 step = (line[i] - line[i - 1]) / static_cast<float>(count);
    const float length = glm::length(step);
    const MeshPtr span = Model([&](MeshBuilder& m) { look.span(m, color, length); });
    for (int n = 0; n < count; ++n) {
      const Vec3 from = line[i - 1] + step * static_cast<float>(n);
      const Vec3 middle = from + step / 2.0f;
      // Judged by the middle of the span, which is then left out whole. Other walls run on across
      // a path.
      const bool gap = forecourt && terrain.GroundAt(OnPlan(middle)).IsWay();
      // Needed only at the start of the line and after a gap. For a span, a gap and a span, this
      // gives four posts, one on each side of the gap and one at each end.
      if (!gap && !joined) b.Add(*post, {.at = from});
      joined = !gap;
      if (gap) continue;
      b.Add(*span, {.at = from, .turn = ToEuler(LookRotation(step))});
      b.Add(*post, {.at = from + step});
      // Other walls have their colliders in the stage already, while the shopkeeper's are kept
      // apart in the map's bounds, where they also cross the gaps.
      if (!forecourt) continue;
      // What shows stops everyone, which keeps the customers to their path.
      Object& fence = stage.AddChild("Fence", middle);
      fence.SetLocalRotation(LookRotation(step));
      // Centred 1 above the ground, so it reaches from height 0 to 2.
      fence.Add<BoxCollider>(Vec3(thickness, 2, length), kUp);
    }
  }
}

}  // namespace

float WallThickness(const StageTable& wall) {
  if (!wall.Has("look")) return kBareThickness;
  const WallLook& look = KindOf(kLooks, wall, "look");
  // Modelled at the look's own colour and pitch, since neither a wall's colour nor a span's length
  // changes how far it stands out sideways.
  const MeshPtr span = Model([&](MeshBuilder& m) { look.span(m, look.color, look.pitch); });
  return std::max(
      {kBareThickness, ThicknessOfPost(*PostOf(look, look.color)), ThicknessOfSpan(*span)});
}

void AddWallLooks(Object& stage, const StageTable& file, const Terrain& terrain) {
  MeshBuilder b;
  for (const StageTable& wall : file.Tables("wall")) {
    if (wall.Has("look")) AddLook(stage, b, wall, terrain);
  }
  AddPart(stage, "WallLooks", b.Build());
}

}  // namespace tide
