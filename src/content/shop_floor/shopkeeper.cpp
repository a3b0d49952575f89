/*
 * Puts together the touch stick and the shopkeeper at run time, as trees of named child objects
 * whose addresses are stored in the fields of SwipeAngleCode and MyselfCode. AddTouchStick comes
 * first, because AddShopkeeper keeps a pointer to the stick it returns. AddShopkeeper then makes
 * the root with its MyselfCode, and the three helpers for body, overhead signs and guide arrow
 * hang their parts under that root and fill in the matching fields. What turns with the stick lies
 * under "angle"; the signs and the arrow are children of the root, so that turning the body leaves
 * them alone.
 */
#include "content/shop_floor/shopkeeper.h"

#include "content/models/arrows.h"
#include "content/models/effects.h"
#include "content/models/figures.h"
#include "content/models/modelling.h"
#include "content/models/vehicles.h"
#include "content/palette.h"
#include "content/shop_floor/signs.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/shop_floor/player/fix_aspect_for_2d_camera.h"
#include "game/shop_floor/player/look_at_smooth_xz_code.h"
#include "game/shop_floor/player/myself_code.h"
#include "game/shop_floor/player/stack_code.h"
#include "game/shop_floor/player/swipe_angle_code.h"
#include "game/shop_floor/trigger_code.h"

