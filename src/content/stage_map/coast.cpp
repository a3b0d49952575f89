/*
 * Draws the map of stages as a UI tree: "Map" holds the sea, the "map_usa" scenery, then a sign
 * and a pointing finger for each stage. Later siblings lie over earlier ones, so the order of the
 * calls in AddCoast is also the order of the layers. Positions are measured from the middle of the
 * map with y upward, and kIslands, indexed by a stage number from 0, is what the route, the
 * islands, the signs and the tilt of the fingers are worked out from. A press on an island or on
 * its sign goes to StageCode::PushedButtonStage with that number. In the end the map and the two
 * button faces are handed to `code`.
 */
#include "content/stage_map/coast.h"

#include <fmt/core.h>
#include <sigc++/adaptors/bind.h>

#include "content/ui/idle_motion.h"
#include "content/ui/window.h"
#include "game/boot_data/data_code.h"
#include "game/play/stage_code.h"

namespace tide {
namespace {

using Motion = IdleMotion::Motion;

// The voyage zigzags up the coast. All of it fits the smallest canvas.
constexpr std::array<Vec2, DataCode::USE_MAP_MAX> kIslands{{{-175, -700},
                                                            {305, -545},
                                                            {-190, -350},
                                                            {320, -195},
                                                            {-170, 0},
                                                            {305, 155},
                                                            {-190, 350},
                                                            {320, 505},
                                                            {-165, 710}}};
// Keeps the 6 to 5 shape of the stage pictures; with other proportions they would be distorted.
constexpr Vec2 kIslandSize{384, 320};
// From the middle of an island's picture.
constexpr Vec2 kWaterline{0, -70};
// From the middle of the island to the middle of its sign, so the sign lies across the lower edge
// of the picture, which is at -160.
constexpr Vec2 kSignOffset{0, -152};
// An island that is still to be reached shows as its shadow in the haze.
constexpr Color kHaze = Rgb(0x2A86C8).WithAlpha(0.5f);

constexpr Vec2 kShoreTile{460, 690};
constexpr float kShoreStep = 680;  // the tiles overlap, so that no seam shows
// The middle of the shore tiles, which therefore reach from -730 to -270. The plain grass of the
// inland ends at this same x, hidden beneath them.
constexpr float kShoreX = -500;

struct Prop {
  const char* icon;
  Vec2 position;
  float size;
};

// From the north, so that nearer ones lie on top. The outermost show on tall or wide screens.
constexpr Prop kLandProps[] = {{"map_peak", {-560, 1160}, 220},  {"map_tree", {-480, 1040}, 90},
                               {"map_house", {-490, 880}, 90},   {"map_house", {-630, 840}, 80},
                               {"map_tree", {-520, 770}, 80},    {"map_peak", {-640, 620}, 220},
                               {"map_peak", {-510, 540}, 170},   {"map_fir", {-470, 450}, 90},
                               {"map_fir", {-650, 380}, 100},    {"map_fir", {-530, 370}, 90},
                               {"map_palm", {-490, 200}, 130},   {"map_palm", {-640, 90}, 130},
                               {"map_tree", {-530, 40}, 80},     {"map_maple", {-470, -130}, 95},
                               {"map_maple", {-630, -170}, 100}, {"map_maple", {-520, -230}, 85},
                               {"map_tree", {-660, -400}, 100},  {"map_house", {-490, -480}, 85},
                               {"map_tree", {-525, -590}, 80},   {"map_tree", {-650, -680}, 95},
                               {"map_palm", {-470, -810}, 140},  {"map_house", {-620, -880}, 85},
                               {"map_palm", {-500, -1130}, 130}};
// None of these overlap, so their order matters only for the period that AddSeaProps gives them.
constexpr Prop kSeaProps[] = {{"map_boat", {70, -900}, 100},    {"map_whale", {110, 720}, 120},
                              {"map_boat", {640, 330}, 110},    {"map_whale", {630, -380}, 130},
                              {"map_whale", {-40, -1110}, 170}, {"map_boat", {-130, 1070}, 130}};

// The grass is 4000 wide with its right edge on kShoreX, so its centre is at -500 - 2000 = -2500.
// It must come before the tiles, which cover that edge, and the props come last to stand on both.
// The five tiles reach from -1705 to 1705 in y.
void AddShore(Object& scenery) {
  constexpr Vec2 kInland{4000, 4000};
  const float inland_x = kShoreX - kInland.x / 2;
  AddImage(scenery, "inland", At({inland_x, 0}, kInland), {}, Palette::kGrass);
  for (int tile = -2; tile <= 2; ++tile) {
    AddImage(scenery, "shore", At({kShoreX, tile * kShoreStep}, kShoreTile),
             Sprite::Icon("map_coast"));
  }
  for (const Prop& prop : kLandProps) AddIcon(scenery, "prop", prop.icon, prop.position, prop.size);
}

// Rows 56 apart run from -1260 to 1260, with one ripple in each. In x they fall between -320 and
// 720: the first at -320, the second at about 323, the third at about -75. Those furthest left are
// partly covered by the shore, which is added later.
void AddRipples(Object& scenery) {
  constexpr int kRipples = 46;
  for (int i = 0; i < kRipples; ++i) {
    // Steps of the golden ratio scatter them evenly.
    const Vec2 position(std::fmod(i * 0.618f, 1.0f) * 1040 - 320, i * 56 - 1260);
    // The periods go through five values from 3 to 4.6, so that neighbouring ripples drift out of
    // step.
    AddImage(scenery, "ripple", At(position, {64, 20}), Sprite::Icon("map_ripple"),
             kWhite.WithAlpha(0.45f))
        .Owner()
        .Add<IdleMotion>(Motion{.period = 3 + i % 5 * 0.4f, .bob = {12, 0}});
  }
}

void AddSeaProps(Object& scenery) {
  // Raised before each use, inside the initializer below: the first prop gets 3.0 and the sixth
  // 5.0, so no two move in time.
  float period = 2.6f;
  for (const Prop& prop : kSeaProps) {
    AddIcon(scenery, "prop", prop.icon, prop.position, prop.size)
        .Owner()
        .Add<IdleMotion>(Motion{.period = period += 0.4f, .loop = {10, 4}, .sway = 3});
  }
}

// Starts at 1 because a leg joins an island to the one before it. Each leg gets six dots, for
// steps 5 to 10 of 15.
void AddRoute(Object& scenery) {
  constexpr int kSteps = 15;
  for (std::size_t leg = 1; leg < kIslands.size(); ++leg) {
    const Vec2 from = kIslands[leg - 1] + kWaterline;
    const Vec2 to = kIslands[leg] + kWaterline;
    // The ends of a leg lie under the islands.
    for (int step = 5; step <= kSteps - 5; ++step) {
      // The cast keeps this from being an integer division, which would give 0 for every dot. x
      // moves evenly while y is eased, so the path leaves and arrives almost level and climbs in
      // the middle. At step 5 `way` is 0.33 but y has made just 17% of its climb: on the first leg
      // the dot is at about (-15, -744).
      const float way = static_cast<float>(step) / kSteps;
      const Vec2 position(Lerp(from.x, to.x, way),
                          Lerp(from.y, to.y, glm::smoothstep(0.15f, 0.85f, way)));
      AddImage(scenery, "dot", At(position, Vec2(17)), Plate(kWhite));
    }
  }
}

// Shadow, lock and picture lie on one another, the picture last, so when it shows it covers the
// shadow. The stage number in its name tells the pictures apart.
void AddIsland(Object& scenery, int stage, const sigc::slot<void()>& press) {
  const Placement placement = At(kIslands[stage], kIslandSize);
  AddImage(scenery, "shadow", placement, StagePicture(stage), kHaze);
  AddIcon(scenery, "lock", "lock", kIslands[stage] + Vec2(0, -45), 76);
  AddImage(scenery, fmt::format("img_Stage{}", stage), placement, StagePicture(stage))
      .Owner()
      .Add<Button>()
      .clicked.connect(press);
}

// The rules show it at 0.6 of this size.
void AddSign(Object& map, int stage, const sigc::slot<void()>& press) {
  Button& button = AddButton(map, fmt::format("ButtonStage{}", stage),
                             At(kIslands[stage] + kSignOffset, {540, 180}), kCream);
  // The same slot as on the island's picture, so both ways of pressing a stage end in the same
  // call.
  button.clicked.connect(press);
  Object& sign = button.Owner();
  AddCaption(sign, "StageName", Inset(64, 92, 44, 14), StageNameKey(stage), Inked(58));
  // The rules write the texts of "OPEN" and "EARN"; the others say the same in every visit.
  struct State {
    const char* name;
    Color color;
    const char* caption;
  };
  const State states[] = {{"NOW", kWhite, "stage_map.now"},
                          {"OPEN", Palette::kShallows, nullptr},
                          {"CLOSE", Tone::kUnusable, "stage_map.closed"},
                          {"NEXT", kWhite, "stage_map.next"},
                          {"EARN", Palette::kGrass, nullptr}};
  // All five texts share one place, and none is hidden here; they are told apart by the name of
  // the child. A state without a caption key starts out with its own name as text.
  for (const State& state : states) {
    const Placement place = Inset(64, 26, 44, 84);
    if (state.caption) {
      AddCaption(sign, state.name, place, state.caption, Outlined(54, state.color));
    } else {
      AddText(sign, state.name, place, state.name, Outlined(54, state.color));
    }
  }
  // Stages count from 0 in the code but from 1 for the player, hence the + 1 on the badge.
  Object& badge =
      AddImage(sign, "badge", At({0, 8}, {104, 110}, Anchor::kLeft), ButtonFace(Tone::kPlain, 52))
          .Owner();
  AddText(badge, "number", Inset(0, kButtonLip, 0, 0), std::to_string(stage + 1), Outlined(62));
  AddIcon(sign, "Location", "map_pin", {0, 150}, 190, Anchor::kLeft)
      .Owner()
      .Add<IdleMotion>(Motion{.period = 1, .bob = {0, 12}});
  Object& notice = AddNotice(sign);
  // Makes up for the sign being shown smaller: 1.6 * 0.6 = 0.96, close to the notice's usual size.
  notice.SetLocalScale(Vec3(1.6f));
  notice.Get<UiRect>().SetPosition({0, 16});
}

}  // namespace

void AddCoast(Object& canvas, StageCode& code) {
  Object& map = AddImage(canvas, "Map", Inset(), {}, Palette::kSea).Owner();
  Object& scenery = AddRect(map, "map_usa");
  // Ripples come before the shore so that land covers them, and the route comes before the islands
  // so that they cover its ends.
  AddRipples(scenery);
  AddShore(scenery);
  AddRoute(scenery);
  AddSeaProps(scenery);
  // From the last stage to the first, so that a southern island lies over its northern neighbour.
  // The signs are children of the map and not of the scenery, which puts every sign above every
  // island.
  for (int stage = DataCode::USE_MAP_MAX - 1; stage >= 0; --stage) {
    // The number is bound by value, so each slot keeps its own stage after the loop has moved on.
    const auto press = sigc::bind(sigc::mem_fun(code, &StageCode::PushedButtonStage), stage);
    AddIsland(scenery, stage, press);
    AddSign(map, stage, press);
  }
  for (int stage = 0; stage < DataCode::USE_MAP_MAX; ++stage) {
    // The hand comes in from the open water between the islands, clear of the lettering.
    const float side = kIslands[stage].x < 0 ? 1 : -1;
    // An anchor without size at the middle of the map; it is not at its island yet. A loop of its
    // own, after the signs, keeps the fingers above them all.
    Object& finger = AddRect(map, fmt::format("Finger{}", stage), At({0, 0}, Vec2(0)));
    // An island on the left, such as stage 0, gets its tip at x = 115 with an angle of 55; one on
    // the right, such as stage 1, at x = -95 with -55.
    AddFinger(finger, "tip", {10 + side * 105, 12}, side * 55);
  }
  code.objectUIMap = map;
  // The order counts, as the faces are picked by index: 0 is cream, with which the signs are also
  // built, and 1 is the sun colour.
  code.spriteBalloon = {CardFace(kCream, 64), CardFace(Palette::kSun, 64)};
}

Sprite StagePicture(int stage) { return Sprite::Icon(fmt::format("stage_{}", stage)); }

std::string StageNameKey(int stage) { return fmt::format("stage_map.name{}", stage); }

}  // namespace tide
