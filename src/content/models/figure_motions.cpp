/*
 * Turns pairs of poses into looping clips of joint turns and puts them, by state name, into a
 * model's Animator. Cycle makes a clip from two poses; Alternating calls it with a pose and its
 * mirror image, so that one pose describes both halves of a stride. MotionsFor gathers a table of
 * clips for each use of the hands. AddFigureMotions builds both tables on its first call, keeps
 * them, and adds one to each model it is given.
 */
#include "content/models/figure_motions.h"

#include "engine/animation/animator.h"

namespace tide {
namespace {

// Euler angles. Negative x swings a limb forward. Both arms are given as if they were the right
// one, where z lifts it sideways and negative y brings it in front of the chest.
struct Pose {
  Vec3 body{0};
  Vec3 head{0};
  Vec3 left_arm{0, 0, 14};
  Vec3 right_arm{0, 0, 14};
  float left_leg = 0;
  float right_leg = 0;
};

// How far the hips are raised, at each of the two poses and on the way between them.
struct Lift {
  float posed = 0;
  // A lift with one number keeps the hips level: {kSeatedLift} gives 0.06 at all five keys of
  // Cycle.
  float between = posed;
};

const Vec3 kHolding{-68, -6, 0};
constexpr float kSeatedLegs = -72;
constexpr float kSeatedLift = 0.06f;

// Goes from one pose to the other and back.
Clip Cycle(float seconds, const Pose& a, const Pose& b, const Lift& lift = {}) {
  Clip clip = Clip::Loop(seconds);
  // The last key repeats the first, so the loop closes without a jump: 0.52 seconds puts keys at
  // 0, 0.26 and 0.52.
  const auto swing = [&](const std::string& joint, const Vec3& from, const Vec3& to) {
    clip.Turn("*/hips/" + joint, {{0, from}, {seconds / 2, to}, {seconds, from}});
  };
  // Mirroring left to right keeps the turn about x and reverses those about y and z, so a left arm
  // given as {4, 0, 18} is played as {4, 0, -18}.
  const Vec3 mirror(1, -1, -1);
  swing("body", a.body, b.body);
  swing("body/head", a.head, b.head);
  swing("body/arm_l", a.left_arm * mirror, b.left_arm * mirror);
  swing("body/arm_r", a.right_arm, b.right_arm);
  swing("leg_l", kRight * a.left_leg, kRight * b.left_leg);
  swing("leg_r", kRight * a.right_leg, kRight * b.right_leg);

  Keys<Vec3> heights;
  // Even keys take the posed height and odd ones the height between. Run gets 0.1, -0.02, 0.1,
  // -0.02, 0.1, which is one bounce for each step.
  for (int i = 0; i <= 4; ++i) {
    heights.push_back({seconds * i / 4, kUp * (i % 2 ? lift.between : lift.posed)});
  }
  return clip.Offset("*/hips", heights);
}

Pose WithArms(Pose pose, const Vec3& arms) {
  pose.left_arm = pose.right_arm = arms;
  return pose;
}

Pose Seated(Pose pose, float dangle = 0) {
  pose.left_leg = kSeatedLegs + dangle;
  pose.right_leg = kSeatedLegs - dangle;
  return pose;
}

// The same pose with left and right changed over.
Pose Flipped(const Pose& pose) {
  const Vec3 mirror(1, -1, -1);
  // The arms change over without the mirror, because both are given as right ones and Cycle
  // mirrors the left.
  return {pose.body * mirror, pose.head * mirror, pose.right_arm,
          pose.left_arm,      pose.right_leg,     pose.left_leg};
}

Clip Alternating(float seconds, const Pose& pose, const Lift& lift = {}) {
  return Cycle(seconds, pose, Flipped(pose), lift);
}

Clip Idle(bool holding, float seconds) {
  const Pose pose{.body = {0, 0, 1.5f}, .head = {0, 7, 2}, .left_arm = {4, 0, 18}};
  return Alternating(seconds, holding ? WithArms(pose, kHolding) : pose, {-0.035f, 0});
}

Clip Run(bool holding, float seconds, float lean) {
  // The head turns back by the lean, so the face stays level while the body tips.
  const Pose pose{.body = {lean, holding ? 0 : -8, 3},
                  .head = {-lean, 0, -3},
                  .left_arm = {45, 0, 18},
                  .right_arm = {-55, 0, 18},
                  .left_leg = -38 - lean,
                  .right_leg = 38 + lean};
  // The arms hang from the leaning body, so the lean is taken off them: at 6 they turn to -74,
  // which comes to -68 again.
  return Alternating(seconds, holding ? WithArms(pose, kHolding - kRight * lean) : pose,
                     {0.1f, -0.02f});
}

Clip Clap() {
  return Cycle(0.36f, WithArms({.head = {-8, 0, 0}}, {-100, 18, 0}),
               WithArms({.head = {-2, 0, 0}}, {-100, -36, 0}), {0, 0.08f});
}

Clip Sit() {
  return Alternating(1.8f, Seated(WithArms({.head = {0, 10, 3}}, {-50, -10, 0}), 10),
                     {kSeatedLift});
}

Clip Eat() {
  const Vec3 on_table(-72, -8, 0);
  // Only the right hand is raised to eat, so this needs two poses of its own; a mirrored one would
  // lift the left hand off the table.
  return Cycle(
      0.62f,
      Seated(
          {.body = {10, 0, 0}, .head = {10, 0, 0}, .left_arm = on_table, .right_arm = {-85, -5, 0}},
          9),
      Seated({.head = {-8, 0, 4}, .left_arm = on_table, .right_arm = {-128, -34, 0}}, -9),
      {kSeatedLift});
}

Clip Work() {
  return Alternating(0.5f,
                     {.body = {7, 12, 0}, .left_arm = {-112, -12, 0}, .right_arm = {-68, -12, 0}},
                     {0, 0.05f});
}

Clip Type() {
  return Alternating(0.3f,
                     Seated({.body = {5, 0, 0},
                             .head = {0, 1, 1},
                             .left_arm = {-98, -14, 0},
                             .right_arm = {-80, -14, 0}}),
                     {kSeatedLift});
}

Clip Greet() {
  return Cycle(0.9f, {.body = {0, 0, 3}, .head = {0, 0, 6}, .right_arm = {-30, 0, 150}},
               {.body = {0, 0, -1}, .head = {0, 0, 2}, .right_arm = {-30, 0, 115}}, {-0.02f, 0});
}

// Twirls once, and jumps for joy.
Clip Cheer() {
  constexpr float kSeconds = 1.3f;
  const Pose pose{.head = {-8, 0, 6},
                  .left_arm = {-15, 0, 135},
                  .right_arm = {-15, 0, 110},
                  .left_leg = 22,
                  .right_leg = -14};
  // Cycle only offsets the hips, which leaves their turn free for the twirl. It ends at 360, the
  // same facing as 0, so the restart does not show.
  return Alternating(kSeconds, pose, {0, 0.4f})
      .Turn("*/hips", {{0, {0, 0, 0}}, {kSeconds / 2, {0, 360, 0}}});
}

using Motions = std::vector<std::pair<std::string, Clip>>;

Motions MotionsFor(Hands hands) {
  Motions motions;
  for (const bool laden : {false, true}) {
    const std::string have = laden ? "_HAVE" : "";
    // On a cart the arms are held out in either case, so the plain and the _HAVE clips come out
    // alike.
    const bool holding = laden || hands == Hands::kOnCart;
    motions.emplace_back("STATE_IDLE" + have, Idle(holding, 2.6f));
    motions.emplace_back("STATE_RUN" + have, Run(holding, 0.52f, 6));
    motions.emplace_back("STATE_IDLE" + have + "_SB", Idle(holding, 0.9f));
    motions.emplace_back("STATE_RUN" + have + "_SB", Run(holding, 0.32f, 15));
  }
  motions.insert(motions.end(), {{"STATE_NULL", Clip::Once(1)},
                                 {"STATE_CLAPPING", Clap()},
                                 {"STATE_SIT", Sit()},
                                 {"STATE_SIT_EAT", Eat()},
                                 {"STATE_WORK", Work()},
                                 {"STATE_TYPING", Type()},
                                 {"STATE_SKIN0", Greet()},
                                 {"STATE_SKIN_GET", Cheer()}});
  return motions;
}

}  // namespace

void AddFigureMotions(Object& model, Hands hands) {
  static const Motions free = MotionsFor(Hands::kFree);
  static const Motions on_cart = MotionsFor(Hands::kOnCart);
  Animator& animator = model.Add<Animator>();
  for (const auto& [state, clip] : hands == Hands::kFree ? free : on_cart)
    animator.Add(state, clip);
}

}  // namespace tide
