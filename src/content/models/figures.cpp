/*
 * Makes people by hanging the meshes of an outfit on a skeleton of named joints. Dress models an
 * outfit as four limbs, AddSkeleton hangs them under a new child of the model, and
 * AddFigureMotions adds the Animator that turns the joints. Each builder models its outfits once,
 * on its first call, and later figures share the meshes. Gear is a further skeleton with a mesh on
 * just one kind of limb, so it follows the same clips.
 */
#include "content/models/figures.h"

#include "content/models/attire.h"
#include "content/models/figure_motions.h"
#include "content/models/outfits.h"

namespace tide {
namespace {

// BuildFigure dresses this many outfits and indexes them by role, so kRichMan must stay the last
// one.
constexpr int kRoles = static_cast<int>(Role::kRichMan) + 1;

constexpr int kCrowdHeadSides = 12;
constexpr int kCloseUpHeadSides = 20;

constexpr float kLegLength = 0.68f;
// The joints, each from its parent; those of the right side.
const Vec3 kHipJoint{0.2f, 0, 0};
const Vec3 kShoulder{0.42f, 0.6f, 0};
const Vec3 kNeck{0, 0.72f, 0};

// Each is modelled about its joint. The left limbs are the right ones mirrored.
struct Limbs {
  MeshPtr head;
  MeshPtr body;
  MeshPtr arm;
  MeshPtr leg;
};

void Face(MeshBuilder& b) {
  b.Mirrored([&] {
    // The radius of 1.01 lifts the spots just clear of the head, a ball of radius 1.
    Spot(b, 1.01f, {21, 7}, {0.125f, 0.17f}, Palette::kInk, 8);
    Spot(b, 1.01f, {40, -9}, {0.17f, 0.12f}, Rgb(0xFF9DB0));
  });
  // The 12 degrees beyond kToBack follow the curve of the ball below its middle, so that the mouth
  // stays outside it.
  b.Polygon({{-0.17f, 0}, {-0.1f, 0.12f}, {0, 0.15f}, {0.1f, 0.12f}, {0.17f, 0}}, Rgb(0xA8324A),
            {.at = {0, -0.16f, 1}, .turn = {102, 0, 0}});
}

void Head(MeshBuilder& b, const Outfit& outfit, int sides) {
  // The chin is up, for a camera that looks down.
  b.Push({.at = {0, 0.46f, 0}, .turn = {-10, 0, 0}, .scale = {0.6f, 0.55f, 0.56f}});
  // One plain ball, a little larger than the head, casts the shadow in place of the detailed
  // shapes.
  b.Shadows(Shadow::kOnly).Ball(1.12f, kWhite, {.sides = 11});
  b.Shadows(Shadow::kNone).Ball(1, outfit.skin, {.sides = sides});
  Face(b);
  for (const Modeller& wear : outfit.head) wear(b);
}

void Body(MeshBuilder& b, const Outfit& outfit) {
  ShadowOfBox(b, {0.8f, 0.85f, 0.6f}, {0, 0.33f, 0});
  b.Lathe({{0, -0.16f}, {0.4f, -0.08f}, {0.44f, 0.1f, outfit.shirt}, {0.41f, 0.52f}, {0.2f, 0.8f}},
          outfit.trousers, {.scale = {1, 1, 0.85f}, .sides = 10});
  for (const Modeller& wear : outfit.body) wear(b);
}

void Arm(MeshBuilder& b, const Outfit& outfit) {
  b.Shadows(Shadow::kNone);
  b.Lathe({{0, -0.7f}, {0.15f, -0.59f}, {0.12f, -0.38f, outfit.shirt}, {0.17f, -0.02f}, {0, 0.12f}},
          outfit.skin, {.sides = 6});
}

void Leg(MeshBuilder& b, const Outfit& outfit) {
  ShadowOfBox(b, {0.3f, kLegLength, 0.3f}, {0, -kLegLength / 2, 0});
  // The trouser leg ends at -0.58, inside the shoe, which reaches from -0.68 up to -0.46, so no
  // gap shows.
  b.Lathe({{0.15f, 0.1f - kLegLength}, {0.19f, 0.05f}}, outfit.trousers, {.sides = 6});
  b.Lathe({{0, 0}, {0.2f, 0}, {0.16f, 0.16f}, {0, 0.22f}}, outfit.shoes,
          {.at = {0, -kLegLength, 0.07f}, .scale = {1, 1, 1.4f}, .sides = 6});
}

Limbs Dress(const Outfit& outfit, int head_sides = kCrowdHeadSides) {
  // Model runs its modeller at once, which is why the outfit can be captured by reference.
  const auto model = [&](auto limb) { return Model([&](MeshBuilder& b) { limb(b, outfit); }); };
  return {Model([&](MeshBuilder& b) { Head(b, outfit, head_sides); }), model(Body), model(Arm),
          model(Leg)};
}

void AddPair(Object& parent, const std::string& name, const MeshPtr& mesh, const Vec3& joint) {
  const Vec3 mirror(-1, 1, 1);
  AddPart(parent, name + "_r", mesh, joint);
  // A scale of -1 in x makes the left limb out of the right one's mesh.
  AddPart(parent, name + "_l", mesh, joint * mirror).SetLocalScale(mirror);
}

// Skins and gear all have the same joints, so that one animator moves them together.
Object& AddSkeleton(Object& model, std::string name, const Limbs& limbs) {
  Object& root = model.AddChild(std::move(name));
  // The joint names from here down must match the paths in the clips of AddFigureMotions. The
  // root's own name is free, since a "*" stands for it there.
  Object& hips = root.AddChild("hips", kUp * kLegLength);
  AddPair(hips, "leg", limbs.leg, kHipJoint);
  Object& body = AddPart(hips, "body", limbs.body);
  AddPart(body, "head", limbs.head, kNeck);
  AddPair(body, "arm", limbs.arm, kShoulder);
  return root;
}

void BuildWalker(Object& model, const Limbs& limbs) {
  AddSkeleton(model, "figure", limbs);
  AddFigureMotions(model, Hands::kFree);
}

}  // namespace

void BuildFigure(Object& model, Role role) {
  static const auto roles = [] {
    std::vector<Limbs> dressed;
    dressed.reserve(kRoles);
    for (int i = 0; i < kRoles; ++i) dressed.push_back(Dress(RoleOutfit(static_cast<Role>(i))));
    return dressed;
  }();
  BuildWalker(model, roles[static_cast<int>(role)]);
}

void BuildCustomerFigure(Object& model, int look) {
  static const auto looks = [] {
    std::vector<Limbs> dressed;
    for (const Outfit& outfit : CustomerOutfits()) dressed.push_back(Dress(outfit));
    return dressed;
  }();
  BuildWalker(model, looks.at(look));
}

void BuildShopkeeperFigure(Object& model) {
  static const auto skins = [] {
    std::vector<std::pair<std::string, Limbs>> dressed;
    for (const Skin& skin : ShopkeeperSkins())
      dressed.emplace_back(skin.name, Dress(skin.outfit, kCloseUpHeadSides));
    return dressed;
  }();
  for (const auto& [name, limbs] : skins) {
    // The first skin is told by its name, so no other may share it, or both would be shown.
    AddSkeleton(model, name, limbs).SetActive(name == skins.front().first);
  }
  AddFigureMotions(model, Hands::kOnCart);
}

Object& AddSpeedBoots(Object& shopkeeper_model) {
  static const MeshPtr boot = Model([](MeshBuilder& b) {
    // The mesh hangs from the hip joint, so the boot has to go down the whole leg, and 0.01
    // further than the sole.
    attire::WingedBoot(b.Push({.at = {0.04f, -kLegLength - 0.01f, 0}}).Shadows(Shadow::kNone));
  });
  return AddSkeleton(shopkeeper_model, "SpeedBoots", {.leg = boot});
}

Object& AddPowerGlove(Object& shopkeeper_model) {
  static const MeshPtr glove = Model([](MeshBuilder& b) {
    // Half a turn about z points the glove's +y down the arm, towards the hand.
    attire::PowerGlove(b.Push({.at = {0, -0.22f, 0}, .turn = {0, 0, 180}}).Shadows(Shadow::kNone));
  });
  return AddSkeleton(shopkeeper_model, "PowerGlove", {.arm = glove});
}

}  // namespace tide
