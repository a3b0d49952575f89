/*
 * Paints the title backdrop from back to front: sky, far sea, island, near sea, name. Later
 * children cover earlier ones, so the order of the calls is the depth of the picture. Sea and
 * island hang from the sea's level, clouds and name from a higher anchor, and IdleMotion moves the
 * ornaments by the world's clock.
 */
#include "content/ui/title_screen.h"

#include "content/ui/curtain.h"
#include "content/ui/idle_motion.h"
#include "content/ui/window.h"

namespace tide {
namespace {

using Motion = IdleMotion::Motion;

constexpr Color kSky = Rgb(0xA8E6FF);
constexpr Color kSunlight = Rgb(0xFFF8D8);
// The sea's surface, as a share of the screen's height.
constexpr float kSeaLevel = 0.27f;
// The middle of the waterline, from which the sun and the island are placed.
const Vec2 kShore{0.5f, kSeaLevel};
// The name hangs from this point, so that a tall screen spreads the picture out.
const Vec2 kNameAnchor{0.5f, 0.79f};

// The size is the side of a square in canvas units, the period is in seconds.
struct Ornament {
  Vec2 position;
  float size;
  float period;
};

struct Letter {
  const char* text;
  float x;
};

void AddSky(Object& canvas) {
  AddImage(canvas, "sky", Inset(), {}, kSky);
  AddRays(AddRect(canvas, "sun", At({0, 480}, Vec2(0), kShore)), {0, 0}, 1700, kSunlight);
  // The periods differ, so the clouds do not drift in step.
  const Ornament clouds[] = {{{-430, 240}, 300, 11}, {{440, -290}, 340, 14}, {{400, 300}, 220, 9}};
  for (const Ornament& cloud : clouds) {
    AddIcon(canvas, "cloud", "cloud", cloud.position, cloud.size, kNameAnchor)
        .Owner()
        .Add<IdleMotion>(Motion{.period = cloud.period, .bob = {36, 0}});
  }
}

// Spans the full width from the bottom up to the waterline: on a canvas 2000 high, the lowest 540.
// What is anchored to its top therefore follows the surface.
Object& AddSeaLayer(Object& canvas, std::string name) {
  return AddRect(canvas, std::move(name),
                 {.anchor_min = Anchor::kBottomLeft, .anchor_max = {1, kSeaLevel}});
}

void AddSeaLife(Object& sea) {
  // The positions count from the surface, so a negative y is a depth.
  const Ornament fishes[] = {
      {{-330, -110}, 170, 3.1f}, {{350, -70}, 130, 2.6f}, {{90, -170}, 90, 3.7f}};
  for (const Ornament& fish : fishes) {
    Object& swimmer = AddIcon(sea, "fish", "fish", fish.position, fish.size, Anchor::kTop).Owner();
    // Mirrors the fish left of the middle: the one at -330 is flipped, those at 350 and 90 are
    // not.
    swimmer.SetLocalScale({fish.position.x < 0 ? -1 : 1, 1, 1});
    swimmer.Add<IdleMotion>(Motion{.period = fish.period, .loop = {34, 12}, .sway = 7});
  }
  const Ornament bubbles[] = {{{-205, -70}, 30, 2.1f},  {{-170, -30}, 20, 1.7f},
                              {{250, -30}, 22, 1.9f},   {{-450, -380}, 44, 2.9f},
                              {{-400, -430}, 24, 2.3f}, {{440, -330}, 38, 2.7f}};
  for (const Ornament& bubble : bubbles) {
    AddImage(sea, "bubble", At(bubble.position, Vec2(bubble.size), Anchor::kTop),
             Plate(kWhite.WithAlpha(0.45f)))
        .Owner()
        .Add<IdleMotion>(Motion{.period = bubble.period, .bob = {0, 14}});
  }
}

void AddIsland(Object& canvas) {
  // The island comes between the two seas, so the near one hides its foot.
  AddCrest(AddSeaLayer(canvas, "far_sea"), Palette::kShallows, 190, 6.1f);
  AddImage(canvas, "island", At({0, 420}, {1000, 842}, kShore), Sprite::Icon("title_island"));
  Object& sea = AddSeaLayer(canvas, "sea");
  // Both crests share a period and so move as one, which keeps the white a steady rim, 24 higher
  // than the blue.
  AddCrest(sea, kWhite, 74, 4.3f);
  AddCrest(sea, Palette::kSea, 50, 4.3f);
  AddImage(sea, "water", Inset(), {}, Palette::kSea);
  AddSeaLife(sea);
}

// Each letter floats in its own time.
void AddWord(Object& name, std::initializer_list<Letter> letters, float y, const Color& color) {
  // Raised before each use, so four letters get 2.43, 2.66, 2.89 and 3.12 seconds. The next word
  // starts over.
  float period = 2.2f;
  for (const Letter& letter : letters) {
    Object& afloat = AddRect(name, "letter", At({letter.x, y}, Vec2(340)));
    afloat.Add<IdleMotion>(Motion{.period = period += 0.23f, .bob = {0, 7}, .sway = 3});
    // Added before the face to lie behind it, and on the same floating parent, so that the two
    // never part.
    AddText(afloat, "shadow", At({0, -16}, Vec2(340)), letter.text, Outlined(250, Palette::kInk));
    AddText(afloat, "face", Inset(), letter.text, Outlined(250, color));
  }
}

void AddName(Object& canvas) {
  // Has no size of its own: the letters and the ribbon are placed as offsets from the anchor.
  Object& name = AddRect(canvas, "Title", At({0, 0}, Vec2(0), kNameAnchor));
  AddWord(name, {{"T", -255}, {"I", -105}, {"D", 60}, {"E", 255}}, 160, kWhite);
  AddWord(name, {{"M", -320}, {"A", -85}, {"R", 130}, {"T", 330}}, -80, Palette::kSun);
  Object& ribbon = AddRibbon(name, "ribbon", At({0, -285}, {720, 104}), Palette::kCoral);
  AddCaption(ribbon, "tagline", Inset(28, kButtonLip + 4, 28, 4), "title.tagline", Outlined(46));
}

}  // namespace

Object& AddTitleScreen(World& world) {
  Object& canvas = AddCanvas(world, "CanvasTitle", 0);
  AddSky(canvas);
  AddIsland(canvas);
  AddName(canvas);
  return canvas;
}

}  // namespace tide
