#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/world_text.h"

// The flat things of the shop floor: what is painted on the ground, and what floats over it.
namespace tide {

// --- On the ground. It reads upright on the screen, however its parent is turned; inside it, x
// and y are those of the picture.
Object& AddFloorSign(Object& parent, std::string name, const Vec3& at);
// These are drawn taller than wide, to make up for the slant of the camera.
SpriteRenderer& AddFloorIcon(Object& sign, std::string name, std::string_view icon, const Vec2& at,
                             float size);
WorldText& AddFloorText(Object& sign, std::string name, const Vec2& at, float size, float width);
// Gives the sign itself a rounded plate with a rim.
SpriteRenderer& AddPlate(Object& sign, const Vec2& size, const Color& fill, const Color& rim);
// A place to stand, with a picture of what it is for.
Object& AddFloorMarking(Object& parent, std::string name, const Vec3& at, std::string_view icon,
                        const Color& fill);
inline const Vec2 kMarkingSize{2.4f, 2.6f};

// --- In the air, facing the camera and hidden by nothing
Object& AddBillboard(Object& parent, std::string name, const Vec3& at);
// A white speech bubble that pops up whenever it is shown; its tail ends on the parent.
Object& AddBubble(Object& billboard, std::string name, const Vec2& size);
SpriteRenderer& AddAirIcon(Object& parent, std::string name, std::string_view icon, const Vec2& at,
                           float size);
WorldText& AddAirText(Object& parent, std::string name, const Vec2& at, const TextStyle& style,
                      float width = 0);
// A bubble that holds nothing but the drawing `icon`.
void AddFace(Object& billboard, std::string name, std::string_view icon);
// "max": says that a pile can grow no further.
void AddMaxSign(Object& parent, const Vec3& at);

// A hopping arrow over `at`, whose renderer is on its child "base/yajirusi".
Object& AddTutorialArrow(Object& parent, const Vec3& at);

}  // namespace tide