namespace tide {
namespace {

// The discs of the stick and the camera that draws them share this one bit. A disc without it
// would not be seen by that camera.
constexpr std::uint32_t kStickLayer = 1 << 7;
// No wider than an agent, so that the shopkeeper fits wherever they do.
constexpr float kBodyRadius = 0.4f;
// Out of every area's reach, until the stage is set up.
const Vec3 kWings{0, -100, 0};
// Height of the info billboard above the shopkeeper's root. The "max" sign sits 0.6 higher, at
// 3.6.
const Vec3 kOverhead{0, 3, 0};

// Returns the object it was given, not the sprite, so that a disc can be made and hung under
// another in one expression.
Object& AddDisc(Object& object, float diameter, float opacity, int order) {
  auto& disc = object.Add<SpriteRenderer>(Sprite::Rounded({.fill = kWhite.WithAlpha(opacity),
                                                           .radius = diameter,
                                                           .outline = kWhite.WithAlpha(0.9f),
                                                           .outline_width = 0.035f}),
                                          Vec2(diameter));
  disc.layers = kStickLayer;
  // Without a depth test only `order` settles what covers what: the ring has 0 and the knob 1, so
  // the knob stays on top.
  disc.depth_test = false;
  disc.order = order;
  return object;
}

// All that turns with the stick. At an angle of 0 it faces the camera.
void AddBody(MyselfCode& myself) {
  // The half turn is kept on a child of its own, so "angle" can take the stick's rotation as it
  // is, with no 180 degrees to add.
  Object& body = myself.Owner().AddChild("angle").AddChild("body");
  body.SetLocalRotation(Yaw(180));
  myself.objectHuman = &body.AddChild("prefabHumanMyself");
  BuildShopkeeperFigure(*myself.objectHuman);
  myself.objectSpeedBoots = &AddSpeedBoots(*myself.objectHuman);
  myself.objectPowerGlove = &AddPowerGlove(*myself.objectHuman);
  // The carts of all levels are built up front as siblings, and the index in objectCarts is the
  // level: Cart0 is at 0.
  for (int level = 0; level < kCartLevels; ++level) {
    myself.objectCarts[level] = &body.AddChild("Cart" + std::to_string(level));
    BuildCart(*myself.objectCarts[level], level);
  }
  // Four fields point to one and the same object at the cart bed, so moving or hiding it through
  // one of them affects the other three as well.
  myself.objectBushOffset = myself.objectStockOffset = myself.objectDustOffset =
      myself.objectLotOffset = &body.AddChild("LoadOffset", kCartBed);
  // It takes in the shopkeeper too, so that standing on a marking always counts.
  body.AddChild(kCartCollider)
      .Add<BoxCollider>(Vec3(1.1f, 1.5f, 2.3f), Vec3(0, 0.8f, 0.8f))
      .AsTrigger()
      .AsMover();
  myself.objectSmokeTrail = &body.AddChild("SmokeTrail");
  AddSmokeTrail(*myself.objectSmokeTrail);
}

void AddOverheadSigns(MyselfCode& myself) {
  Object& root = myself.Owner();
  AddMaxSign(root, kOverhead + kUp * 0.6f);
  myself.objectInfo = &AddBillboard(root, "Info", kOverhead);
  AddFace(*myself.objectInfo, "faceDrool", "face_drool");
  AddFace(*myself.objectInfo, "faceDollar", "face_dollar");
  // A reference to the pointer, so that the assignment below fills the array in `myself` and not a
  // copy. Each pop-up has its own ClipPlayer, so one can start while another is still rising.
  for (Object*& pop_up : myself.objectX2) {
    pop_up = &myself.objectInfo->AddChild("X2");
    SpriteRenderer& icon = AddAirIcon(*pop_up, "x2", "x2", {0, 0}, 1.1f);
    // At rest the icon is transparent. The clip lifts it from 1 to 2.4 in half a second, is white
    // at 0.25 s and back to transparent at 0.5 s, so nothing has to hide it afterwards.
    icon.color = kClear;
    icon.Owner().Add<ClipPlayer>().Add(
        "anim_x2", Clip::Once(0.5f)
                       .Position("", {{0, {0, 1, 0}}, {0.5f, {0, 2.4f, 0}}})
                       .Tint("", {{0.25f, kWhite}, {0.5f, kWhite.WithAlpha(0)}}));
  }
}

void AddGuideArrow(MyselfCode& myself) {
  myself.objectArrowLooking = &myself.Owner().AddChild("ArrowLooking");
  Object& base = myself.objectArrowLooking->AddChild("base");
  // It is "base" that gets turned. The arrow lies 3.4 ahead of it on "forward", so it circles the
  // shopkeeper at that distance as the base turns.
  auto& look = base.Add<LookAtSmoothXZCode>();
  look.active = true;
  look.time = 12;
  look.baseTransform = base;
  AddPart(base.AddChild("forward", {0, 0.1f, 3.4f}), "yajirusi", GuideArrowMesh())
      .Get<MeshRenderer>()
      .casts_shadow = false;
}

}  // namespace

SwipeAngleCode& AddTouchStick(World& world) {
  Object& view = world.CreateObject("Input Camera");
  Camera& camera = view.Add<Camera>();
  camera.layers = kStickLayer;
  camera.order = 1;
  view.Add<FixAspectFor2DCamera>();

  auto& stick = world.CreateObject("SwipeAngleCode").Add<SwipeAngleCode>();
  stick.cameraInput = &camera;
  // The knob is a child of the ring, so it goes wherever the ring is moved and its own position is
  // an offset from the ring's centre.
  Object& ring = AddDisc(stick.Owner().AddChild("SwipeController"), 1.4f, 0.2f, 0);
  stick.objectSwipeController = &ring;
  stick.objectSwipeControllerIn = &AddDisc(ring.AddChild("SwipeControllerIn"), 0.62f, 0.75f, 1);
  return stick;
}

MyselfCode& AddShopkeeper(World& world, SwipeAngleCode& stick) {
  Object& root = world.CreateObject("Myself");
  root.SetPosition(kWings);
  // MyselfCode has to be there before the helpers run, since they reach the root through its
  // Owner() and write into its fields.
  auto& myself = root.Add<MyselfCode>();
  myself.swipeAngleCode = &stick;
  myself.characterController = &root.Add<CharacterController>(kBodyRadius, 2.4f);
  Object& inner = root.AddChild(kMyselfInner);
  inner.Add<SphereCollider>(0.25f, kUp).AsTrigger().AsMover();
  myself.objectMoneyOffset = &inner.AddChild("MoneyOffset", kUp * 1.5f);
  myself.effectConfettiDirectionalRainbowForMyself = &AddConfetti(root.AddChild("Confetti", kUp));
  AddBody(myself);
  AddOverheadSigns(myself);
  AddGuideArrow(myself);

  auto& stack = root.Add<StackCode>();
  stack.myselfCode = &myself;
  stack.VendBase = 0.6f;
  return myself;
}

}  // namespace tide
