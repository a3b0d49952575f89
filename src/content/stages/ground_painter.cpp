/*
 * Builds the mesh of one ground as a stack of flat layers. Paint picks a kind and an edge from its
 * two tables, settles the three colours, lays the fill, and then runs one step for the pattern and
 * one for the edge. Most pattern steps go through Scatter or Lay, and the edge steps through Rim,
 * Band or Foam. Height gives each layer of each ground a level of its own, so depth rather than
 * the order of painting decides what shows. The steps read the colours, so they may run only after
 * Paint has set them.
 */
#include "content/stages/ground_painter.h"

#include "content/palette.h"

namespace tide {
namespace {

using P = Palette;

// All grounds share the height below the floor markings.
constexpr float kTopOfGround = 0.05f;
// The ground is flat; a strip that hangs this far down the screen reads as a drop.
const Vec2 kDrop{0, -1.1f};
constexpr float kDashPitch = 3.6f;

}  // namespace

// A row of the look table in Paint. A null `pattern` leaves the fill bare.
struct GroundPainter::Kind {
  std::string_view name;
  Color color;
  Color detail;
  Step pattern;
  bool glows = false;
};

struct GroundPainter::Edge {
  std::string_view name;
  Color trim;
  Step paint;
};

// Rows of slabs.
struct GroundPainter::Courses {
  Vec2 size;
  // Each row is shifted from the last by this share of a slab.
  float stagger;
  float joint;
  // Chequered slabs lie on every other place; the others vary in shade.
  bool chequered = false;
};

// The painter keeps references into the terrain, which must outlive it. The index also seeds the
// random draws, so each ground has a sequence of its own.
GroundPainter::GroundPainter(const Terrain& terrain, int index)
    : terrain_(terrain), ground_(terrain.Grounds()[index]), index_(index), random_(index) {}

MeshPtr GroundPainter::Paint() {
  using G = GroundPainter;
  // "like" can borrow the look of another kind, while Scatter still tests the terrain against the
  // ground's real kind.
  static const Kind kKinds[] = {{"sea", P::kSea, Rgb(0xBFF3FF), &G::Glints},
                                {"shallows", P::kShallows, Rgb(0xE3FFFF), &G::Glints},
                                {"lava", Rgb(0xFF6A1F), Rgb(0xFFC933), &G::Crust, true},
                                {"sand", P::kSand, Rgb(0xEDD08C), &G::Grains},
                                {"snow", Rgb(0xF7FBFF), Rgb(0xDFECFB), &G::Grains},
                                {"grass", P::kGrass, Rgb(0x74C653), &G::Tufts},
                                {"leaves", Rgb(0xD9BE55), Rgb(0xF0772E), &G::Litter},
                                {"ice", Rgb(0xCDEEFB), Rgb(0xF4FDFF), &G::Cracks},
                                {"rock", Rgb(0x5A5068), Rgb(0x463D54), &G::Cracks},
                                {"planks", Rgb(0xBF8650), P::kDeck, &G::Planks},
                                {"tiles", P::kTiles, Rgb(0xFAE6C5), &G::Tiles},
                                {"paving", Rgb(0xB4BCCB), Rgb(0xD3D9E3), &G::Paving},
                                {"path", Rgb(0xDCCBB0), Rgb(0xF3EAD8), &G::Paving},
                                {"road", Rgb(0x7580A0), P::kTiles, &G::Dashes},
                                {"plain", P::kCoral, kWhite, nullptr}};
  static const Edge kEdges[] = {{"none", kWhite, nullptr},      {"surf", kWhite, &G::Surf},
                                {"bank", P::kSand, &G::Bank},   {"fade", kWhite, &G::Fade},
                                {"kerb", kWhite, &G::Kerb},     {"quay", P::kBrown, &G::Quay},
                                {"basin", P::kSlate, &G::Basin}};
  const StageTable& entry = ground_.entry;
  const Kind& kind = KindOf(kKinds, entry, "like", ground_.kind);
  const Edge& edge = KindOf(kEdges, entry, "edge", "none");
  // The entry's own colours win over those of the tables. All three must be set before the steps
  // below run.
  color_ = entry.Paint("color", kind.color);
  detail_ = entry.Paint("detail", kind.detail);
  trim_ = entry.Paint("trim", edge.trim);

  b_.Glow(kind.glows).Polygon(ground_.outline, color_, {.at = kUp * Height(kFill)});
  for (const Step step : {kind.pattern, edge.paint}) {
    if (step) (this->*step)();
  }
  return b_.Build();
}

// --- Patterns

void GroundPainter::Glints() {
  // The second number is the clear radius that Scatter demands round each mark, so that marks keep
  // off the borders.
  Scatter(3.4f, 0.8f, [&] { b_.Glint({random_.Float(0.8f, 2.2f), 0.2f}, detail_); });
}

void GroundPainter::Grains() {
  Scatter(3.6f, 0.6f, [&] {
    // Turning first puts the small disc, 0.6 to the right, on a random side of the large one. This
    // Push nests in the one by Scatter and needs its own Pop.
    b_.Push({.turn = kUp * random_.Float(0, 360)});
    b_.Disc(0.2f, detail_, {.sides = 6}).Disc(0.12f, detail_, {.at = kRight * 0.6f, .sides = 5});
    b_.Pop();
  });
}

void GroundPainter::Tufts() {
  Scatter(3, 0.6f, [&] {
    // Three blades, with tips at x = -0.42, 0 and 0.42 and notches at x = -0.1 and 0.1. They are
    // not turned, so every tuft points the same way.
    b_.Polygon({{-0.2f, 0},
                {0.2f, 0},
                {0.42f, 0.5f},
                {0.1f, 0.25f},
                {0, 0.75f},
                {-0.1f, 0.25f},
                {-0.42f, 0.5f}},
               detail_);
  });
}

void GroundPainter::Litter() {
  Scatter(2.2f, 0.4f, [&] {
    // Each leaf goes 0.4 of the way from the detail colour to one of two others, so a single
    // detail colour gives two tints.
    const Color color = Lerp(detail_, random_.Chance(0.5f) ? P::kSun : P::kCoral, 0.4f);
    b_.Polygon({{-0.36f, 0}, {-0.05f, -0.2f}, {0.36f, 0}, {-0.05f, 0.2f}}, color,
               {.turn = kUp * random_.Float(0, 360)});
  });
}

void GroundPainter::Cracks() {
  Scatter(4.5f, 1.3f, [&] {
    // The pointed ends lie about 1.3 from the middle, which is the radius that Scatter checks
    // above.
    b_.Polygon(
        {{-1.3f, 0}, {-0.3f, 0.2f}, {0.3f, -0.35f}, {1.3f, 0.1f}, {0.33f, -0.13f}, {-0.27f, 0.42f}},
        detail_, {.turn = kUp * random_.Float(0, 180)});
  });
}

void GroundPainter::Crust() {
  Scatter(1.7f, 0.6f, [&] {
    // One phase is drawn for each disc and shared by all of its vertices, while different discs
    // fall out of step. It is captured by value.
    const float phase = random_.Float(0, 2 * kPi);
    b_.Waves([=](const Vec3& position) { return Wave{position * 0.5f, phase}; });
    b_.Disc(random_.Float(0.2f, 0.45f), detail_, {.sides = 8});
  });
}

// A shift of 0.37 gives rows that start at 0, 0.37, 0.74 and 0.11 of a plank, so the ends don't
// line up in a short cycle.
void GroundPainter::Planks() { Lay({{7, 1.2f}, 0.37f, 0.09f}); }

// With no shift and no joint the squares meet at their corners. The places left out show the fill.
void GroundPainter::Tiles() { Lay({Vec2(2.2f), 0, 0, true}); }

void GroundPainter::Paving() { Lay({{2.6f, 1.7f}, 0.5f, 0.14f}); }

void GroundPainter::Dashes() {
  const std::vector<Vec3> line = ground_.entry.Points("line", 2);
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Vec3 turn = ToEuler(LookRotation(line[i] - line[i - 1]));
    const float length = Distance(line[i - 1], line[i]);
    // Each stretch of the line starts afresh. One of length 10 gets dashes at 3.6 and 7.2, since
    // 10.8 is past the limit of 8.2; one of 5.4 or less gets none.
    for (float along = kDashPitch; along < length - kDashPitch / 2; along += kDashPitch) {
      const Vec3 at = MoveTowards(line[i - 1], line[i], along) + kUp * Height(kPattern);
      b_.Quad({0.26f, kDashPitch / 2}, detail_, {.at = at, .turn = turn});
    }
  }
}

