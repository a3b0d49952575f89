/*
 * Models the goods, dirty dishes, boxes and money that are piled up, and hands out shared meshes
 * of them. kRecipes gives each kind its food and colours; Goods, Dirt and Lot read it by kind, so
 * the three match. A food function models its food as standing at y = 0, and Goods lifts it onto
 * the dish. Flat details lie a little above the surface beneath them, or the two would flicker
 * through each other.
 */
#include "content/models/items.h"

#include "content/models/fish.h"
#include "content/models/modelling.h"
#include "content/palette.h"

namespace tide {
namespace {

using P = Palette;

const Vec3 kDishSize{1.05f, 0.08f, 0.78f};
constexpr Color kSalmon = Rgb(0xFF7A5C);
constexpr Color kToast = Rgb(0xEDB05A);
constexpr Color kLobster = Rgb(0xE03A30);

// A low heap of food that stands on `at`.
void Mound(MeshBuilder& b, const Vec3& size, Color side, Color top, const Vec3& at, int sides = 6) {
  // The outline is one unit wide and high, so `size` is the real size; `top` takes over at 0.7 of
  // the height.
  b.Lathe({{0.5f, 0}, {0.46f, 0.7f, top}, {0, 1}}, side, {.at = at, .scale = size, .sides = sides});
}

void Nigiri(MeshBuilder& b) {
  b.Mirrored([&] {
    Slab(b, {0.36f, 0.07f, 0.6f}, P::kTiles, {0.23f, 0, 0});
    Slab(b, {0.4f, 0.18f, 0.66f}, P::kOrange, {0.23f, 0.07f, 0});
    for (const float z : {-0.13f, 0.13f}) {
      b.Quad({0.38f, 0.07f}, P::kTiles, {.at = {0.23f, 0.26f, z}, .turn = {0, 15, 0}});
    }
  });
}

void Tin(MeshBuilder& b) {
  Slab(b, {0.98f, 0.2f, 0.72f}, P::kBlue);
  b.Quad({0.5f, 0.1f}, P::kSun, {.at = {0, 0.1f, -0.37f}, .turn = kToFront});
  b.Quad({0.86f, 0.6f}, P::kSteel, {.at = {0, 0.21f, 0}});
  b.Polygon(FishOutline(), P::kBlue, {.at = {0, 0.22f, 0}, .scale = Vec3(0.75f)});
}

void Steak(MeshBuilder& b) {
  b.Prism({{-0.44f, -0.28f}, {0.3f, -0.3f}, {0.44f, 0}, {0.2f, 0.28f}, {-0.3f, 0.24f}}, 0.22f,
          kSalmon);
  for (const float x : {-0.2f, 0.0f, 0.2f}) {
    b.Quad({0.05f, 0.46f}, P::kTiles, {.at = {x, 0.23f, -0.02f}, .turn = {0, 15, 0}});
  }
  b.Disc(0.14f, P::kSun, {.at = {0.36f, 0.24f, 0.2f}, .sides = 5});
}

void Sandwich(MeshBuilder& b) {
  Slab(b, {0.92f, 0.1f, 0.52f}, P::kBrown);
  // The star reaches 0.57 in x and the bread only about 0.46, so its points stick out.
  b.Polygon(StarOutline(6, 0.52f, 0.38f), P::kMoney,
            {.at = {0, 0.11f, 0}, .scale = {1.1f, 1, 0.75f}});
  Mound(b, {0.9f, 0.18f, 0.54f}, kToast, kToast, {0, 0.11f, 0}, 8);
}

void Rosette(MeshBuilder& b) {
  b.Push({.scale = {1.25f, 1, 1}}).Around(6, [&](int petal) {
    // Odd and even petals differ in colour, which takes an even number of them to work out where
    // the ring closes.
    b.Lathe({{0.16f, 0}, {0, 0.22f}}, petal % 2 ? kWhite : Rgb(0xFFD9E2),
            {.at = {0, 0, 0.2f}, .sides = 4});
  });
  b.Lathe({{0.14f, 0.08f}, {0, 0.28f}}, P::kSun, {.sides = 5}).Pop();
}

void Skewers(MeshBuilder& b) {
  for (const float z : {-0.18f, 0.18f}) {
    b.Quad({1.15f, 0.06f}, P::kSand, {.at = {0, 0.1f, z}});
    b.Lathe({{0, -0.32f}, {0.17f, -0.28f}, {0.15f, 0.12f, P::kPink}, {0, 0.48f}}, kToast,
            {.at = {0, 0.11f, z}, .turn = kToRight, .sides = 4});
  }
}

void Soup(MeshBuilder& b) {
  // The outline climbs the outside to 0.24, crosses a white rim from 0.42 in to 0.34, then dips in
  // orange to 0.22 at the centre.
  b.Lathe({{0.28f, 0}, {0.42f, 0.24f}, {0.34f, 0.24f, P::kOrange}, {0, 0.22f}}, kWhite,
          {.scale = {1.15f, 1, 0.95f}, .sides = 8});
  b.Polygon({{-0.2f, -0.12f}, {0.2f, -0.14f}, {0.04f, 0}, {0.2f, 0.16f}, {-0.14f, 0.12f}}, kLobster,
            {.at = {0, 0.26f, 0}});
}

void LobsterTail(MeshBuilder& b) {
  b.Lathe({{0.1f, -0.25f},
           {0.19f, -0.02f, P::kOrange},
           {0.22f, 0.1f, kLobster},
           {0.23f, 0.34f, P::kTiles},
           {0, 0.46f}},
          kLobster,
          {.at = {0, 0.08f, 0}, .turn = kToRight, .scale = {0.85f, 1, 1.25f}, .sides = 5});
  b.Polygon({{-0.12f, 0}, {-0.46f, 0.28f}, {-0.52f, 0}, {-0.46f, -0.28f}}, kLobster,
            {.at = {0, 0.1f, 0}});
}

void Rolls(MeshBuilder& b) {
  b.Mirrored([&] {
    b.Lathe({{0.25f, 0}, {0.25f, 0.24f, kWhite}, {0, 0.24f}}, Rgb(0x24503F),
            {.at = {0.25f, 0, 0}, .sides = 7});
    b.Disc(0.13f, P::kCoral, {.at = {0.25f, 0.25f, 0}, .sides = 5});
  });
}

struct Recipe {
  void (*food)(MeshBuilder&);
  Color dish;
  // Of its stains, and of the band about its box.
  Color flavour;
};

// Indexed by kind, in the same order as kCreatures in fish.cpp.
constexpr Recipe kRecipes[kFishKinds] = {
    {Nigiri, kWhite, P::kOrange}, {Tin, P::kSteel, P::kBlue},         {Steak, P::kDeck, kSalmon},
    {Sandwich, kWhite, P::kLeaf}, {Rosette, P::kBlue, P::kSun},       {Skewers, P::kLeaf, P::kPink},
    {Soup, P::kCoral, P::kTeal},  {LobsterTail, P::kSlate, kLobster}, {Rolls, P::kSun, P::kPurple}};

void Goods(MeshBuilder& b, int kind) {
  ShadowOfBox(b, {kDishSize.x, 0.4f, kDishSize.z}, {0, 0.2f, 0});
  Slab(b, kDishSize, kRecipes[kind].dish);
  // Lifts the food by the thickness of the dish. The strips on the nigiri then lie at 0.08 + 0.26
  // * 1.12 = 0.37, within the 0.4 between goods in a pile.
  kRecipes[kind].food(b.Push({.at = kUp * kDishSize.y, .scale = {1.04f, 1.12f, 1.06f}}));
}

void Dirt(MeshBuilder& b, int kind) {
  const Recipe& recipe = kRecipes[kind];
  ShadowOfBox(b, {kDishSize.x, 0.2f, kDishSize.z}, {0, 0.1f, 0});
  Slab(b, kDishSize, Lerp(recipe.dish, Rgb(0x8C8478), 0.55f));
  // The dish ends at 0.08, the stain lies at 0.13 and the bone at 0.16, all below the next dish at
  // 0.2.
  b.Disc(0.3f, Lerp(recipe.flavour, P::kBrown, 0.7f),
         {.at = {0.14f, 0.13f, -0.04f}, .scale = {1.2f, 1, 1}, .sides = 5});
  FishBone(b, {.at = {0, 0.16f, 0}, .turn = {0, 18, 0}});
}

void Lot(MeshBuilder& b, int kind) {
  const Color band = kRecipes[kind].flavour;
  ShadowOfBox(b, {1.25f, 0.5f, 0.95f}, {0, 0.25f, 0});
  Slab(b, {1.17f, 0.32f, 0.87f}, P::kDeck);
  Slab(b, {1.25f, 0.14f, 0.95f}, P::kTiles, {0, 0.32f, 0});
  // The band is 0.47 high and 0.97 deep, against 0.46 and 0.95 for the box with its lid, so it
  // shows on the outside.
  Slab(b, {0.62f, 0.47f, 0.97f}, band);
  b.Polygon(FishOutline(), kWhite, {.at = {0, 0.485f, 0}, .scale = {0.52f, 1, 0.7f}});
}

}  // namespace

MeshPtr GoodsMesh(int kind) {
  // The first call models all the kinds; a kind outside the table makes at() throw.
  static const auto meshes = ModelEach(kFishKinds, Goods);
  return meshes.at(kind);
}

MeshPtr DirtMesh(int kind) {
  static const auto meshes = ModelEach(kFishKinds, Dirt);
  return meshes.at(kind);
}

MeshPtr LotMesh(int kind) {
  static const auto meshes = ModelEach(kFishKinds, Lot);
  return meshes.at(kind);
}

MeshPtr MoneyMesh() {
  static const MeshPtr mesh = Model([](MeshBuilder& b) {
    ShadowOfBox(b, {0.52f, 0.2f, 0.96f}, {0, 0.1f, 0});
    // The sides darken downwards, which parts one bundle from the next.
    b.Box({0.52f, 0.18f, 0.96f}, P::kLeaf.Shaded(0.8f), {.at = {0, 0.09f, 0}, .top = P::kMoney});
    // The two sheets, at 0.185 and 0.195, fit between the top of this bundle at 0.18 and the next
    // one at 0.2.
    b.Quad({0.38f, 0.82f}, Rgb(0x86E68F), {.at = {0, 0.185f, 0}});
    b.Quad({0.52f, 0.24f}, P::kTiles, {.at = {0, 0.195f, 0}});
  });
  return mesh;
}

}  // namespace tide
