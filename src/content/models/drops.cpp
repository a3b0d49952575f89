/*
 * Builds a prize that hovers over a glowing halo. BuildDropLook hangs a "look" child under the
 * drop, puts the halo and the prize in it, and adds a looping clip that moves both by name.
 * AddPrize picks the model: things use meshes built once and shared, while people are figures
 * built for each drop. The modellers draw through nested pushes, so a shape sits in the frame of
 * the pushes still open before it.
 */
#include "content/models/drops.h"

#include "content/models/attire.h"
#include "content/models/effects.h"
#include "content/models/figures.h"
#include "content/models/items.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace tide {
namespace {

using P = Palette;

constexpr float kHoverHeight = 0.55f;
// A full bob, up and back. Hover reaches its far pose at half of this, after 1 second.
constexpr float kBobSeconds = 2;

void Halo(MeshBuilder& b) {
  b.Glow().Disc(1.15f, P::kSun.WithAlpha(0.45f), {.at = {0, 0.1f, 0}, .sides = 24});
  b.Ring(1.12f, 1.3f, kWhite, {.at = {0, 0.11f, 0}, .sides = 24});
  b.Lathe({{1.2f, 0.1f}, {1.3f, 0.8f}}, P::kSun.WithAlpha(0.6f),
          {.sides = 24, .top = P::kSun.WithAlpha(0)});
}

void Boot(MeshBuilder& b) {
  // The inner push acts first: it takes the toes from +z to +x, and the outer one then tilts and
  // enlarges the boot seen from its side.
  b.Push({.at = {-0.1f, 0.3f, 0}, .turn = {28, 0, 10}, .scale = Vec3(2.2f)})
      .Push({.turn = {0, 90, 0}});
  attire::WingedBoot(b);
}

void Glove(MeshBuilder& b) {
  attire::PowerGlove(b.Push({.turn = {-25, 180, 10}, .scale = Vec3(2.6f)}));
}

void Cash(MeshBuilder& b) {
  b.Push({.at = {0, 0.3f, 0}, .turn = {0, 70, 0}, .scale = Vec3(1.6f)});
  // Rows of 3, 2 and 1. Taking off (2 - layer) / 2.0f centres a row: the middle one lands at x =
  // -0.25 and 0.25, over the gaps below. An integer 2 would lose that half step.
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 3 - layer; ++i) {
      b.Add(*MoneyMesh(),
            {.at = {(i - (2 - layer) / 2.0f) * 0.5f, layer * 0.24f, 0}, .scale = {0.9f, 1.2f, 1}});
    }
  }
}

// Leaves `b` on the coin's face.
void Coin(MeshBuilder& b, Color rim, Color face) {
  b.Push({.at = kUp, .turn = {-62, 0, 0}});
  b.Lathe({{0, -0.15f}, {1, -0.15f}, {1, 0.15f}, {0.82f, 0.15f, face}, {0.78f, 0.08f}, {0, 0.08f}},
          rim, {.sides = 20});
  // At 0.12 the artwork lies over the sunken face at 0.08 yet below the rim at 0.15. This push
  // stays open for the caller's shapes.
  b.Push({.at = {0, 0.12f, 0}}).Shadows(Shadow::kNone).Glow();
}

void Doubler(MeshBuilder& b) {
  Coin(b, P::kSun, P::kOrange);
  for (const float turn : {45.0f, -45.0f}) {
    b.Quad({0.6f, 0.16f}, kWhite, {.at = {-0.36f, 0, -0.1f}, .turn = {0, turn, 0}});
  }
  b.Polygon({{0, 0.22f},
             {0.06f, 0.4f},
             {0.28f, 0.48f},
             {0.5f, 0.4f},
             {0.58f, 0.2f},
             {0.5f, 0},
             {0.26f, -0.24f},
             {0.58f, -0.24f},
             {0.58f, -0.42f},
             {0, -0.42f},
             {0, -0.24f},
             {0.35f, 0.1f},
             {0.38f, 0.22f},
             {0.28f, 0.3f},
             {0.18f, 0.2f}},
            kWhite);
}

// A scallop on a purple coin.
void Token(MeshBuilder& b) {
  Coin(b, P::kPurple, Rgb(0x7A4BD6));
  b.Push({.at = {0, 0, -0.42f}}).Quad({0.5f, 0.18f}, Rgb(0xE08BB8), {.at = {0, -0.01f, 0}});
  for (int rib = -2; rib <= 2; ++rib) {
    // The outer ribs shrink with the square of their number, to 0.97 and 0.88, which rounds the
    // fan's edge.
    b.Polygon({{0, 0}, {0.16f, 0.78f}, {0, 0.92f}, {-0.16f, 0.78f}},
              rib % 2 ? Rgb(0xFFC2DE) : Rgb(0xFFE3F0),
              {.turn = {0, rib * 22.0f, 0}, .scale = Vec3(1 - 0.03f * rib * rib)});
  }
}

// The modeller is a template argument so that each one gets a static mesh of its own; as a plain
// parameter they would all share the first mesh built.
template <void (*kModeller)(MeshBuilder&)>
void AddShared(Object& parent, std::string name) {
  static const MeshPtr mesh = Model(kModeller);
  AddPart(parent, std::move(name), mesh);
}

void AddGreeter(Object& prize, Role role) {
  Object& model = prize.AddChild("model", {0, -0.3f, 0});
  model.SetLocalEuler({0, 180, 0});
  model.SetLocalScale(Vec3(0.88f));
  BuildFigure(model, role);
  // The animator comes with the figure, so BuildFigure has to run first.
  model.Get<Animator>().Play("STATE_SKIN0");
}

void AddPrize(Object& prize, DropLook look) {
  switch (look) {
    case DropLook::kSpeed:
      return AddShared<Boot>(prize, "model");
    case DropLook::kCapacity:
      return AddShared<Glove>(prize, "model");
    case DropLook::kMoney:
      return AddShared<Cash>(prize, "model");
    case DropLook::kWorker:
      return AddGreeter(prize, Role::kWorker);
    case DropLook::kStaff:
      return AddGreeter(prize, Role::kStaff);
    case DropLook::kRichMan:
      return AddGreeter(prize, Role::kRichMan);
    case DropLook::kX2:
      return AddShared<Doubler>(prize, "model");
    case DropLook::kToken:
      return AddShared<Token>(prize, "model");
  }
}

Clip Hover() {
  const auto there_and_back = [](const Vec3& from, const Vec3& to) {
    // The first and last keys are equal, so the loop closes without a jump.
    return Keys<Vec3>{{0, from}, {kBobSeconds / 2, to}, {kBobSeconds, from}};
  };
  return Clip::Loop(kBobSeconds)
      .Offset("prize", there_and_back(Vec3(0), kUp * 0.25f))
      .Turn("prize", there_and_back(kUp * -18.0f, kUp * 18.0f))
      .Stretch("halo", there_and_back(Vec3(1), {0.92f, 1.3f, 0.92f}));
}

}  // namespace

void BuildDropLook(Object& drop, DropLook look) {
  // A child of its own, which leaves `drop` free to play other clips.
  Object& show = drop.AddChild("look");
  // Hover addresses "halo" and "prize" by these names, so rename them in both places.
  AddShared<Halo>(show, "halo");
  AddPrize(show.AddChild("prize", kUp * kHoverHeight), look);
  AddSparkles(show);
  show.Add<ClipPlayer>().AddAutoplay("hover", Hover());
}

}  // namespace tide
