/*
 * Models the sea creatures, each in two degrees of detail, and hands out their shared meshes.
 * Every creature is a function that calls a Sculptor, whose methods add parts to a MeshBuilder and
 * simplify or leave out some of them when it is not fine. Swimming and Caught first set up the
 * builder, with waves or with a turn and a scale, and then pick the function by kind. A swimming
 * fish also gets a Wiggle, which sets where in the wave it starts.
 */
#include "content/models/fish.h"

#include "content/models/modelling.h"
#include "content/palette.h"
#include "engine/render/mesh_renderer.h"

namespace tide {
namespace {

using P = Palette;

constexpr float kWiggleSpeed = 8;

// Every creature is modelled 1.8 long, looking along +z. A caught one is seen small, and in
// hundreds, so it is the same shape with less to it.
class Sculptor {
 public:
  Sculptor(MeshBuilder& builder, bool fine) : b(builder), fine_(fine) {}

  // The outline runs from the tail to the nose, with z in place of y.
  void Body(const std::vector<LathePoint>& outline, Color color, const Vec2& girth = {1, 1}) {
    // kToBack turns the lathe's +y to +z. The scale applies before that turn, so girth.x sets the
    // width and girth.y the height: the crab's {1.35, 0.75} is broad and flat.
    b.Lathe(outline, color,
            {.turn = kToBack, .scale = {girth.x, 1, girth.y}, .sides = fine_ ? 8 : 5});
  }

  // The tail lies nearly level, or it could not be seen from above.
  void Tail(float z, float spread, float notch, Color color) {
    // The tips lie at z = -0.9 whatever `z` is. A positive notch pulls the middle forward into a
    // fork, as 0.22 puts it at -0.68 for the tuna; a negative one rounds the tail out, as -0.04
    // puts it at -0.94.
    b.Blade({{0, 0.04f, z + 0.14f},
             {-spread, 0.16f, -0.9f},
             {0, 0.06f, notch - 0.9f},
             {spread, 0.16f, -0.9f}},
            color);
  }

  void Fins(float x, float z, float length, Color color) {
    if (!fine_) return;
    b.Mirrored([&] {
      b.Blade({{x, 0.06f, z + 0.14f}, {x + length, 0.04f, z - 0.28f}, {x, 0.06f, z - 0.2f}}, color);
    });
  }

  void DorsalFin(float y, float height, Color color) {
    if (fine_)
      b.Blade({{0, y - 0.05f, 0.25f}, {0, y + height, -0.12f}, {0, y - 0.15f, -0.35f}}, color);
  }

  void Eyes(const Vec3& at, float radius = 0.15f) {
    b.Mirrored([&] {
      if (fine_) return BulgingEye(b, at, radius, {50, 40}, 5);
      // Two flat discs do for an eye here, tilted up and outwards, with the pupil 0.02 above the
      // white so that it is not hidden.
      b.Push({.at = at, .turn = {0, 0, -50}});
      b.Disc(radius * 1.1f, kWhite, {.at = {0, 0.08f, 0}, .sides = 5});
      b.Disc(radius * 0.65f, P::kInk, {.at = {0, 0.1f, 0}, .sides = 4}).Pop();
    });
  }

  // A pair of thin, pointed limbs: legs, whiskers or tentacles.
  void Feelers(const Vec3& root, const Vec3& tip, float width, Color color) {
    // The cross product is level and square to the limb, so the blade shows its breadth from
    // above. A limb must not point straight up, as that would leave a zero vector to normalise.
    const Vec3 across = Normalized(glm::cross(tip - root, kUp)) * width;
    b.Mirrored([&] { b.Blade({root - across, root + across, tip}, color); });
  }

  void Claws(const Vec3& at, float size, Color color) {
    b.Mirrored([&] {
      // The turn of -15 points the claw inwards, towards its twin.
      b.Push({.at = at, .turn = {0, -15, 0}, .scale = Vec3(size)});
      b.Ball({0.8f, 0.6f, 1}, color, {.sides = fine_ ? 5 : 4});
      b.Blade({{0, 0.2f, 0.2f}, {0.75f, 0.2f, 0.2f}, {0.45f, 0.2f, 1.7f}}, color);
      b.Blade({{0, 0.2f, 0.2f}, {-0.75f, 0.2f, 0.2f}, {-0.45f, 0.2f, 1.4f}}, color).Pop();
    });
  }

  bool Fine() const { return fine_; }

  MeshBuilder& b;

