#include "content/models/effects.h"
#include "content/models/figures.h"
#include "content/models/fish.h"
#include "content/models/items.h"
#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace tide {
namespace {

using Models = WorldTest;

int ShownTriangles(Object& root) {
  int triangles = 0;
  root.ForEachInTree([&](Object& object) {
    const auto* renderer = object.Find<MeshRenderer>();
    if (renderer && object.ActiveInTree()) triangles += renderer->mesh->TriangleCount();
  });
  return triangles;
}

TEST_F(Models, WhatComesInCrowdsStaysCheap) {
  for (int look = 0; look < kCustomerLooks; ++look) {
    Object& figure = world.Instantiate([&](Object& root) { BuildCustomerFigure(root, look); });
    EXPECT_LE(ShownTriangles(figure), 700) << "look " << look;
  }
  for (int kind = 0; kind < kFishKinds; ++kind) {
    SCOPED_TRACE(kind);
    Object& fish = world.Instantiate([&](Object& root) { BuildSwimmingFish(root, kind); });
    EXPECT_LE(ShownTriangles(fish), 170);
    for (const auto item : {CaughtFishMesh, GoodsMesh, DirtMesh, LotMesh}) {
      EXPECT_LE(item(kind)->TriangleCount(), 90);
    }
  }
}

TEST_F(Models, GearFollowsTheLimbsOfAnySkinInEveryState) {
  Object& model = world.Instantiate([](Object& root) {
    BuildShopkeeperFigure(root);
    AddSpeedBoots(root);
    AddPowerGlove(root);
  });
  model.Child("Male_05").SetActive(false);
  model.Child("Male_Orca").SetActive(true);

  for (const std::string state :
       {"IDLE", "IDLE_HAVE", "RUN", "RUN_HAVE", "IDLE_SB", "IDLE_HAVE_SB", "RUN_SB", "RUN_HAVE_SB",
        "CLAPPING", "SIT", "SIT_EAT", "WORK", "TYPING", "SKIN0", "SKIN_GET", "NULL"}) {
    SCOPED_TRACE(state);
    model.Get<Animator>().CrossFade("STATE_" + state, 0.1f);
    RunFor(0.4f);
    const auto tip = [&](const char* limb) { return model.Child(limb).ToWorld(-kUp); };
    EXPECT_TRUE(Near(tip("SpeedBoots/hips/leg_l"), tip("Male_Orca/hips/leg_l")));
    EXPECT_TRUE(Near(tip("PowerGlove/hips/body/arm_r"), tip("Male_Orca/hips/body/arm_r")));
    EXPECT_EQ(model.Child("Male_Orca/hips/body/arm_r").LocalRotation() == kNoRotation,
              state == "NULL");
  }
}

TEST_F(Models, TheSmokeTrailRaisesDustOnlyOnTheMove) {
  Object& cart = world.Instantiate([](Object& root) { AddSmokeTrail(root); });
  const auto& trail = cart.Get<ParticleSystem>();
  RunFor(0.5f);
  EXPECT_FALSE(trail.IsPlaying());

  for (int frame = 0; frame < 20; ++frame) {
    cart.SetPosition(cart.Position() + kRight * 0.1f);
    RunFrames(1);
  }
  EXPECT_FALSE(trail.Particles().empty());

  RunFor(1);
  EXPECT_FALSE(trail.IsPlaying());
}

}  // namespace
}  // namespace tide
