/*
 * Puts small game components into a bare physics world, runs it for a set number of frames or
 * seconds and checks where things ended up. The fixture's helpers supply what the components look
 * for: objects that carry their name as a tag, a player that walks, balls without gravity and a
 * main camera. Expected positions mostly follow from a speed and a time, so a change to a
 * component's default values will show up here. The last test gives the components nothing to work
 * with and expects them to leave their object alone.
 */
#include "engine/navigation/nav_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "game/Design_Brimwell/Script/collider_handler.h"
#include "game/Design_Brimwell/Script/destroy.h"
#include "game/Design_Brimwell/Script/enemy_movement.h"
#include "game/Design_Brimwell/Script/levelvalue_text.h"
#include "game/Design_Brimwell/Script/move_particle_on_arc.h"
#include "game/Design_Brimwell/Script/moving_obstacle.h"
#include "game/Design_Brimwell/Script/object_spawner.h"
#include "game/Design_Brimwell/Script/object_spawner2.h"
#include "game/Design_Brimwell/Script/operation_name.h"
#include "game/Design_Brimwell/Script/random_move.h"
#include "game/Design_Brimwell/Script/random_movement.h"
#include "game/Design_Brimwell/Script/reverse_collider.h"
#include "game/Design_Brimwell/Script/safe_area_adjuster.h"
#include "game/Design_Brimwell/Script/vacuum_center.h"
#include "support/world_test.h"

namespace tide::brimwell {
namespace {

// The fold over the comma adds the components from left to right, in the order in which they are
// listed.
template <class... Each>
void AddEach(Object& object) {
  (object.Add<Each>(), ...);
}

class SceneHelpers : public WorldTest {
 protected:
  // The name is set as the tag too, so one argument is enough to make a "Player" or a "Wall".
  Object& Place(const Vec3& position, const std::string& name = "thing") {
    Object& object = world.CreateObject(name);
    object.SetPosition(position);
    object.SetTag(name);
    return object;
  }

  CharacterController& Player(const Vec3& position = Vec3(0)) {
    return Place(position, "Player").Add<CharacterController>(0.5f, 2);
  }

  // Splits the way into 60 steps, one per frame, so that colliders and triggers are met on the
  // way. A blocked player ends up short of the full distance.
  void Walk(CharacterController& player, const Vec3& way) {
    for (int frame = 0; frame < 60; ++frame) {
      player.Move(way / 60.0f);
      RunFrames(1);
    }
  }

  // Renames the object, because Balls() finds its balls by name. It is static so that it can also
  // serve as a spawner's prefab. Gravity is off, so a ball keeps to a straight line unless a test
  // turns it on.
  static RigidBody& MakeBall(Object& ball) {
    ball.SetName("ball");
    ball.Add<SphereCollider>(0.2f);
    RigidBody& body = ball.Add<RigidBody>();
    body.use_gravity = false;
    return body;
  }

  Camera& MainCamera() {
    Object& camera = Place({0, 25, -30}, Camera::kMainTag);
    camera.LookAt(Vec3(0));
    return camera.Add<Camera>();
  }

