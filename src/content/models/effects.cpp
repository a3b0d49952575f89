/*
 * Sets up the particle effects of the game as lists of emitters handed to a ParticleSystem. Small
 * white meshes, mostly kept in function statics so that they are built once, are tinted by an
 * emitter's colours and sized by its ranges. Each Add function puts its system on the object and
 * returns it, so the caller can play or stop it. The fountain and the sparkles set play_on_enable
 * instead, and the smoke trail is driven by a second component that watches how its object moves.
 */
#include "content/models/effects.h"

#include "content/models/modelling.h"
#include "content/palette.h"

namespace tide {
namespace {

using P = Palette;

const std::vector<Color> kRainbow{P::kCoral, P::kOrange, P::kSun, P::kMoney,
                                  P::kSea,   P::kPurple, P::kPink};

// The particles are white, and about 1 across.

MeshPtr Puff() {
  // Built on the first call and shared from then on, as are the other meshes held in a static
  // here. The darker underside gives the ball some volume although it glows.
  static const MeshPtr mesh = Model(
      [](MeshBuilder& b) { b.Glow().Ball(0.5f, Rgb(0xC9D4EE), {.sides = 8, .top = kWhite}); });
  return mesh;
}

MeshPtr Blob() {
  static const MeshPtr mesh =
      Model([](MeshBuilder& b) { b.Glow().Disc(0.5f, kWhite, {.turn = kToCamera, .sides = 8}); });
  return mesh;
}

MeshPtr Ripple() {
  static const MeshPtr mesh =
      Model([](MeshBuilder& b) { b.Glow().Ring(0.42f, 0.5f, kWhite, {.sides = 20}); });
  return mesh;
}

// Builds a new mesh on each call, unlike its neighbours, because the shape depends on the
// arguments. Callers keep the result in a static of their own.
MeshPtr Star(int points, float waist) {
  return Model([&](MeshBuilder& b) {
    b.Glow().Polygon(StarOutline(points, 0.5f, waist), kWhite, {.turn = kToCamera});
  });
}

MeshPtr Twinkle() {
  static const MeshPtr mesh = Star(4, 0.15f);
  return mesh;
}

MeshPtr Scrap() {
  static const MeshPtr mesh = Model([](MeshBuilder& b) {
    b.Glow().Blade({{-0.5f, 0, -0.3f}, {0.5f, 0, -0.3f}, {0.5f, 0, 0.3f}, {-0.5f, 0, 0.3f}},
                   kWhite);
  });
  return mesh;
}

MeshPtr Column() {
  static const MeshPtr mesh = Model([](MeshBuilder& b) {
    // An open tube that fades out towards its top. At the size of 2.3 used for levelling up it is
    // 2.3 across and 1.6 * 2.3 = 3.7 tall before birth and death stretch it.
    b.Glow().Lathe({{0.5f, 0}, {0.5f, 1.6f}}, kWhite.WithAlpha(0.95f),
                   {.sides = 16, .top = kWhite.WithAlpha(0)});
  });
  return mesh;
}

MeshPtr LetterZ() {
  static const MeshPtr mesh = Model([](MeshBuilder& b) {
    // The last five points are the first five negated, since a Z looks the same after half a turn.
    // Change a corner and its partner together.
    const std::vector<Vec2> outline{{-0.4f, 0.5f},  {0.4f, 0.5f},  {0.4f, 0.28f},  {-0.06f, -0.26f},
                                    {0.4f, -0.26f}, {0.4f, -0.5f}, {-0.4f, -0.5f}, {-0.4f, -0.28f},
                                    {0.06f, 0.26f}, {-0.4f, 0.26f}};
    b.Glow().Push({.turn = kToCamera}).Polygon(outline, kWhite);
    // The dark copy is larger and lies 0.03 behind the white letter, shifted right and down, so it
    // shows as an outline with a drop shadow. It relies on the push above still being open.
    b.Polygon(outline, P::kInk, {.at = {0.06f, -0.03f, -0.06f}, .scale = Vec3(1.15f)});
  });
  return mesh;
}

// A ring that spreads over the ground to `size` across.
Emitter Shock(float size, float seconds, Color color) {
  // The ripple mesh is 1 across, and 0.8 * 1.25 = 1, so the ring ends exactly at `size`. With a
  // size of 2.6 it starts at 0.42, passes 2.08 halfway through its life and dies at 2.6. Change
  // the 0.8 and the death scale together.
  return {.mesh = Ripple(),
          .colors = {color},
          .burst = 1,
          .lifetime = {seconds},
          .offset = {0, 0.12f, 0},
          .size = {size * 0.8f},
          .birth = Vec3(0.2f),
          .peak = 0.5f,
          .death = Vec3(1.25f),
          .fades = true};
}

ParticleSystem& AddEffect(Object& object, std::vector<Emitter> emitters) {
  return object.Add<ParticleSystem>(std::move(emitters));
}

// Lets an effect emit only while its object moves.
class EmitWhileMoving : public Component {
 public:
  // Keeps only a reference, so the effect must live as long as this component. AddSmokeTrail puts
  // both on the same object.
  explicit EmitWhileMoving(ParticleSystem& effect) : effect_(effect) {}