 private:
  bool fine_;
};

void Clownfish(Sculptor& s) {
  // A colour lasts until a later point names another: white from -0.2 to -0.04, orange to 0.28,
  // white to 0.44, then orange to the nose.
  s.Body({{0.06f, -0.55f},
          {0.31f, -0.2f, kWhite},
          {0.37f, -0.04f, P::kOrange},
          {0.4f, 0.28f, kWhite},
          {0.37f, 0.44f, P::kOrange},
          {0.24f, 0.74f},
          {0, 0.9f}},
         P::kOrange);
  s.Tail(-0.5f, 0.34f, -0.04f, P::kOrange);
  s.Fins(0.34f, 0.2f, 0.3f, P::kOrange);
  s.Eyes({0.18f, 0.22f, 0.6f});
}

void Mackerel(Sculptor& s) {
  constexpr Color kBack = Rgb(0x2F6FD6);
  s.Body({{0.05f, -0.6f},
          {0.25f, -0.2f, P::kInk},
          {0.28f, -0.08f, kBack},
          {0.31f, 0.16f, P::kInk},
          {0.31f, 0.27f, P::kSteel},
          {0.24f, 0.6f},
          {0, 0.92f}},
         kBack);
  s.Tail(-0.55f, 0.36f, 0.2f, kBack);
  s.Fins(0.27f, 0.25f, 0.26f, P::kSteel);
  s.Eyes({0.15f, 0.17f, 0.56f}, 0.13f);
}

void Salmon(Sculptor& s) {
  constexpr Color kFlank = Rgb(0xFF7A6B);
  constexpr Color kHead = Rgb(0x7FA86B);
  s.Body({{0.07f, -0.6f},
          {0.28f, -0.2f},
          {0.36f, 0.15f},
          {0.32f, 0.42f, kHead},
          {0.2f, 0.72f},
          {0, 0.95f}},
         kFlank, {1, 1.1f});
  s.Tail(-0.55f, 0.34f, 0.08f, kHead);
  s.Fins(0.3f, 0.2f, 0.28f, kHead);
  s.DorsalFin(0.38f, 0.22f, P::kCoral);
  s.Eyes({0.16f, 0.2f, 0.6f}, 0.13f);
}

void Catfish(Sculptor& s) {
  constexpr Color kSkin = Rgb(0x8F7FB0);
  s.Body({{0.06f, -0.6f}, {0.24f, -0.1f}, {0.38f, 0.4f}, {0.3f, 0.72f, P::kSand}, {0, 0.84f}},
         kSkin, {1.2f, 0.85f});
  s.Tail(-0.55f, 0.28f, -0.08f, kSkin);
  s.Fins(0.34f, 0.2f, 0.32f, P::kSlate);
  s.DorsalFin(0.28f, 0.24f, P::kSlate);
  s.Feelers({0.25f, 0.1f, 0.7f}, {0.85f, 0.16f, 0.5f}, 0.06f, P::kSand);
  if (s.Fine()) s.Feelers({0.2f, 0.08f, 0.72f}, {0.65f, 0.1f, 1}, 0.06f, P::kSand);
  s.Eyes({0.24f, 0.22f, 0.52f}, 0.13f);
}

void Pufferfish(Sculptor& s) {
  s.Body({{0, -0.52f},
          {0.42f, -0.28f},
          {0.56f, 0.15f},
          {0.42f, 0.56f},
          {0.14f, 0.74f, P::kCoral},
          {0, 0.84f}},
         P::kSun, {1, 0.9f});
  s.Tail(-0.5f, 0.26f, 0, P::kOrange);
  s.b.Polygon(StarOutline(s.Fine() ? 9 : 5, 0.76f, 0.42f), P::kOrange, {.at = {0, 0.1f, 0.12f}});
  if (s.Fine()) {
    // Each pair is degrees round from +z and degrees up, so {0, 80} tips a spike 10 degrees from
    // upright.
    for (const Vec2& where : {Vec2(0, 80), Vec2(120, 48), Vec2(-120, 48), Vec2(180, 42)}) {
      s.b.Push({.at = {0, 0, 0.1f}, .turn = {90 - where.y, where.x, 0}});
      s.b.Lathe({{0.1f, 0.42f}, {0, 0.72f}}, P::kOrange, {.sides = 3}).Pop();
    }
  }
  s.Eyes({0.26f, 0.32f, 0.48f}, 0.17f);
}

// It swims with its point first.
void Squid(Sculptor& s) {
  constexpr Color kPale = Rgb(0xFFD9E2);
  s.Body({{0, -0.4f}, {0.28f, -0.25f}, {0.25f, 0, P::kPink}, {0.32f, 0.1f}, {0, 0.92f}}, kPale);
  s.b.Blade({{0, 0.08f, 0.95f}, {-0.5f, 0.08f, 0.45f}, {0, 0.08f, 0.25f}, {0.5f, 0.08f, 0.45f}},
            kPale);
  s.Feelers({0.06f, 0.08f, -0.25f}, {0.12f, 0.08f, -1}, 0.1f, P::kPink);
  s.Feelers({0.16f, 0.06f, -0.2f}, {0.42f, 0.08f, -0.88f}, 0.1f, kPale);
  s.Eyes({0.19f, 0.17f, -0.14f});
}

void Crab(Sculptor& s) {
  s.Body({{0, -0.5f}, {0.36f, -0.28f}, {0.42f, 0.1f}, {0, 0.4f}}, P::kCoral, {1.35f, 0.75f});
  // The legs fan backwards and shorten: their tips lie at x 0.92, 0.84 and 0.78, and at z 0, -0.4
  // and -0.72.
  for (const float z : {0.0f, -0.2f, -0.36f}) {
    s.Feelers({0.35f, 0.1f, z}, {0.92f + z * 0.4f, 0.04f, z * 2}, 0.1f, P::kOrange);
  }
  s.Claws({0.48f, 0.1f, 0.44f}, 0.27f, P::kCoral);
  s.Eyes({0.17f, 0.3f, 0.2f});
}

void Lobster(Sculptor& s) {
  constexpr Color kShell = Rgb(0xE03A30);
  s.Body({{0.12f, -0.62f},
          {0.19f, -0.38f, P::kOrange},
          {0.22f, -0.2f, kShell},
          {0.28f, 0.15f},
          {0, 0.6f}},
         kShell);
  s.Tail(-0.55f, 0.3f, -0.06f, P::kOrange);
  if (s.Fine()) {
    for (const float z : {0.1f, -0.1f}) {
      s.Feelers({0.2f, 0.08f, z}, {0.6f, 0.04f, z - 0.2f}, 0.07f, P::kOrange);
    }
  }
  s.Claws({0.36f, 0.1f, 0.52f}, 0.26f, kShell);
  s.Eyes({0.12f, 0.2f, 0.36f}, 0.12f);
}

void Tuna(Sculptor& s) {
  constexpr Color kBack = Rgb(0x2B4A9E);
  s.Body({{0.06f, -0.62f},
          {0.33f, -0.2f},
          {0.44f, 0.18f},
          {0.39f, 0.44f, P::kSteel},
          {0.25f, 0.72f},
          {0, 0.95f}},
         kBack);
  s.Tail(-0.58f, 0.48f, 0.22f, P::kSun);
  s.Fins(0.38f, 0.2f, 0.38f, P::kSun);
  s.DorsalFin(0.42f, 0.32f, P::kSun);
  s.Eyes({0.19f, 0.23f, 0.6f}, 0.14f);
}

// Indexed by `kind`, so a new creature has to raise kFishKinds and take the same place here as in
// kRecipes.
constexpr void (*kCreatures[kFishKinds])(Sculptor&) = {
    Clownfish, Mackerel, Salmon, Catfish, Pufferfish, Squid, Crab, Lobster, Tuna};

void Swimming(MeshBuilder& b, int kind) {
  b.Push({.at = {0, 0.1f, 0}}).Waves([](const Vec3& at) {
    // `aft` runs from 0 at the nose to 1 at the tail. Squared, it keeps the front nearly still:
    // the sway is 0.03 at the nose, 0.07 in the middle and 0.2 at the tail.
    const float aft = (0.9f - at.z) / 1.8f;
    return Wave{kRight * (0.03f + 0.17f * aft * aft), at.z * 2.2f};
  });
  b.Shadows(Shadow::kOnly).Ball({0.42f, 0.35f, 0.8f}, kWhite, {.sides = 8}).Shadows(Shadow::kNone);
  Sculptor sculptor(b, true);
  kCreatures[kind](sculptor);
}

void Caught(MeshBuilder& b, int kind) {
  ShadowOfBox(b, {1.1f, 0.4f, 0.5f}, {0, 0.2f, 0});
  // The turn lays the nose towards -x, and a length of 1.8 times 0.78 gives 1.4.
  b.Push({.at = {0, 0.22f, 0}, .turn = {0, -90, 0}, .scale = {0.82f, 0.7f, 0.78f}});
  Sculptor sculptor(b, false);
  kCreatures[kind](sculptor);
}

// Starts its wiggle by where it first swims, so that a shoal is not in step.
class Wiggle : public Component {
  // Waits for the first frame, so that the fish can still be placed after it is built. A step of 1
  // in x shifts the phase by 1.7, and one in z by 2.9.
  void OnFirstFrame() override {
    Owner().Get<MeshRenderer>().wave_phase = glm::dot(Owner().Position(), Vec3(1.7f, 0, 2.9f));
  }
};

}  // namespace

void BuildSwimmingFish(Object& fish, int kind) {
  static const auto meshes = ModelEach(kFishKinds, Swimming);
  // Speed and phase are set on the renderer, so all fish of a kind can share one mesh. at() throws
  // for a kind outside 0 to 8.
  fish.Add<MeshRenderer>(meshes.at(kind)).wave_speed = kWiggleSpeed;
  fish.Add<Wiggle>();
}

MeshPtr CaughtFishMesh(int kind) {
  static const auto meshes = ModelEach(kFishKinds, Caught);
  return meshes.at(kind);
}

}  // namespace tide
