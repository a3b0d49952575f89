/*
 * Builds the flat signs of the shop floor from sprites and texts, in two families: those lying on
 * the ground and those floating on billboards. Nearly all of them go through AddFlat, where the
 * layer alone decides draw order, depth test and stretch. Ground pictures can be hidden by things
 * standing in front of them, while bubbles and what they hold ignore depth. Bubbles and the "max"
 * sign start inactive and the tutorial arrow starts with its renderer off, so the caller has to
 * switch them on.
 */
#include "content/shop_floor/signs.h"

#include "content/models/arrows.h"
#include "content/models/modelling.h"
#include "content/ui/theme.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "game/shop_floor/player/billboard_code.h"

namespace tide {
namespace {

// Ground flats keep their depth test, so they are lifted a little to keep them from flickering
// against the floor.
constexpr float kFloorHeight = 0.07f;
// An icon of size 1.35 thus covers 1.35 by 1.89, which still fits a marking of 2.4 by 2.6.
constexpr float kFloorStretch = 1.4f;
// The order in which flats are drawn.
enum Layer { kPlateLayer, kFloorPictureLayer = 2, kBubbleLayer = 10, kBubblePictureLayer };

// Adds a child with a component of type Flat, handing `args` on to its constructor. Layers below
// kBubbleLayer are depth tested; from there up a flat is drawn over whatever stands in front of
// it. A new layer therefore has to be placed on the right side of that value.
template <class Flat, class... Args>
Flat& AddFlat(Object& parent, std::string name, const Vec2& at, Layer layer, Args&&... args) {
  Object& object = parent.AddChild(std::move(name), Vec3(at, 0));
  Flat& flat = object.Add<Flat>(std::forward<Args>(args)...);
  flat.order = layer;
  flat.depth_test = layer < kBubbleLayer;
  if (layer == kFloorPictureLayer) object.SetLocalScale({1, kFloorStretch, 1});
  return flat;
}

}  // namespace

Object& AddFloorSign(Object& parent, std::string name, const Vec3& at) {
  Object& sign = parent.AddChild(std::move(name), at + kUp * kFloorHeight);
  // Sets the rotation in the world, not the local one, which cancels the turn of the parent. The
  // position above is still in the parent's space.
  sign.SetRotation(FromEuler({90, 0, 0}));
  return sign;
}

SpriteRenderer& AddFloorIcon(Object& sign, std::string name, std::string_view icon, const Vec2& at,
                             float size) {
  return AddFlat<SpriteRenderer>(sign, std::move(name), at, kFloorPictureLayer, Sprite::Icon(icon),
                                 Vec2(size));
}

// The text starts empty and is for the caller to set, as with AddAirText.
WorldText& AddFloorText(Object& sign, std::string name, const Vec2& at, float size, float width) {
  return AddFlat<WorldText>(sign, std::move(name), at, kFloorPictureLayer, "", Outlined(size),
                            Vec2(width, 0));
}

// The sprite goes on the sign itself, not on a child, so the stretch of floor pictures does not
// touch it and `size` is its true size.
SpriteRenderer& AddPlate(Object& sign, const Vec2& size, const Color& fill, const Color& rim) {
  return sign.Add<SpriteRenderer>(
      Sprite::Rounded({.fill = fill, .radius = 0.45f, .outline = rim, .outline_width = 0.14f}),
      size);
}

Object& AddFloorMarking(Object& parent, std::string name, const Vec3& at, std::string_view icon,
                        const Color& fill) {
  Object& sign = AddFloorSign(parent, std::move(name), at);
  AddPlate(sign, kMarkingSize, fill.WithAlpha(0.55f), kWhite);
  AddFloorIcon(sign, "icon", icon, {0, 0}, 1.35f);
  return sign;
}

Object& AddBillboard(Object& parent, std::string name, const Vec3& at) {
  Object& billboard = parent.AddChild(std::move(name), at);
  billboard.Add<BillboardCode>();
  return billboard;
}

Object& AddBubble(Object& billboard, std::string name, const Vec2& size) {
  constexpr float kTail = 0.3f;
  const Shape paper{.radius = 0.42f, .outline = Palette::kInk, .outline_width = 0.06f};
  // The centre is raised by the tail and half the height, so the paper ends 0.3 above the parent
  // whatever the size. For a height of 1.2 the centre is at 0.9.
  Object& bubble = AddFlat<SpriteRenderer>(billboard, std::move(name), {0, kTail + size.y / 2},
                                           kBubbleLayer, Sprite::Rounded(paper), size)
                       .Owner();
  // Drawn a layer above the paper and overlapping it by 0.1, so that it covers the outline where
  // the two meet. With a height of 1.2 it reaches from 0.4 down to 0.04 above the parent.
  AddFlat<SpriteRenderer>(bubble, "tail", {0, -size.y / 2 - kTail / 2 + 0.07f}, kBubblePictureLayer,
                          Sprite::Icon("bubble_tail"), Vec2(2 * kTail, kTail + 0.06f));
  bubble.Add<ClipPlayer>().AddAutoplay(
      "pop", Clip::Once(0.25f).Scale("", {{0, 0.4f}, {0.25f, 1, Ease::kOutBack}}));
  bubble.SetActive(false);
  return bubble;
}

SpriteRenderer& AddAirIcon(Object& parent, std::string name, std::string_view icon, const Vec2& at,
                           float size) {
  return AddFlat<SpriteRenderer>(parent, std::move(name), at, kBubblePictureLayer,
                                 Sprite::Icon(icon), Vec2(size));
}

WorldText& AddAirText(Object& parent, std::string name, const Vec2& at, const TextStyle& style,
                      float width) {
  return AddFlat<WorldText>(parent, std::move(name), at, kBubblePictureLayer, "", style,
                            Vec2(width, 0));
}

void AddFace(Object& billboard, std::string name, std::string_view icon) {
  AddAirIcon(AddBubble(billboard, std::move(name), {1.2f, 1.2f}), "icon", icon, {0, 0}, 0.92f);
}

void AddMaxSign(Object& parent, const Vec3& at) {
  Object& sign = AddBillboard(parent, "max", at);
  AddAirText(sign, "text", {0, 0}, Outlined(0.75f, Palette::kSun)).SetText("MAX");
  sign.SetActive(false);
}

Object& AddTutorialArrow(Object& parent, const Vec3& at) {
  // Built on the first call and then shared by all tutorial arrows, so the mesh must not be
  // changed for one of them.
  static const MeshPtr kHopping = Model([](MeshBuilder& b) {
    b.Drift({0, 0.4f, 0}).Add(*TutorialArrowMesh());
  });
  Object& arrow = parent.AddChild("Arrow", at);
  Object& base = arrow.AddChild("base", {0, 1.7f, 0});
  auto& renderer = AddPart(base, "yajirusi", kHopping).Get<MeshRenderer>();
  renderer.wave_speed = 6;
  renderer.casts_shadow = false;
  // Just the renderer is off, while the objects stay active; showing the arrow means enabling the
  // renderer, not activating the object.
  renderer.SetEnabled(false);
  return arrow;
}

}  // namespace tide