// --- Edges

void GroundPainter::Surf() {
  // A darker margin just inside the outline, above the fill.
  Rim(-0.9f, 0, color_ * Color{0.95f, 0.92f, 0.86f}, kTrim);
  // This foam starts 0.4 inside the outline but lies below the fill, which hides that part. The
  // overlap keeps a gap from opening at the shore when the foam washes outwards.
  Foam(ground_.outline, -0.4f, 0.55f, trim_, kUnder);
  Foam(ground_.outline, 1.25f, 1.42f, trim_, kUnder);
}

void GroundPainter::Bank() {
  Rim(0, 0.8f, trim_, kUnder);
  Rim(-0.35f, 0, detail_, kTrim);
}

void GroundPainter::Fade() {
  // The same colour at both ends, with only the alpha falling to 0, so the ground melts into
  // whatever lies beneath it.
  Band(ground_.outline, Grown(ground_.outline, 2.5f), color_, color_.WithAlpha(0), kUnder);
}

// It starts slightly inside the outline so that no seam shows between fill and kerb.
void GroundPainter::Kerb() { Rim(-0.05f, 0.35f, trim_, kTrim); }

void GroundPainter::Quay() {
  // Moving the outline keeps its number of corners, which Band needs to pair them up.
  const Outline foot = Moved(ground_.outline, kDrop);
  Rim(-0.45f, 0, Lerp(trim_, detail_, 0.6f), kTrim);
  Band(ground_.outline, foot, trim_, trim_.Shaded(0.8f), kFill);
  Foam(foot, -0.4f, 0.3f, Lerp(P::kShallows, kWhite, 0.7f), kUnder);
}