  std::vector<Object*> Balls() {
    std::vector<Object*> balls;
    world.ForEachObject([&](Object& object) {
      if (object.Name() == "ball") balls.push_back(&object);
    });
    return balls;
  }
};

TEST_F(SceneHelpers, AColliderHandlerLetsThePlayerThroughAndStopsOthersOnce) {
  Object& gate = Place({0, 1, 3});
  gate.Add<BoxCollider>(Vec3(8, 2, 1));
  gate.Add<BoxCollider>(Vec3(8, 2, 2)).AsTrigger();
  gate.Add<ColliderHandler>();
  CharacterController& player = Player();
  RigidBody& ball = MakeBall(Place({3, 1, 0}));
  ball.velocity = {0, 0, 5};
  Walk(player, {0, 0, 6});
  EXPECT_TRUE(Near(player.Owner().Position(), {0, 0, 6}));
  // The solid box begins at 2.5. Unhindered, the ball would have been at 5 after this second.
  EXPECT_LT(ball.Owner().Position().z, 2.5f);

  // The ball backs off by half a unit and comes again, and this time the gate lets it through.
  ball.velocity = {0, 0, -1};
  RunFor(0.5f);
  ball.velocity = {0, 0, 5};
  RunFor(1);
  EXPECT_GT(ball.Owner().Position().z, 5);

  // Index 1 is the second box, as components are listed in the order they were added. The player
  // then stops at 4: the wall's far face at 3.5 plus his radius of 0.5.
  gate.Components()[1]->SetEnabled(false);  // with no trigger to enter, it is a wall again
  Walk(player, {0, 0, -6});
  EXPECT_NEAR(player.Owner().Position().z, 4, 0.01f);
}

TEST_F(SceneHelpers, DestroyYieldsOnlyToThePlayer) {
  const Ref<Object> crate = Place({0, 1, 3});
  crate->Add<BoxCollider>(Vec3(1));
  crate->Add<Destroy>();
  // The ball hits the crate from the side, and the crate must survive it. The player's walk then
  // ends where the crate stands, and the reference turns false once the crate is destroyed.
  MakeBall(Place({2, 1, 3})).velocity = {-3, 0, 0};
  RunFor(1);
  ASSERT_TRUE(crate);
  Walk(Player(), {0, 0, 3});
  EXPECT_FALSE(crate);
}

TEST_F(SceneHelpers, AVacuumCenterDrawsInDustButNotDust2) {
  Object& center = Place(Vec3(0));
  center.Add<SphereCollider>(9).AsTrigger().AsMover();
  center.Add<VacuumCenter>()._vacuumTime = 0.4f;
  const Ref<Dust> dust = Place({8, 0, 0}).Add<Dust>();
  const Ref<Dust2> other = Place({0, 0, 8}).Add<Dust2>();
  dust->Owner().Add<SphereCollider>(0.1f);
  other->Owner().Add<SphereCollider>(0.1f);

  RunFrames(1);
  // The dust is already on its way to the centre, so this second call must change neither its
  // target nor its time.
  dust->Vacuumed(other->Owner(), 9);
  RunFrames(11);
  // The share of the way is the cube of the share of the time: 0.5 cubed is 0.125, and 0.125 of 8
  // units is 1, so the dust is at 7.
  EXPECT_TRUE(Near(dust->Owner().Position(), {7, 0, 0}));  // half the time, an eighth of the way
  RunFrames(6);
  EXPECT_TRUE(dust);
  RunFrames(1);
  EXPECT_FALSE(dust);
  // This one lay within the trigger's radius of 9 as well, and was left alone.
  EXPECT_FALSE(other->_vacuumed);

  // Called directly it does react. It shrinks to 0.6 in twelve frames and is gone in the
  // thirteenth, whatever the 9 passed here.
  other->Vacuumed(center, 9);
  RunFrames(12);
  EXPECT_TRUE(Near(other->Owner().LocalScale(), Vec3(0.6f)));
  RunFrames(1);
  EXPECT_FALSE(other);
}

TEST_F(SceneHelpers, DustWithNoVacuumTimeArrivesAtOnce) {
  const Ref<Dust> dust = Place({8, 0, 0}).Add<Dust>();
  dust->Vacuumed(Place(kUp), 0);
  // Both the step and the vacuum time are zero, so dividing one by the other would give no number.
  // The dust must still land exactly on its target, and goes in the next frame.
  world.Step(0);
  EXPECT_EQ(dust->Owner().Position(), kUp);
  RunFrames(1);
  EXPECT_FALSE(dust);
}

TEST_F(SceneHelpers, AnEnemyFleesOnlyWithinItsRetreatDistance) {
  Player();
  Object& near = Place({-2, 0, 0}).Add<EnemyMovement>().Owner();
  Object& far = Place({10, 0, 0}).Add<EnemyMovement>().Owner();
  RunFrames(1);
  const float phase = 10 * kFrameTime;
  // One frame of flight at 5 units a second, away from the player, plus a circle of radius 0.1
  // that turns by 10 radians a second.
  EXPECT_TRUE(
      Near(near.Position(), {-2 - 5 * kFrameTime, 0.1f * std::cos(phase), 0.1f * std::sin(phase)}));
  RunFor(3);
  // It stops fleeing once it is 10 away, and the circle accounts for the rest. The other enemy
  // stands at exactly 10 and does not move at all.
  EXPECT_NEAR(glm::length(near.Position()), 10.1f, 0.1f);
  EXPECT_EQ(far.Position(), Vec3(10, 0, 0));
}

TEST_F(SceneHelpers, AParticleNearThePlayerHopsToTheTargetAndFliesToTheCorner) {
  // The first particle starts beside the player and lives for 9 seconds. The second starts 5 units
  // off and lives for 0.4, so it shows that a distant particle is not touched and that its death
  // does not disturb the first.
  auto& sparks = Place(Vec3(0)).Add<ParticleSystem>(std::vector<Emitter>{
      {.burst = 1, .lifetime = {9}}, {.burst = 1, .lifetime = {0.4f}, .offset = {5, 0, 0}}});
  auto& arc = sparks.Owner().Add<MoveParticleOnArc>();
  arc.particleSystem = sparks;
  arc.player = Place({0, 0, 0.9f});
  arc.targetObject = Place({0, 0, -8});
  arc.mainCamera = MainCamera();
  sparks.Play();

  RunFrames(9);
  // Nine frames in, the first particle is high in its hop.
  EXPECT_GT(sparks.Particles()[0].position.y, 0.8f);
  EXPECT_EQ(sparks.Particles()[1].position, Vec3(5, 0, 0));
  RunFor(0.3f);
  EXPECT_EQ(sparks.Particles()[0].position, Vec3(0, 0, -8));
  RunFor(0.7f);
  ASSERT_EQ(sparks.Particles().size(), 1u);
  // The top right corner of the screen in pixels, at a depth of 0.3.
  EXPECT_TRUE(
      Near(arc.mainCamera->WorldToScreen(sparks.Particles()[0].position), {540, 960, 0.3f}, 0.1f));
}

TEST_F(SceneHelpers, AnObstaclePatrolsThenDodgesAndCoolsDown) {
  Object& player = Place({50, 0, 0}, "Player");
  Object& obstacle = Place(Vec3(0));
  obstacle.Add<MovingObstacle>();
  const Animator& animator = obstacle.Add<Animator>();
  RunFor(0.5f);
  EXPECT_TRUE(animator.GetBool("isMoving"));
  RunFor(1);
  EXPECT_TRUE(Near(obstacle.Position(), {0, 0, 5}));

  // The player now stands 2 units to the left, so the obstacle dodges 5 units to the right.
  player.SetPosition({-2, 0, 5});
  ASSERT_TRUE(RunUntil([&] { return Near(obstacle.Position(), {5, 0, 5}); }, 3));
  // He steps in front during the cool-down. The obstacle turns its back on him at once but waits
  // before it moves, and then covers 5 units the other way, from z = 5 to 0.
  player.SetPosition({5, 0, 7});
  RunFor(0.9f);
  EXPECT_TRUE(Near(obstacle.Position(), {5, 0, 5}));
  EXPECT_TRUE(Near(obstacle.Forward(), -kForward));
  EXPECT_FALSE(animator.GetBool("isMoving"));
  RunFor(3);
  EXPECT_TRUE(Near(obstacle.Position(), {5, 0, 0}));
}

TEST_F(SceneHelpers, WithNoPlayerOnlyAWallSendsAnObstacleOff) {
  Object& obstacle = Place(Vec3(0));
  obstacle.Add<MovingObstacle>();
  obstacle.Add<SphereCollider>(1).AsTrigger().AsMover();
  Place(Vec3(0)).Add<BoxCollider>(Vec3(1));
  RunFor(1);
  // Touching an ordinary box is not enough; the same box tagged "Wall" is what sets it moving.
  EXPECT_EQ(obstacle.Position(), Vec3(0));
  Place(Vec3(0), "Wall").Add<BoxCollider>(Vec3(1));
  RunFor(2);
  EXPECT_TRUE(Near(obstacle.Position(), {0, 0, 5}));
}

TEST_F(SceneHelpers, ASpawnerScattersChildrenForItsDuration) {
  for (const auto& [duration, count] : {std::pair{0.0f, 0u}, {10.0f, 5u}}) {
    // The fields are set inside the builder, so the spawner has them by the time it starts.
    Object& spawner = world.Instantiate([duration = duration](Object& root) {
      root.SetPosition({20, 0, 0});
      auto& added = root.Add<ObjectSpawner>();
      added.objectToSpawn = [](Object&) {};
      added.spawnDuration = duration;
      added.randomRange = {1, 0, 0};
    });
    // Longer than either duration, so the count is final and shows that spawning has stopped.
    RunFor(15);
    EXPECT_EQ(spawner.Children().size(), count);
    for (const auto& child : spawner.Children()) {
      EXPECT_TRUE(Near(child->Position(), {20, 0, 0}, 1));
      EXPECT_NE(child->Rotation(), kNoRotation);
    }
  }
}

TEST_F(SceneHelpers, ASpawner2ThrowsItsBodiesAlongItsArc) {
  Object& cannon = Place(Vec3(0));
  // Turned by 90 degrees, the cannon points along x, so the x of a ball's direction is the cosine
  // of its angle from the axis.
  cannon.SetRotation(Yaw(90));
  auto& spawner = cannon.Add<ObjectSpawner2>();
  spawner.objectPrefab = MakeBall;
  spawner.spawnInterval = 0.1f;
  RunFor(2);
  // Two seconds at this interval would have room for about twenty, so the spawner stops by itself
  // at ten.
  ASSERT_EQ(Balls().size(), 10u);
  float widest = 0;
  for (const Object* ball : Balls()) {
    EXPECT_NEAR(glm::length(ball->Get<RigidBody>().velocity), 10, 0.01f);
    widest = std::max(widest, Degrees(std::acos(Normalized(ball->Position()).x)));
  }
  EXPECT_NEAR(widest, 20, 10);

  // Switching off and on twice must leave one run going, not two. In 0.35 seconds it throws three
  // more, at 0.1, 0.2 and 0.3, and switching off ends it: 10 + 3 = 13.
  for (int i = 0; i < 2; ++i) {
    spawner.SetEnabled(false);
    spawner.SetEnabled(true);
  }
  RunFor(0.35f);
  spawner.SetEnabled(false);
  RunFor(2);
  EXPECT_EQ(Balls().size(), 13u);
}

TEST_F(SceneHelpers, WanderersStrollNearTheirCentreAndLeaveTheRulesDiceAlone) {
  Object& lawn = Place({6, 0, 6});
  // The box is shifted down by half its height, so its top lies at zero, where the walkers stand.
  lawn.Add<BoxCollider>(Vec3(10, 1, 10), Vec3(0, -0.5f, 0));
  lawn.Add<NavSurface>();
  RandomMove* const twins[] = {&Place({6, 0, 6}).Add<RandomMove>(),
                               &Place({6, 0, 6}).Add<RandomMove2>()};
  for (RandomMove* twin : twins) {
    twin->central = lawn;
    twin->Owner().Add<NavAgent>().speed = 2;
    twin->Owner().Add<Animator>();
  }
  RunFrames(1);
  for (RandomMove* twin : twins) {
    const auto blend = [&] { return twin->anim->GetFloat("Blend"); };
    for (int stroll = 0; stroll < 3; ++stroll) {
      ASSERT_TRUE(RunUntil([&] { return std::abs(blend() - 4) < 0.01f; }));
      ASSERT_TRUE(RunUntil([&] { return blend() == 0; }));
      EXPECT_TRUE(Near(twin->Owner().Position(), lawn.Position(), 4.3f));
      // While it stands still it already faces the place it will walk to next.
      const Vec3 heading = Normalized(*twin->agent->Destination() - twin->Owner().Position());
      EXPECT_TRUE(Near(twin->Owner().Forward(), heading, 0.05f));
      RunFor(1.9f);
      EXPECT_EQ(blend(), 0);
    }
  }
  EXPECT_FALSE(twins[0]->agent->update_rotation);
  EXPECT_TRUE(twins[1]->agent->update_rotation);
  // A new world's generator gives the same next number, so the wanderers have drawn nothing from
  // this world's generator.
  EXPECT_EQ(world.Rng().Next(), World().Rng().Next());
}

TEST_F(SceneHelpers, RunnersDashTurnAboutAtThePlayerAndChangeHeading) {
  Object& adult = Place({9, 0, 0}).Add<RandomMovement>().Owner();
  Object& baby = Place(Vec3(0)).Add<RandomMovementBaby>().Owner();
  baby.Add<SphereCollider>(1).AsTrigger();
  Player();
  RunFor(0.45f);
  // 5.5 units a second for 0.45 seconds. The smaller one starts in touch with the player, so it
  // has turned about and runs along negative z.
  EXPECT_TRUE(Near(adult.Position(), {9, 0, 5.5f * 0.45f}, 0.3f));
  EXPECT_TRUE(Near(baby.Position(), {0, 0, -1.5f * 0.45f}, 0.1f));
  RunFor(0.6f);
  EXPECT_NE(adult.Rotation(), kNoRotation);
}

TEST_F(SceneHelpers, ANamePlateFacesTheCameraAndALabelReadsItsSlider) {
  const Camera& camera = MainCamera();
  Object& figure = Place(Vec3(0));
  Object& text = figure.AddChild("plate").AddChild("text");
  figure.Add<OperationName>().nameText = text;
  // Turning the figure would turn the text with it, so the text must set its own rotation to match
  // the camera's.
  figure.SetRotation(Yaw(70));
  const WorldText& label = text.Add<WorldText>();
  Slider& slider = Place(Vec3(0)).Add<Slider>(0, 10);
  text.Add<LevelvalueText>().slider = slider;
  for (const auto& [value, shown] : {std::pair{3.0f, "3"}, {0.1f, "0.1"}}) {
    slider.SetValue(value);
    RunFrames(1);
    EXPECT_EQ(label.GetText(), shown);
  }
  EXPECT_TRUE(Near(text.Forward(), camera.Owner().Forward()));
}

TEST_F(SceneHelpers, AReverseColliderKeepsABallInside) {
  const MeshPtr mesh = MeshBuilder().Ball(3, kWhite).Build();
  Object& globe = Place(Vec3(0));
  const MeshRenderer& renderer = globe.Add<MeshRenderer>(mesh);
  globe.Add<SphereCollider>(3);
  globe.Add<ReverseCollider>();
  RigidBody& ball = MakeBall(Place(Vec3(0)));
  ball.use_gravity = true;
  for (const Vec3 kick : {Vec3(9, 3, 0), Vec3(-4, 12, 6), Vec3(0, -10, -8)}) {
    ball.AddImpulse(kick);
    // The ball must not get out within two seconds. The kicks add to whatever speed it has left
    // from the one before.
    EXPECT_FALSE(RunUntil([&] { return glm::length(ball.Owner().Position()) > 3; }, 2));
  }
  EXPECT_FALSE(globe.Find<SphereCollider>());
  // The renderer has a mesh of its own now. Had the shared one been turned inside out in place,
  // the two would be equal.
  EXPECT_NE(renderer.mesh->Indices(), mesh->Indices());
}

TEST_F(SceneHelpers, WithNothingWiredEachStaysIdle) {
  Object& bare = Place(kUp);
  bare.Add<BoxCollider>(Vec3(1));
  bare.Add<Dust>().Vacuumed(Place(Vec3(0), "gone"), 1);
  world.Find("gone")->Destroy();
  // The components are added while the object is inactive, and the frame lets the destroyed target
  // disappear first, so they all start together when it is switched on.
  bare.SetActive(false);
  RunFrames(1);
  AddEach<EnemyMovement, MoveParticleOnArc, MovingObstacle, ObjectSpawner, ObjectSpawner2, NavAgent,
          RandomMove, OperationName, SafeAreaAdjuster, LevelvalueText, ReverseCollider>(bare);
  bare.SetActive(true);
  RunFor(3);
  EXPECT_EQ(bare.Position(), kUp);
  // With no mesh to use, the reverse collider must not have taken the existing collider away.
  EXPECT_TRUE(bare.Find<BoxCollider>());
}

}  // namespace
}  // namespace tide::brimwell
