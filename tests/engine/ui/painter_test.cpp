/*
 * Drives the UI painter through a test world: a test builds rectangles under one canvas, runs
 * frames where time matters, then has the canvas emit its quads and checks their positions, area
 * or runs. Two of the text tests stop earlier, at the parsed characters or the laid-out glyphs,
 * and draw nothing. On the default screen a canvas unit is half a pixel, so an area in pixels is a
 * quarter of the area in units.
 */
#include "engine/ui/painter.h"

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_particles.h"
#include "support/world_test.h"

namespace tide {
namespace {

class Painting : public WorldTest {
 protected:
  TextLayout Lay(std::string_view text, const TextStyle& style = {}, const Vec2& box = Vec2(0)) {
    return {world.Use<Font>(), text, style, box};
  }

  QuadList Draw() {
    QuadList quads;
    canvas.Emit(quads);
    return quads;
  }

  // Sums half the cross product of each quad's diagonals, four vertices to a quad. The sum is
  // signed and overlapping quads count twice, so it equals the visible area only for quads that
  // are wound alike and lie apart.
  float DrawnArea() {
    const QuadList quads = Draw();
    float area = 0;
    for (std::size_t i = 0; i < quads.vertices.size(); i += 4) {
      const QuadVertex* v = &quads.vertices[i];
      area += glm::cross(v[2].position - v[0].position, v[3].position - v[1].position).z / 2;
    }
    return area;
  }

  Object& root = world.CreateObject("canvas");
  Canvas& canvas = root.Add<Canvas>();
};

TEST_F(Painting, TagsNestAndUnknownOnesStay) {
  const RichText text =
      RichText::Parse("<size=50%>a<size=30><#F00>b</size></color>c</size><u>あ<i>", {.size = 100});
  // The seven are a, b, c, the Japanese letter and the three characters of the unknown tag, which
  // stays as text.
  ASSERT_EQ(text.characters.size(), 7u);
  const auto& c = text.characters;
  // The first closing size tag ends just the 30, so c falls back to half of 100. The colour closes
  // after it, so different kinds of tag may overlap.
  EXPECT_EQ((std::array{c[0].size, c[1].size, c[2].size, c[3].size}),
            (std::array{50.0f, 30.0f, 50.0f, 100.0f}));
  EXPECT_EQ(c[1].color, Rgb(0xFF0000));
  EXPECT_FALSE(c[2].color);
  EXPECT_EQ(c[3].code, U'あ');
  EXPECT_TRUE(c[3].underlined);
}

TEST_F(Painting, LinesBreakAtSpacesAndNeverBeforeJapanesePunctuation) {
  const TextStyle style{.size = 10, .align = Align::kStart, .wrap = true, .shrink_to_fit = false};
  const std::vector english = Lay("ab cdef", style, {30, 0}).Glyphs();
  EXPECT_EQ(english[3].pen.x, english[0].pen.x);
  EXPECT_LT(english[3].pen.y, english[0].pen.y);
  // Three full-width characters fit into 35 at size 10. The full stop would be the fourth, so the
  // character before it moves down with it.
  const std::vector japanese = Lay("さかな。です", style, {35, 0}).Glyphs();
  EXPECT_LT(japanese[2].pen.y, japanese[1].pen.y);
  EXPECT_EQ(japanese[3].pen.y, japanese[2].pen.y);
}

TEST_F(Painting, AnyGarbageIsDrawnInsideItsBox) {
  const std::array<std::string_view, 18> pieces{
      "<",       ">",  "<size=",      "nan",  "999", "%",    "</size>", "<link=", "<#",
      "</link>", "\n", "<size=1e-9>", "\xE3", "魚",  "\xFF", "word ",   "<u>",    "<line-height="};
  // The fixed seed makes a failing string come up again on the next run.
  Random random(7);
  Text& text = AddRect(root, "text", At({0, 0}, {300, 120})).Add<Text>();
  const Rect box{{-150.1f, -60.1f}, {150.1f, 60.1f}};
  for (int round = 0; round < 300; ++round) {
    std::string garbage;
    for (int i = random.Int(0, 40); i > 0; --i) garbage += pieces[random.Int(0, pieces.size())];
    text.SetStyle({.outline = kBlack, .wrap = round % 2 == 0});
    text.SetText(garbage);
    Draw();
    const Rect drawn = text.Bounds();  // the outline too
    ASSERT_TRUE(drawn.Empty() || (box.Contains(drawn.min) && box.Contains(drawn.max))) << garbage;
  }
}

TEST_F(Painting, FillsAndMasksCutThePicture) {
  Object& mask = AddRect(root, "mask", At({0, 0}, {400, 400}));
  Image& image = AddRect(mask, "image", At({0, 0}, {200, 200})).Add<Image>();
  // Five eighths is exact for the radial fill too, since a square splits into eight equal
  // triangles around its centre. The image covers 100 by 100 pixels, and 10000 * 0.625 = 6250.
  image.fill_amount = 0.625f;
  for (const Fill fill : {Fill::kHorizontal, Fill::kVertical, Fill::kDownward, Fill::kRadial}) {
    image.fill = fill;
    EXPECT_NEAR(DrawnArea(), 6250, 1);
  }
  image.fill_amount = 1;
  mask.Add<UiMask>();
  // The image now spans 100 to 300 units and the mask ends at 200, which leaves 50 by 50 pixels.
  image.Owner().Get<UiRect>().SetPosition({200, 200});
  EXPECT_NEAR(DrawnArea(), 2500, 1);
}

TEST_F(Painting, TheAtlasIsLazySharedAndBounded) {
  Object& box = AddRect(root, "box", At({0, 0}, {300, 300}));
  box.Add<Image>(Sprite::Rounded({.radius = 40}));
  box.Add<Image>(Sprite::Icon("box"));
  box.Add<Text>("Tide 魚");
  RunFrames(2);
  Atlas& atlas = world.Use<Atlas>();
  // Running frames fills no page; emitting does. The single run then holds the sprite, the icon
  // and the text together.
  EXPECT_EQ(atlas.PageCount(), 0);
  EXPECT_EQ(Draw().runs.size(), 1u);

  for (int side = 1400; side < 1460; side += 4) {
    box.Get<UiRect>().size = Vec2(side);
    Draw();
    RunFrames(1);
    ASSERT_LE(atlas.PageCount(), Atlas::kKeptPages);
  }
}

TEST_F(Painting, ParticlesReachTheirTargetAndRestartWhenSwitchedOn) {
  UiRect& target = AddRect(root, "target", At({400, 800}, {0, 0})).Get<UiRect>();
  Object& source = AddRect(root, "source", At({0, 0}, {0, 0}));
  source.Add<UiParticles>(Sprite(), target);
  Vec3 last(0);
  for (int frame = 0; frame < 120; ++frame, RunFrames(1)) {
    // Nothing is drawn once the particles have arrived, so the last position seen has to be kept.
    if (const QuadList quads = Draw(); !quads.runs.empty()) last = quads.vertices[0].position;
  }
  EXPECT_TRUE(Near(last, Vec3(target.ScreenCenter(), 0), 60));
  EXPECT_EQ(DrawnArea(), 0);
  source.SetActive(false);
  source.SetActive(true);
  RunFrames(10);
  EXPECT_GT(DrawnArea(), 0);
}

}  // namespace
}  // namespace tide