void GroundPainter::Basin() {
  Rim(0, 0.5f, Lerp(trim_, kWhite, 0.6f), kTrim);
  // Here the moved outline is the inner one, so the wall shows along the far side, inside the
  // ground. It lies above the fill, which would otherwise cover it.
  Band(Moved(ground_.outline, kDrop * 0.7f), ground_.outline, trim_.Shaded(0.8f), trim_, kPattern);
}

// --- Means

void GroundPainter::Scatter(float spacing, float radius, const std::function<void()>& mark) {
  for (const Vec2& point :
       Sprinkle(ground_.bounds.Intersection(terrain_.Sight()), spacing, random_)) {
    // Grounds are compared by address, so where two of the same kind overlap, only the one that
    // GroundAt returns gets a mark.
    if (!terrain_.InSight(point) || &terrain_.GroundAt(point) != &ground_) continue;
    if (!terrain_.IsAll(ground_.kind, point, radius)) continue;
    b_.Push({.at = AtHeight(point, Height(kPattern))});
    mark();
    b_.Pop();
  }
}

void GroundPainter::Lay(const Courses& courses) {
  const Vec3 turn = kUp * ground_.entry.Number("turn", 0);
  Outline field;
  for (const Vec2& corner : Clipped(ground_.outline, terrain_.Sight())) {
    // The field is turned back by `turn` so that the slabs can be cut along the axes; the Push
    // below turns the result forward again. Clipping to the sight comes first, in the stage's own
    // directions.
    field.push_back(OnPlan(FromEuler(-turn) * AtHeight(corner)));
  }
  // BoundsOf needs at least one corner.
  if (field.empty()) return;

  const Vec2 size = courses.size * ground_.entry.Number("size", 1);
  const Rect bounds = BoundsOf(field);
  b_.Push({.at = kUp * Height(kPattern), .turn = turn});
  for (int row = 0; row * size.y < bounds.Size().y; ++row) {
    // Each row starts up to one slab to the left of the field, so its shift leaves no gap there.
    // With a stagger of 0.37, row 3 takes the fraction of 1.11 and starts 0.11 of a slab early.
    const Vec2 start = bounds.min + Vec2(-std::fmod(row * courses.stagger, 1.0f), row) * size;
    const Outline strip = Clipped(field, {start, {bounds.max.x, start.y + size.y}});
    for (int column = 0; start.x + column * size.x < bounds.max.x; ++column) {
      if (courses.chequered && (row + column) % 2) continue;
      const Vec2 corner = start + Vec2(column * size.x, 0);
      // The joint comes off the right and far sides of a slab only, and "size" does not scale it.
      // The fill shows through.
      const Outline slab = Clipped(strip, {corner, corner + size - courses.joint});
      const float shade = courses.chequered ? 1 : random_.Float(0.955f, 1.03f);
      // Clipping at a slanted border can leave nothing, or too few corners for a face.
      if (slab.size() > 2) b_.Polygon(slab, detail_.Shaded(shade));
    }
  }
  b_.Pop();
}

void GroundPainter::Band(const Outline& inner, const Outline& outer, Color inside, Color outside,
                         Layer layer) {
  MeshChunk band;
  const std::uint32_t count = inner.size();
  for (std::uint32_t i = 0; i < count; ++i) {
    // Corners go in as pairs, inner at 2i and outer at 2i + 1. The last pair joins the first
    // again: with 4 corners, i = 3 links vertices 6 and 7 to 0 and 1.
    band.vertices.push_back({AtHeight(inner[i], Height(layer)), kUp, inside});
    band.vertices.push_back({AtHeight(outer[i], Height(layer)), kUp, outside});
    const std::uint32_t here = 2 * i;
    const std::uint32_t next = 2 * ((i + 1) % count);
    band.indices.insert(band.indices.end(), {here, next, next + 1, here, next + 1, here + 1});
  }
  b_.Add(Mesh({band}));
}

void GroundPainter::Rim(float from, float to, Color color, Layer layer) {
  Band(Grown(ground_.outline, from), Grown(ground_.outline, to), color, color, layer);
}

void GroundPainter::Foam(const Outline& shore, float from, float to, Color color, Layer layer) {
  b_.Push().Waves([to](const Vec3& position) {
    // The phase changes along the shore, so the wash travels instead of moving all at once. Taking
    // off `to` sets the two foams of Surf apart.
    return Wave{Vec3(0.12f, 0, 0.22f), 0.3f * position.x + 0.2f * position.z - to};
  });
  Band(Grown(shore, from), Grown(shore, to), color, color, layer);
  b_.Pop();
}

float GroundPainter::Height(Layer layer) const {
  const int layers = kLayers * static_cast<int>(terrain_.Grounds().size());
  // With three grounds there are 12 levels, so the fill of ground 1 lies at 0.05 * 5 / 12, about
  // 0.021. Multiplying by the float first keeps this from being a whole-number division.
  return kTopOfGround * (kLayers * index_ + layer) / layers;
}

}  // namespace tide
