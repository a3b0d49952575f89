/*
 * Plays small effects on one object and counts or locates their live particles after a known time.
 * Each test builds its effect from a single emitter, and frames move the effect on.
 */
#include "engine/particles/particle_system.h"

#include "support/world_test.h"

namespace tide {
namespace {

class Particles : public WorldTest {
 protected:
  ParticleSystem& Make(const Emitter& emitter) {
    return object.Add<ParticleSystem>(std::vector{emitter});
  }

  Object& object = world.CreateObject("effect");
};

TEST_F(Particles, AnEffectPlaysOutAndThenCostsNothing) {
  ParticleSystem& effect = Make({.burst = 3, .rate = 10, .duration = 0.5f, .lifetime = {1}});
  // Draws from a copy, so the world's own generator does not advance. The same number at the end
  // shows that the effect took none from it.
  const auto rules_next = Random(world.Rng()).Next();
  effect.Play();
  RunFor(0.9f);
  // The burst gives 3 and half a second at 10 per second gives 5. With a lifetime of 1 the last is
  // gone by 1.5 seconds, before the check at 1.6.
  EXPECT_EQ(effect.Particles().size(), 8);
  EXPECT_TRUE(effect.IsPlaying());
  RunFor(0.7f);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_EQ(world.Use<MeshScene>().sources.Size(), 0);
  EXPECT_EQ(world.Rng().Next(), rules_next);
}

TEST_F(Particles, ALoopIsBoundedAndIgnoresPlayUntilStopped) {
  ParticleSystem& effect = Make({.burst = 1, .rate = 2, .looping = true, .lifetime = {10}});
  effect.max_particles = 5;
  for (int frame = 0; frame < 50; ++frame, RunFrames(1)) effect.Play();
  EXPECT_EQ(effect.Particles().size(), 3);
  RunFor(5);
  EXPECT_EQ(effect.Particles().size(), 5);
  effect.Stop();
  // Stopping ends the emission, but the effect counts as playing until its last particle dies.
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_TRUE(RunUntil([&] { return !effect.IsPlaying(); }));
}

TEST_F(Particles, SwitchingOffAndOnRestartsWhereTheObjectIsNow) {
  ParticleSystem& effect = Make({.burst = 1, .lifetime = {2}, .velocity = {0, 0, 1}});
  effect.play_on_enable = true;
  effect.Play();
  // The particle was emitted by Play at the old place and must not follow the object.
  object.SetPosition({5, 0, 0});
  RunFor(1);
  EXPECT_TRUE(Near(effect.Particles()[0].position, {0, 0, 1}));

  object.SetActive(false);
  object.SetActive(true);
  ASSERT_EQ(effect.Particles().size(), 1);
  EXPECT_TRUE(Near(effect.Particles()[0].position, {5, 0, 0}));
}

TEST_F(Particles, WrittenParticlesLiveOn) {
  ParticleSystem& effect = Make({});
  // The second has no lifetime left and the third names an emitter that the effect lacks, so one
  // survives.
  const Particle written[] = {{.velocity = kUp}, {.lifetime = 0}, {.emitter = 7}};
  effect.SetParticles(written);
  RunFor(0.5f);
  ASSERT_EQ(effect.Particles().size(), 1);
  EXPECT_TRUE(Near(effect.Particles()[0].position, {0, 0.5f, 0}));
}

}  // namespace
}  // namespace tide