 private:
  // In units per second, so that the test does not depend on the frame rate.
  static constexpr float kSlowestSpeed = 1;

  // Starts afresh from the present position; otherwise a move made while the object was disabled
  // would count as one huge step and raise a puff.
  void OnEnable() override { last_position_ = Owner().Position(); }

  void OnLateFrame() override {
    // The exchange stores the new position and hands back the old one, so the difference is the
    // way covered since the last late frame.
    const Vec3 step = Owner().Position() - std::exchange(last_position_, Owner().Position());
    // At 60 frames a second a step must exceed 1/60, about 0.017. The strict comparison also means
    // that a frame of no length and no movement counts as standing still.
    if (glm::length(Flat(step)) > kSlowestSpeed * DeltaTime()) {
      // Called on every moving frame, not just on the first, so this depends on Play leaving a
      // running effect alone.
      effect_.Play();
    } else {
      effect_.Stop();
    }
  }

  ParticleSystem& effect_;
  Vec3 last_position_{0};
};

}  // namespace

// Three bursts at once: 14 puffs thrown out almost flat to hide the foot, 6 larger ones driven
// upwards to hide the middle, and 8 stars that shoot out of the cloud. The strong drag stops the
// puffs soon after they spread, and the negative gravity lets the low ones rise.
ParticleSystem& AddSmokePuff(Object& object) {
  return AddEffect(object, {{.mesh = Puff(),
                             .burst = 14,
                             .lifetime = {0.5f, 0.8f},
                             .offset = {0, 0.5f, 0},
                             .radius = {0.7f, 1.4f},
                             .angle = {70, 90},
                             .speed = {3, 5},
                             .gravity = -2,
                             .drag = 5,
                             .size = {1.3f, 2},
                             .birth = Vec3(0.4f)},
                            {.mesh = Puff(),
                             .burst = 6,
                             .lifetime = {0.4f, 0.7f},
                             .offset = kUp,
                             .radius = {0, 1},
                             .angle = {0, 40},
                             .speed = {3, 7},
                             .drag = 4,
                             .size = {1.6f, 2.3f},
                             .birth = Vec3(0.5f)},
                            {.mesh = Twinkle(),
                             .colors = {P::kSun},
                             .burst = 8,
                             .lifetime = {0.6f, 0.9f},
                             .offset = kUp,
                             .radius = {1},
                             .angle = {20, 60},
                             .speed = {8, 12},
                             .gravity = 10,
                             .drag = 2,
                             .size = {0.7f, 1.1f}}});
}

// The drops live about as long as their flight: at speed 5 against gravity 24 one is back at its
// starting height after roughly 2 * 5 / 24 = 0.42 seconds, and at speed 8 after 0.67. Raise the
// speed or lower the gravity and they vanish in mid-air unless they also live longer.
ParticleSystem& AddWaterSplash(Object& object) {
  return AddEffect(object, {Shock(2.6f, 0.55f, kWhite),
                            {.mesh = Blob(),
                             .colors = {kWhite, P::kGlass},
                             .burst = 12,
                             .lifetime = {0.4f, 0.6f},
                             .radius = {0.2f, 0.5f},
                             .angle = {8, 32},
                             .speed = {5, 8},
                             .gravity = 24,
                             .size = {0.22f, 0.42f},
                             .birth = Vec3(0.7f),
                             .death = Vec3(0.3f)}});
}

// The column starts with no height and shoots up, then thins out while it stretches further.
// Column and twinkles follow the object, so they stay around a figure that walks on. The twinkles
// come for 0.7 seconds at 26 a second, about 18 in total.
ParticleSystem& AddLevelUpCylinder(Object& object) {
  return AddEffect(object, {Shock(4, 0.6f, P::kSun),
                            {.mesh = Column(),
                             .colors = {P::kSun},
                             .burst = 1,
                             .lifetime = {1.1f},
                             .follows = true,
                             .size = {2.3f},
                             .birth = {1, 0, 1},
                             .peak = 0.45f,
                             .death = {0.7f, 1.4f, 0.7f},
                             .fades = true},
                            {.mesh = Twinkle(),
                             .colors = {kWhite, P::kSun},
                             .rate = 26,
                             .duration = 0.7f,
                             .lifetime = {0.6f, 0.8f},
                             .radius = {0.9f, 1.2f},
                             .speed = {3.5f, 6},
                             .follows = true,
                             .size = {0.5f, 0.8f}}});
}

ParticleSystem& AddSleepingZzz(Object& object) {
  return AddEffect(object, {{.mesh = LetterZ(),
                             .rate = 1.5f,
                             .looping = true,
                             .lifetime = {1.9f},
                             .velocity = {0.45f, 0.95f, 0},
                             .size = {0.7f},
                             .birth = Vec3(0.3f),
                             .peak = 0.65f,
                             .death = Vec3(0.2f)}});
}

// The wide range of speeds spreads the single burst into a tall cloud, and the drag soon brakes
// it, so the scraps flutter down rather than drop. They are born at full size.
ParticleSystem& AddConfetti(Object& object) {
  return AddEffect(object, {{.mesh = Scrap(),
                             .colors = kRainbow,
                             .burst = 70,
                             .lifetime = {1.3f, 2},
                             .angle = {0, 35},
                             .speed = {7, 19},
                             .gravity = 9,
                             .drag = 2.8f,
                             .spin = {300, 800},
                             .size = {0.3f, 0.46f},
                             .birth = Vec3(1),
                             .peak = 0.7f}});
}

// The puffs are not told to follow, so they stay behind as the object moves on.
ParticleSystem& AddSmokeTrail(Object& object) {
  ParticleSystem& trail = AddEffect(object, {{.mesh = Puff(),
                                              .rate = 14,
                                              .looping = true,
                                              .lifetime = {0.35f, 0.55f},
                                              .offset = {0, 0.15f, 0},
                                              .radius = {0, 0.35f},
                                              .angle = {0, 60},
                                              .speed = {0.5f, 1.2f},
                                              .size = {0.4f, 0.65f},
                                              .birth = Vec3(0.3f),
                                              .peak = 0.3f}});
  // The watcher needs the finished system, so it is added second. It calls Play or Stop on every
  // late frame, which overrides what a caller does with the returned trail.
  object.Add<EmitWhileMoving>(trail);
  return trail;
}

// The fastest stars climb 18 * 18 / (2 * 18) = 9, the slowest about 4.7. They live less than the 2
// seconds a full flight at top speed takes, so those die while falling. A run makes about 10 + 45
// * 1.6 = 82 stars.
ParticleSystem& AddRainbowFountain(Object& object) {
  static const MeshPtr star = Star(5, 0.24f);
  ParticleSystem& fountain = AddEffect(object, {{.mesh = star,
                                                 .colors = kRainbow,
                                                 .burst = 10,
                                                 .rate = 45,
                                                 .duration = 1.6f,
                                                 .lifetime = {1.4f, 1.9f},
                                                 .radius = {0, 0.4f},
                                                 .angle = {0, 14},
                                                 .speed = {13, 18},
                                                 .gravity = 18,
                                                 .size = {0.7f, 1.2f},
                                                 .birth = Vec3(0.3f),
                                                 .peak = 0.4f}});
  fountain.play_on_enable = true;
  return fountain;
}

// About six or seven twinkles are alive at a time. They follow the object, so the cloud stays with
// a prize that is carried about.
ParticleSystem& AddSparkles(Object& object) {
  ParticleSystem& sparkles = AddEffect(object, {{.mesh = Twinkle(),
                                                 .colors = {kWhite, P::kSun},
                                                 .rate = 6,
                                                 .looping = true,
                                                 .lifetime = {0.9f, 1.3f},
                                                 .offset = {0, 0.3f, 0},
                                                 .radius = {0.9f, 1.3f},
                                                 .speed = {1.2f, 2},
                                                 .follows = true,
                                                 .size = {0.4f, 0.7f},
                                                 .peak = 0.4f}});
  sparkles.play_on_enable = true;
  return sparkles;
}

}  // namespace tide
